// Forma: the flat filled shapes that make up the pegs and discs of the board.
#include "forma.h"

#include <QPainter>
#include <algorithm>

Forma::Forma(TipoForma tipo, QWidget* padre) : QWidget(padre), tipo_(tipo) {
    // A board may hold a couple of hundred of these and repaints them while
    // the automatic solution runs, so they skip everything a widget can skip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Only the plain rectangle covers every pixel it owns; the rounded one
    // must let the board show through its corners.
    if (tipo_ == TipoForma::Rectangulo) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

void Forma::setColor(QColor color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void Forma::paintEvent(QPaintEvent*) {
    const int ancho = width();
    const int alto = height();
    if (ancho <= 0 || alto <= 0)
        return;

    QPainter p(this);
    // Up to two pixels across there is no inside: it is all outline.
    if (ancho <= 2 || alto <= 2) {
        p.fillRect(rect(), Qt::black);
        return;
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0)); // cosmetic one-pixel pen
    p.setBrush(color_);
    // An aliased one-pixel outline falls to the right of and below its
    // coordinates, so a rect one pixel short puts it on the widget's border.
    const QRect marco(0, 0, ancho - 1, alto - 1);
    const int esquina = std::min(ancho, alto) / 4; // width and height of the corner ellipse
    if (tipo_ == TipoForma::Rectangulo || esquina < 2)
        p.drawRect(marco);
    else
        p.drawRoundedRect(marco, esquina / 2.0, esquina / 2.0, Qt::AbsoluteSize);
}
