// Forma: the flat filled shapes that make up the pegs and discs of the board.
#include "forma.h"

#include "tablero.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// Stroking a rounded outline is the dearest thing the board draws, and a
// disc only ever shows in two colours at one size per layout: each look is
// drawn once into a picture and then just copied.
const QPixmap& DibujoRedondeado(int ancho, int alto, QColor color) {
    static QHash<quint64, QPixmap> dibujos;
    const quint64 clave = (quint64(quint16(ancho)) << 48) | (quint64(quint16(alto)) << 32) |
                          quint64(color.rgba());
    auto it = dibujos.constFind(clave);
    if (it != dibujos.constEnd())
        return *it;
    if (dibujos.size() > 512)
        dibujos.clear();
    QPixmap dibujo(ancho, alto);
    dibujo.fill(Qt::transparent);
    {
        QPainter p(&dibujo);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(color);
        const int esquina = std::min(ancho, alto) / 4;
        p.drawRoundedRect(QRect(0, 0, ancho - 1, alto - 1), esquina / 2.0, esquina / 2.0,
                          Qt::AbsoluteSize);
    }
    return *dibujos.insert(clave, dibujo);
}

} // namespace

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
        tablero_->update(geometria_);
    }
}

void Forma::setColor(QColor color) {
    if (color == color_)
        return;
    color_ = color;
    ensuciar();
}

void Forma::setGeometry(const QRect& r) {
    const QRect nueva(r.topLeft(), QSize(std::max(0, r.width()), std::max(0, r.height())));
    if (nueva == geometria_)
        return;
    ensuciar();
    geometria_ = nueva;
    ensuciar();
}

void Forma::setVisible(bool visible) {
    if (visible == visible_)
        return;
    if (visible_)
        ensuciar();
    visible_ = visible;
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
        p.drawPixmap(visible.topLeft(), DibujoRedondeado(ancho, alto, color_),
                     visible.translated(-geometria_.topLeft()));
        return;
    }
    // A plain rectangle is its one-pixel black outline around the brush;
    // up to two pixels across there is no inside: it is all outline.
    p.fillRect(visible, Qt::black);
    if (ancho > 2 && alto > 2) {
        const QRect dentro = geometria_.adjusted(1, 1, -1, -1) & zona;
        if (!dentro.isEmpty())
            p.fillRect(dentro, color_);
    }
}
