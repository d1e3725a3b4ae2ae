// Tablero: the raised panel the pegs and discs are drawn on.
#include "tablero.h"

#include "forma.h"

#include <QPaintEvent>
#include <QPainter>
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

void Tablero::paintEvent(QPaintEvent* evento) {
    // A move repaints two places far apart; only the shapes touching one of
    // them are drawn, not all those under the rectangle that spans both.
    const QRegion& area = evento->region();
    QPainter p(this);
    // Most repaints are a disc's rectangle well inside the bevel.
    if (!QRegion(contentsRect()).contains(area.boundingRect()))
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
