// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Forma: the flat filled shapes that make up the pegs and discs of the board.
#include "forma.h"

#include "tablero.h"

#include <QPainter>
#include <algorithm>

Forma::Forma(TipoForma tipo, Tablero* tablero) : QObject(tablero), tablero_(tablero), tipo_(tipo) {
    tablero_->agregar(this);
}

Forma::~Forma() {
    if (tablero_) {
        ensuciar();
        tablero_->quitar(this);
    }
}

void Forma::ensuciar() {
    if (visible_ && !geometria_.isEmpty()) {
        tablero_->cambio(geometria_);
    }
}

void Forma::setColor(QColor color) {
    if (color == color_)
        return;
    color_ = color;
    tablero_->resumir(this);
    ensuciar();
}

void Forma::setGeometry(const QRect& r) {
    const QRect nueva(r.topLeft(), QSize(std::max(0, r.width()), std::max(0, r.height())));
    if (nueva == geometria_)
        return;
    ensuciar();
    geometria_ = nueva;
    tablero_->resumir(this);
    ensuciar();
}

void Forma::setVisible(bool visible) {
    if (visible == visible_)
        return;
    if (visible_)
        ensuciar();
    visible_ = visible;
    tablero_->resumir(this);
    ensuciar();
}

QWidget* Forma::parentWidget() const { return tablero_; }

// Only the part inside the repainted zone is drawn: a peg runs the height of
// the board while a move repaints a disc's rectangle.
void Forma::pintar(QPainter& p, const QRect& zona) const {
    const int ancho = geometria_.width();
    const int alto = geometria_.height();
    const QRect visible = geometria_ & zona;
    if (ancho <= 0 || alto <= 0 || visible.isEmpty())
        return;
    const int esquina = std::min(ancho, alto) / 4; // width and height of the corner ellipse
    if (tipo_ == TipoForma::RectanguloRedondeado && esquina >= 2 && ancho > 2 && alto > 2) {
        p.drawPixmap(visible.topLeft(), tablero_->dibujoRedondeado(ancho, alto, color_),
                     visible.translated(-geometria_.topLeft()));
        return;
    }
    // A plain rectangle is its one-pixel outline around the brush; up to
    // two pixels across there is no inside: it is all outline.
    p.fillRect(visible, ColorContorno);
    if (ancho > 2 && alto > 2) {
        const QRect dentro = geometria_.adjusted(1, 1, -1, -1) & zona;
        if (!dentro.isEmpty())
            p.fillRect(dentro, color_);
    }
}
