// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: two alternating frames of the penguin, the credits and OK.
#include "uAcercaDe.h"

#include "plataforma/botonimagen.h"
#include "plataforma/jpeg.h"
#include "plataforma/letra.h"
#include "plataforma/mensajes.h"
#include "version.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

TAboutBox* AboutBox = nullptr;

namespace {

constexpr int AnchoCliente = 421;
constexpr int AltoCliente = 235;
constexpr int AnchoFotograma = 300;
constexpr int AltoFotograma = 240; // 5 more than the client: the bottom rows are cut off

QLabel* crearEtiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& caja,
                      bool ajustar) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setGeometry(Escalar(caja));
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setWordWrap(ajustar);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QLabel* crearImagen(QWidget* padre, const char* nombre, const char* descripcion) {
    auto* imagen = new QLabel(padre);
    imagen->setObjectName(QLatin1String(nombre));
    imagen->setAccessibleName(QString::fromUtf8(descripcion));
    imagen->setGeometry(Escalar(QRect(0, 0, AnchoFotograma, AltoFotograma)));
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return imagen;
}

} // namespace

QPixmap CargarFotograma(const QString& ruta) {
    // Shown 300 x 240 at the window's factor, in the screen's own pixels:
    // from the @2x frame where the plain one has fewer pixels than that (a
    // dense screen, a larger text), the plain one otherwise or when that
    // fails, and smoothly scaled where it has not exactly as many.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QSize pixeles(int(std::lround(Escalar(AnchoFotograma) * ratio)),
                        int(std::lround(Escalar(AltoFotograma) * ratio)));
    const QString doble = pixeles.width() > AnchoFotograma ? RutaGemela(ruta) : QString();
    for (const QString& fuente : {doble, ruta}) {
        QFile fichero(fuente);
        QImage imagen;
        if (fuente.isEmpty() || !fichero.open(QIODevice::ReadOnly) ||
            !DecodificarJpeg(fichero.readAll(), imagen))
            continue;
        if (imagen.size() != pixeles)
            imagen = imagen.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap pixmap = QPixmap::fromImage(imagen);
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
    return {};
}

TAboutBox::TAboutBox(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    // Every place and size at the factor of the desktop's text, the credits
    // in the program's face at its size like every other text.
    setFixedSize(Escalar(AnchoCliente), Escalar(AltoCliente));
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(false);

    // Created bottom to top: each new child lies above the ones before.
    // Only the frame on top is shown, so a screen reader meets one at a time.
    i1 = crearImagen(this, "i1", "Un pingüino levanta el disco verde sobre las tres torres");
    i2 = crearImagen(this, "i2", "Un pingüino deja el disco verde en la tercera torre");
    i2->hide();
    ponerFotogramas(QStringLiteral(":/imagenes/acerca1.jpg"),
                    QStringLiteral(":/imagenes/acerca2.jpg"));

    Version = crearEtiqueta(this, "Version",
                            QStringLiteral("Versión Velostrin ") + QLatin1String(VersionPrograma),
                            QRect(328, 32, 64, 26), true);
    ProductName = crearEtiqueta(this, "ProductName", QStringLiteral("Daziva za Zurov"),
                                QRect(304, 8, 113, 13), false);
    // The credits and contact lines are short enough for their boxes in the
    // program's face: "Programado por Daziva" and the mail address are not.
    Copyright = crearEtiqueta(this, "Copyright", QStringLiteral("Programado por Zurov"),
                              QRect(304, 72, 113, 13), false);
    Comments =
        crearEtiqueta(this, "Comments", QStringLiteral("Equipo Daziva dazivazurov.org/hanoi"),
                      QRect(304, 88, 113, 26), true);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(Escalar(QRect(144, 200, 33, 33)));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Icono del programa: discos en una torre"));
    // The 32-pixel icon at the window's factor, from a larger size of it on
    // a high-density screen.
    ProgramIcon->setPixmap(
        IconoPrograma().pixmap(QSize(Escalar(32), Escalar(32)), devicePixelRatioF()));

    lDesign = crearEtiqueta(this, "lDesign", QStringLiteral("Diseño por Daziva"),
                            QRect(304, 144, 113, 13), false);
    Label1 = crearEtiqueta(this, "Label1", QStringLiteral("dazivazurov.org"),
                           QRect(304, 160, 113, 17), true);

    OKButton = new QPushButton(QStringLiteral("&Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Escalar(QRect(327, 196, 75, 25)));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    tAcerca = new QTimer(this);
    tAcerca->setObjectName(QStringLiteral("tAcerca"));
    tAcerca->setInterval(500);
    connect(tAcerca, &QTimer::timeout, this, &TAboutBox::tAcercaTimer);
}

void TAboutBox::ponerFotogramas(const QString& ruta1, const QString& ruta2) {
    const QPixmap primero = CargarFotograma(ruta1);
    const QPixmap segundo = CargarFotograma(ruta2);
    i1->setPixmap(primero);
    i2->setPixmap(segundo);
    if (!primero.isNull())
        i1->resize(primero.deviceIndependentSize().toSize());
    if (!segundo.isNull())
        i2->resize(segundo.deviceIndependentSize().toSize());
}

int TAboutBox::ShowModal() { return EjecutarModal(this); }

void TAboutBox::tAcercaTimer() {
    // isHidden, not isVisible: the frame's own flag, whatever the box is.
    i2->setHidden(!i2->isHidden());
}

void TAboutBox::FormClose() { tAcerca->stop(); }

void TAboutBox::done(int resultado) {
    FormClose();
    QDialog::done(resultado);
}

void TAboutBox::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The client area, the same at every showing: the frame is known only
    // once the box has been on screen, so centring the frame would put the
    // first showing elsewhere than the later ones.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        QRect cliente(QPoint(), size());
        cliente.moveCenter(area.center());
        // Where the frame's title bar would leave the screen, the box comes
        // down enough to show it.
        setGeometry(ClienteDentroDe(cliente, MarcoDe(this), area));
    }
    // Restarted at each showing; the frame that was on top at the last
    // close stays on top until the first tick.
    tAcerca->start();
}

void TAboutBox::hideEvent(QHideEvent* evento) {
    // Hidden without done() (the program ending, a window manager) also
    // stops the animation.
    FormClose();
    QDialog::hideEvent(evento);
}

void TAboutBox::keyPressEvent(QKeyEvent* evento) {
    // This box has no cancel button: Esc does nothing.
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
