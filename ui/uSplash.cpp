// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window.
#include "uSplash.h"

#include "uHanoi.h"

#include "plataforma/botonimagen.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>

TfSplash* fSplash = nullptr;

namespace {

constexpr int AnchoCliente = 287;
constexpr int AltoCliente = 401;

// The window's shape for desktops that do not composite: every logical
// pixel of the client area whose share of device pixels holds any of the
// drawing. The shape is cut in logical pixels; at a ratio of 2 or 1.5 the
// see-through parts of such a pixel are drawn transparent, which without a
// compositor shows as the dark of the drawing's outline, never as blue.
QRegion formaDelDibujo(const QImage& dibujo, qreal escala, QPoint origen) {
    const QImage alfa = dibujo.convertToFormat(QImage::Format_Alpha8);
    const auto desde = [escala](int logico) { return int(std::floor(logico * escala)); };
    const auto hasta = [escala](int logico) { return int(std::ceil((logico + 1) * escala)); };
    const QPoint origenDispositivo = (QPointF(origen) * escala).toPoint();
    const auto lleno = [&](int x, int y) {
        for (int dy = desde(y); dy < hasta(y); ++dy) {
            const int fy = dy - origenDispositivo.y();
            if (fy < 0 || fy >= alfa.height())
                continue;
            const uchar* fila = alfa.constScanLine(fy);
            for (int dx = desde(x); dx < hasta(x); ++dx) {
                const int fx = dx - origenDispositivo.x();
                if (fx >= 0 && fx < alfa.width() && fila[fx] >= 128)
                    return true;
            }
        }
        return false;
    };
    QRegion region;
    for (int y = 0; y < AltoCliente; ++y) {
        int x = 0;
        while (x < AnchoCliente) {
            while (x < AnchoCliente && !lleno(x, y))
                ++x;
            const int inicio = x;
            while (x < AnchoCliente && lleno(x, y))
                ++x;
            if (x > inicio)
                region += QRect(inicio, y, x - inicio, 1);
        }
    }
    return region;
}

} // namespace

TfSplash::TfSplash(QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_QuitOnClose, false);
    // The blue is see-through in two ways at once: the picture's alpha, where
    // the desktop composites (always on Wayland, where a shape does not cut
    // a surface), and the window's shape, where it does not.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(AnchoCliente, AltoCliente);
    // Wayland places the window itself; elsewhere it is centred here.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.center() - rect().center());
    }

    // Armed first, so that creating the other windows counts toward the
    // time the splash stays.
    tSplash = new QTimer(this);
    tSplash->setObjectName(QStringLiteral("tSplash"));
    tSplash->setSingleShot(true);
    // A coarse timer may fire up to 5 % late; the game window is due at 1.5 s.
    tSplash->setTimerType(Qt::PreciseTimer);
    tSplash->setInterval(1500);
    connect(tSplash, &QTimer::timeout, this, &TfSplash::tSplashTimer);
    tSplash->start();

    iTux = new QLabel(this);
    iTux->setObjectName(QStringLiteral("iTux"));
    iTux->setGeometry(rect());
    iTux->setAlignment(Qt::AlignCenter);
    // Keyed at the screen's own pixel ratio, from the @2x picture where the
    // screen is denser than 1: a key taken from the 1x picture would leave
    // blue device pixels along every edge.
    const qreal escala = devicePixelRatioF();
    const QPixmap dibujo =
        SinFondo(CargarImagen(QStringLiteral(":/imagenes/splash.png")), qRgb(0, 0, 255), escala);
    iTux->setPixmap(dibujo);
    if (!dibujo.isNull()) {
        const QSize tamano = dibujo.deviceIndependentSize().toSize();
        const QPoint origen((AnchoCliente - tamano.width()) / 2,
                            (AltoCliente - tamano.height()) / 2);
        setMask(formaDelDibujo(dibujo.toImage(), dibujo.devicePixelRatio(), origen));
    }
}

void TfSplash::tSplashTimer() {
    tSplash->stop();
    if (fPrincipal) {
        fPrincipal->showMaximized();
    }
    hide();
}
