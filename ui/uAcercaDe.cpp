// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: two alternating frames of the penguin, the credits and OK.
#include "uAcercaDe.h"

#include "plataforma/botonimagen.h"
#include "plataforma/jpeg.h"
#include "plataforma/mensajes.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TAboutBox* AboutBox = nullptr;

namespace {

constexpr int AnchoCliente = 421;
constexpr int AltoCliente = 235;
constexpr int AnchoFotograma = 300;
constexpr int AltoFotograma = 240; // 5 more than the client: the bottom rows are cut off

// The team's short name: "Equipo Daziva" would not fit the credit boxes.
const QString Equipo = QStringLiteral("Daziva");

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& caja,
                 bool ajustar) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setGeometry(caja);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setWordWrap(ajustar);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QLabel* Imagen(QWidget* padre, const char* nombre, const char* descripcion) {
    auto* imagen = new QLabel(padre);
    imagen->setObjectName(QLatin1String(nombre));
    imagen->setAccessibleName(QString::fromUtf8(descripcion));
    imagen->setGeometry(0, 0, AnchoFotograma, AltoFotograma);
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return imagen;
}

// Whether the label shows its whole text inside its box in that font.
bool Cabe(const QLabel* etiqueta, const QFont& letra) {
    const QRect caja = etiqueta->contentsRect();
    const int banderas =
        int(etiqueta->alignment()) | (etiqueta->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect ocupado = QFontMetrics(letra).boundingRect(QRect(0, 0, caja.width(), 1000),
                                                           banderas, etiqueta->text());
    return ocupado.width() <= caja.width() && ocupado.height() <= caja.height();
}

// The label boxes were laid out for a small system font, one line in 13
// pixels: the credits take the program's own face at the largest size at
// which every one of them still fits its box, never above the program's.
void LetraQueCabe(const QList<QLabel*>& etiquetas) {
    constexpr int MasPequena = 6;
    QFont letra = etiquetas.front()->font();
    for (int pixeles = QFontInfo(letra).pixelSize(); pixeles >= MasPequena; --pixeles) {
        letra.setPixelSize(pixeles);
        if (std::all_of(etiquetas.begin(), etiquetas.end(),
                        [&](const QLabel* e) { return Cabe(e, letra); }))
            break;
    }
    for (QLabel* etiqueta : etiquetas)
        etiqueta->setFont(letra);
}

} // namespace

QPixmap CargarFotograma(const QString& ruta) {
    // The @2x frame first on a high-density screen, the plain one otherwise
    // or when that fails.
    const QString doble = RutaDoble(ruta);
    for (const QString& fuente : {doble, ruta}) {
        QFile fichero(fuente);
        QImage imagen;
        if (fuente.isEmpty() || !fichero.open(QIODevice::ReadOnly) ||
            !DecodificarJpeg(fichero.readAll(), imagen))
            continue;
        QPixmap pixmap = QPixmap::fromImage(imagen);
        pixmap.setDevicePixelRatio(fuente == doble ? 2.0 : 1.0);
        return pixmap;
    }
    return {};
}

TAboutBox::TAboutBox(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(AnchoCliente, AltoCliente);
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(false);

    // Created bottom to top: each new child lies above the ones before.
    // Only the frame on top is shown, so a screen reader meets one at a time.
    i1 = Imagen(this, "i1", "Un pingüino levanta el disco verde sobre las tres torres");
    i2 = Imagen(this, "i2", "Un pingüino deja el disco verde en la tercera torre");
    i2->hide();
    ponerFotogramas(QStringLiteral(":/imagenes/acerca1.jpg"),
                    QStringLiteral(":/imagenes/acerca2.jpg"));

    Version = Etiqueta(this, "Version", QStringLiteral("Versión Velostrin 0.1"),
                       QRect(328, 32, 64, 26), true);
    ProductName = Etiqueta(this, "ProductName", QStringLiteral("Daziva za Zurov"),
                           QRect(304, 8, 113, 13), false);
    Copyright = Etiqueta(this, "Copyright", QStringLiteral("Programado por ") + Equipo,
                         QRect(304, 72, 113, 13), false);
    Comments = Etiqueta(this, "Comments", QStringLiteral("Equipo Daziva hanoi@dazivazurov.org"),
                        QRect(304, 88, 113, 26), true);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(144, 200, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Icono del programa: discos en una torre"));
    // The 32-pixel icon, or the 64-pixel one on a high-density screen.
    ProgramIcon->setPixmap(IconoPrograma().pixmap(QSize(32, 32), devicePixelRatioF()));

    lDesign = Etiqueta(this, "lDesign", QStringLiteral("Diseño por ") + Equipo,
                       QRect(304, 144, 113, 13), false);
    Label1 =
        Etiqueta(this, "Label1", QStringLiteral("dazivazurov.org"), QRect(304, 160, 113, 17), true);

    LetraQueCabe({Version, ProductName, Copyright, Comments, lDesign, Label1});

    OKButton = new QPushButton(QStringLiteral("&Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(327, 196, 75, 25);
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
        QRect cliente(QPoint(), size());
        cliente.moveCenter(pantalla->availableGeometry().center());
        setGeometry(cliente);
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
