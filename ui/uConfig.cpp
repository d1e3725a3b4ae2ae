// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: disc count of the next game and speed of the automatic solution.
#include "uConfig.h"

#include "juego.h"
#include "numeros.h"
#include "textos.h"

#include "plataforma/editetiquetado.h"
#include "plataforma/letra.h"
#include "plataforma/mensajes.h"
#include "plataforma/updown.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include <string>

TfConfig* fConfig = nullptr;

namespace {

// The dialog as designed: its client area and where it opens.
constexpr int AnchoCliente = 171;
constexpr int AltoCliente = 137;
constexpr QPoint Sitio(371, 312);

QString aQString(const std::string& s) { return QString::fromStdString(s); }

// The character a key types as far as the dialog cares: Enter and Esc have
// one even when the platform gives no text for them.
QChar caracterDe(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        return evento->text().isEmpty() ? QChar() : evento->text().front();
    }
}

bool esEnter(const QKeyEvent* evento) {
    return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
}

// A box of the design at the window's factor, `dx` further right.
QRect sitio(int x, int y, int ancho, int alto, int dx) {
    return Escalar(QRect(x, y, ancho, alto)).translated(dx, 0);
}

// One row of the dialog: a labelled field, long enough for the largest value
// of its range, and the spinner on its right that steps it within the range.
EditEtiquetado* campo(const QString& etiqueta, int top, int minimo, int maximo, UpDown*& flechas,
                      int dx, QWidget* padre) {
    auto* c = new EditEtiquetado(etiqueta, padre);
    c->setGeometry(sitio(40, top, 73, 21, dx));
    c->setMaxLength(static_cast<int>(QString::number(maximo).size()));
    flechas = new UpDown(padre);
    flechas->setAsociado(c);
    flechas->setGeometry(sitio(113, top, 16, 21, dx));
    flechas->setRango(minimo, maximo);
    return c;
}

QPushButton* boton(const QString& texto, int x, int dx, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setGeometry(sitio(x, 101, 75, 25, dx));
    // Qt's default buttons would answer Enter a second time; here the dialog
    // decides what Enter does.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

TfConfig::TfConfig(Juego& juego, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      juego_(juego) {
    setWindowTitle(QStringLiteral("Configuración"));
    // Every place and size at the factor of the desktop's text. Window
    // managers shorten a caption that does not fit beside the title bar's
    // buttons ("Con…ión"): the dialog is then wider, with its controls in
    // the middle as they were designed.
    const int disenado = Escalar(AnchoCliente);
    const int ancho = std::max(disenado, AnchoParaTitulo(windowTitle()));
    const int dx = (ancho - disenado) / 2;
    setFixedSize(ancho, Escalar(AltoCliente));

    leNumDiscos =
        campo(QStringLiteral("Número de discos:"), 24, MinDiscos, MaxDiscos, udNumDiscos, dx, this);
    leVelocidad =
        campo(QStringLiteral("Velocidad en auto:"), 64, 0, VelocidadMaxima, udVelocidad, dx, this);
    udNumDiscos->setNombreCampo(QStringLiteral("discos"));
    udVelocidad->setNombreCampo(QStringLiteral("velocidad"));

    bAceptar = boton(QStringLiteral("&Aceptar"), 8, dx, this);
    bCancelar = boton(QStringLiteral("&Cancelar"), 88, dx, this);
    // The controls' own names, as tests find them.
    leNumDiscos->setObjectName(QStringLiteral("leNumDiscos"));
    udNumDiscos->setObjectName(QStringLiteral("udNumDiscos"));
    leVelocidad->setObjectName(QStringLiteral("leVelocidad"));
    udVelocidad->setObjectName(QStringLiteral("udVelocidad"));
    bAceptar->setObjectName(QStringLiteral("bAceptar"));
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    connect(bAceptar, &QPushButton::clicked, this, &TfConfig::bAceptarClick);
    connect(bCancelar, &QPushButton::clicked, this, &TfConfig::bCancelarClick);

    setTabOrder(bAceptar, bCancelar);
    setTabOrder(bCancelar, leNumDiscos);
    setTabOrder(leNumDiscos, leVelocidad);

    // Key preview: Enter and Esc are seen here before the focused control.
    for (QWidget* w : {static_cast<QWidget*>(leNumDiscos), static_cast<QWidget*>(leVelocidad),
                       static_cast<QWidget*>(bAceptar), static_cast<QWidget*>(bCancelar)}) {
        w->installEventFilter(this);
    }

    FormCreate();
}

int TfConfig::ShowModal() {
    // The same place every time, wholly on the screen with its frame.
    QRect exterior(QPoint(Escalar(Sitio.x()), Escalar(Sitio.y())), size().grownBy(MarcoDe(this)));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        exterior = DentroDe(exterior, pantalla->availableGeometry());
    move(exterior.topLeft());
    return EjecutarModal(this);
}

// The spinners' ranges are already set, with the fields.
void TfConfig::FormCreate() {
    udNumDiscos->setPosicion(juego_.NumDiscos());
    udVelocidad->setPosicion(VelocidadDeRetardo(juego_.Retardo()));
}

void TfConfig::FormShow() {
    // The speed field is left as it was when the dialog last closed.
    leNumDiscos->setText(aQString(IntToStr(juego_.NumDiscos())));
    leNumDiscos->setFocus(Qt::OtherFocusReason);
    leNumDiscos->selectAll();
}

void TfConfig::FormKeyPress(QChar tecla) {
    if (tecla == QChar(13)) {
        bAceptarClick();
    }
    if (tecla == QChar(27)) {
        bCancelarClick();
    }
}

void TfConfig::bAceptarClick() {
    const Configuracion hecho = juego_.AceptarConfiguracion(leNumDiscos->text().toStdString(),
                                                            leVelocidad->text().toStdString());
    for (const std::string& mensaje : hecho.mensajes) {
        ShowMessage(aQString(mensaje));
    }
    // Refused, it stays open for correction with the texts as typed.
    if (hecho.discos) {
        accept();
    }
}

void TfConfig::bCancelarClick() { close(); }

bool TfConfig::previsto(QObject* objeto) const {
    return objeto == leNumDiscos || objeto == leVelocidad || objeto == bAceptar ||
           objeto == bCancelar;
}

bool TfConfig::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && previsto(objeto)) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (esEnter(tecla)) {
            if (auto* b = qobject_cast<QPushButton*>(objeto)) {
                // A focused button takes Enter for itself; the preview never
                // sees it.
                b->click();
                return true;
            }
        }
        const QChar c = caracterDe(tecla);
        if (!c.isNull()) {
            FormKeyPress(c);
        }
        // Passed on to the control afterwards, as it was.
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfConfig::keyPressEvent(QKeyEvent* evento) {
    // Enter and Esc never reach QDialog's own handling (default button,
    // reject): the preview has already acted on them, unless no control had
    // the focus and the key came straight here.
    if (esEnter(evento) || evento->key() == Qt::Key_Escape) {
        if (!previsto(focusWidget())) {
            FormKeyPress(caracterDe(evento));
        }
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfConfig::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A dialog brought back into sight keeps what the player typed.
    if (!evento->spontaneous() && !CajaQueVuelve(this)) {
        FormShow();
    }
}
