// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pantallaqt.h"

#include "textos.h"
#include "uHanoi.h"

#include "plataforma/anunciador.h"
#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"
#include "plataforma/mensajes.h"
#include "plataforma/reloj.h"
#include "plataforma/tablero.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int MsRefrescoPantalla = 16; // one refresh of a 60 Hz screen, rounded down

Forma* comoForma(Figura* f) { return static_cast<Forma*>(f); }

QColor colorDe(Color c) {
    const Rgb rgb = RgbDe(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

void PantallaQt::destruirTablero() {
    delete ventana_.pTablero;
    ventana_.pTablero = nullptr;
}

void PantallaQt::crearTablero() {
    ventana_.pTablero = new Tablero(ventana_.cliente);
    ventana_.pTablero->setObjectName(QStringLiteral("pTablero"));
    ventana_.pTablero->setGeometry(0, 0, ventana_.cliente->width(),
                                   ventana_.cliente->height() - TfPrincipal::AltoControles);
    ventana_.pTablero->lower();
    ventana_.pTablero->show();
}

void PantallaQt::tamanoTablero(int& ancho, int& alto) {
    ancho = ventana_.pTablero->width();
    alto = ventana_.pTablero->height();
}

Forma* PantallaQt::crearForma(bool redondeada) {
    auto* f = new Forma(redondeada ? TipoForma::RectanguloRedondeado : TipoForma::Rectangulo,
                        ventana_.pTablero);
    f->setColor(colorDe(redondeada ? Color::Disco : Color::Palo));
    f->show();
    return f;
}

Figura* PantallaQt::crearPalo() { return crearForma(false); }

Figura* PantallaQt::crearDisco() { return crearForma(true); }

void PantallaQt::colorear(Figura* f, Color c) { comoForma(f)->setColor(colorDe(c)); }

void PantallaQt::situar(Figura* f, int left, int top) { comoForma(f)->move(left, top); }

void PantallaQt::dimensionar(Figura* f, int left, int top, int ancho, int alto) {
    comoForma(f)->setGeometry(left, top, ancho, alto);
}

void PantallaQt::ocultar(Figura* f) { comoForma(f)->hide(); }

void PantallaQt::mostrar(Figura* f) { comoForma(f)->show(); }

void PantallaQt::redimensionar() { ventana_.FormResize(); }

// The status bar is part of the window brought to the screen: with a pause
// every repaint shows the texts of its moment; without one the texts may skip
// what no eye could see, but never trail the board by more than a screen
// refresh. The panels are only marked here; the next pass paints them with
// the board.
bool PantallaQt::textosAlDia() {
    return ventana_.sbStatus->aplicarAtrasados(ventana_.juego.Retardo() > 0 ? 0
                                                                            : MsRefrescoPantalla);
}

void PantallaQt::repintar() {
    if (!ventana_.pTablero) {
        return;
    }
    // A Wayland compositor gives a window's buffer back only once it has
    // shown it, at its next frame, so one synchronous repaint per move at
    // pause 0 would wait for the screen each time. There the board is
    // brought to the screen at once at most once per refresh; the changes in
    // between are already queued and go with the next frame, while the
    // solution goes on. With a pause every move still shows at once.
    if (ventana_.juego.Retardo() == 0 &&
        QGuiApplication::platformName() == QLatin1String("wayland")) {
        const QScreen* pantalla = ventana_.screen();
        const qreal hz = pantalla && pantalla->refreshRate() > 0 ? pantalla->refreshRate() : 60;
        if (ultimoRepintado_.isValid() && ultimoRepintado_.nsecsElapsed() < qint64(1e9 / hz)) {
            return;
        }
        ultimoRepintado_.start();
    }
    const bool textos = textosAlDia();
    if (ventana_.pTablero->hayCambios()) {
        // One pass paints the board's changes and the panels together.
        ventana_.pTablero->repintarCambios();
    } else if (textos) {
        ventana_.sbStatus->repaint();
    }
}

void PantallaQt::pausa(int ms) {
    enPausa_ = true;
    Sleep(ms);
    enPausa_ = false;
}

void PantallaQt::pitido() { Beep(); }

void PantallaQt::cronometro(bool activo) {
    if (activo) {
        ventana_.tCrono->start();
    } else {
        ventana_.tCrono->stop();
    }
}

void PantallaQt::escribirPanel(PanelEstado panel, std::string_view texto) {
    ventana_.sbStatus->setTexto(
        static_cast<int>(panel),
        QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

void PantallaQt::mostrarMensaje(std::string_view texto) {
    ShowMessage(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

void PantallaQt::avisoAuto() {
    MensajeInformacion(QString::fromUtf8(TextoAvisoAuto), QString::fromUtf8(TituloAvisoAuto));
}

void PantallaQt::conectarBotones(bool conectados) {
    if (conectados == botonesConectados_) {
        return;
    }
    botonesConectados_ = conectados;
    BotonImagen* botones[] = {ventana_.sb1, ventana_.sb2, ventana_.sb3};
    for (int i = 0; i < 3; ++i) {
        if (conectados) {
            BotonImagen* b = botones[i];
            clics_[i] = QObject::connect(b, &QAbstractButton::clicked, &ventana_,
                                         [this, b] { ventana_.juego.ClickBoton(b->tag()); });
        } else {
            QObject::disconnect(clics_[i]);
        }
    }
}

void PantallaQt::procesarEventos() {
    // The pass repaints what the last move left, the disc back to maroon.
    textosAlDia();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::uint32_t PantallaQt::tick() { return GetTickCount(); }

void PantallaQt::anunciar(std::string_view texto) {
    ventana_.cliente->setEstado(QString::fromStdString(ventana_.juego.EstadoTablero()));
    ventana_.cliente->anunciar(
        QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}
