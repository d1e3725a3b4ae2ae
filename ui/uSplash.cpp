// The splash window.
#include "uSplash.h"

#include "uHanoi.h"

#include "plataforma/botonimagen.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TfSplash* fSplash = nullptr;

namespace {

constexpr int AnchoCliente = 287;
constexpr int AltoCliente = 401;

// The window's shape: every pixel of the picture that is not pure blue,
// as the picture lies centred in the client area.
QRegion FormaSinAzul(const QImage& imagen, QPoint desplazamiento) {
    QImage img = imagen.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    for (int y = 0; y < img.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x = 0;
        while (x < img.width()) {
            while (x < img.width() && (fila[x] & 0xFFFFFF) == 0x0000FF) {
                ++x;
            }
            const int inicio = x;
            while (x < img.width() && (fila[x] & 0xFFFFFF) != 0x0000FF) {
                ++x;
            }
            if (x > inicio) {
                region += QRect(inicio + desplazamiento.x(), y + desplazamiento.y(), x - inicio, 1);
            }
        }
    }
    return region;
}

} // namespace

TfSplash::TfSplash(QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(AnchoCliente, AltoCliente);
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.center() - rect().center());
    }

    // Armed first, so that creating the other windows counts toward the
    // time the splash stays.
    tSplash = new QTimer(this);
    tSplash->setSingleShot(true);
    // A coarse timer may fire up to 5 % late; the game window is due at 1.5 s.
    tSplash->setTimerType(Qt::PreciseTimer);
    tSplash->setInterval(1500);
    connect(tSplash, &QTimer::timeout, this, &TfSplash::tSplashTimer);
    tSplash->start();

    iTux = new QLabel(this);
    iTux->setGeometry(rect());
    iTux->setAlignment(Qt::AlignCenter);
    const QPixmap dibujo = CargarImagen(QStringLiteral(":/imagenes/splash.png"));
    iTux->setPixmap(dibujo);
    const QImage imagen = QImage(QStringLiteral(":/imagenes/splash.png"));
    if (!imagen.isNull()) {
        const QPoint desplazamiento((AnchoCliente - imagen.width()) / 2,
                                    (AltoCliente - imagen.height()) / 2);
        setMask(FormaSinAzul(imagen, desplazamiento));
    }
}

void TfSplash::tSplashTimer() {
    tSplash->stop();
    if (fPrincipal) {
        fPrincipal->showMaximized();
    }
    hide();
}
