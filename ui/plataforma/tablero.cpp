// Tablero: the raised panel the pegs and discs are drawn on.
#include "tablero.h"

#include "forma.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

Tablero::Tablero(QWidget* padre) : QFrame(padre) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Filling its own background keeps repaints from reaching the windows
    // behind the board.
    setAutoFillBackground(true);
}

Tablero::~Tablero() {
    // The shapes go while the board is still whole; they unhook themselves.
    while (!formas_.empty()) {
        delete formas_.back();
    }
}

void Tablero::quitar(Forma* f) {
    const auto it = std::find(formas_.begin(), formas_.end(), f);
    if (it != formas_.end()) {
        formas_.erase(it);
    }
}

void Tablero::cambio(const QRect& r) {
    cambios_ += r;
    update(r);
}

void Tablero::repintarCambios() {
    if (!cambios_.isEmpty())
        repaint(cambios_);
}

const QPixmap& Tablero::dibujoRedondeado(int ancho, int alto, QColor color) {
    const quint64 clave = (quint64(quint16(ancho)) << 48) | (quint64(quint16(alto)) << 32) |
                          quint64(color.rgba());
    auto it = dibujos_.constFind(clave);
    if (it != dibujos_.constEnd())
        return *it;
    // Sizes only change with the board's, so this bound is only reached by
    // shapes sized by hand.
    if (dibujos_.size() >= 256)
        dibujos_.clear();
    QPixmap dibujo(ancho, alto);
    dibujo.fill(Qt::transparent);
    {
        QPainter p(&dibujo);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ColorContorno, 0)); // cosmetic one-pixel pen
        p.setBrush(color);
        // An aliased one-pixel outline falls to the right of and below its
        // coordinates, so a rect one pixel short puts it on the border.
        const int esquina = std::min(ancho, alto) / 4; // width and height of the corner ellipse
        p.drawRoundedRect(QRect(0, 0, ancho - 1, alto - 1), esquina / 2.0, esquina / 2.0,
                          Qt::AbsoluteSize);
    }
    return *dibujos_.insert(clave, dibujo);
}

void Tablero::resizeEvent(QResizeEvent* evento) {
    QFrame::resizeEvent(evento);
    dibujos_.clear();
}

void Tablero::paintEvent(QPaintEvent* evento) {
    // A move repaints two places far apart; only the shapes touching one of
    // them are drawn, not all those under the rectangle that spans both.
    const QRegion& area = evento->region();
    cambios_ -= area;
    QPainter p(this);
    // Most repaints are a disc's rectangle well inside the bevel, and they
    // skip it; any repaint that reaches the edge draws it, clipped to the
    // repainted area.
    if (!contentsRect().contains(area.boundingRect()))
        drawFrame(&p);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& zona : area) {
        for (const Forma* f : formas_) {
            if (f->isVisible()) {
                f->pintar(p, zona);
            }
        }
    }
}
