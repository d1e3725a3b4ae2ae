// BarraEstado: a status bar of fixed panels, each with its own text and width.
#include "barraestado.h"

#include <QLabel>
#include <QSizeGrip>
#include <algorithm>

namespace {
constexpr int anchoInicial = 50;
constexpr int separacion = 2;     // between two panels
constexpr int margenVertical = 2; // above and below the panels
} // namespace

BarraEstado::BarraEstado(int paneles, QWidget* padre) : QStatusBar(padre) {
    for (int i = 0; i < paneles; ++i) {
        auto* etiqueta = new QLabel(this);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiqueta->setLineWidth(1);
        etiqueta->setIndent(2);
        // The clock panel changes a hundred times a second. With both
        // dimensions fixed a new text never asks the window for a new layout.
        etiqueta->setFixedSize(anchoInicial, etiqueta->fontMetrics().height() + 6);
        paneles_.push_back(etiqueta);
    }
    // The panels stay out of the bar's layout and are placed by hand: they
    // are cut at the bar's right edge, as the window's own panels were, and
    // can never ask the window to grow.
    if (!paneles_.isEmpty())
        setMinimumHeight(paneles_.first()->height() + 2 * margenVertical);
    colocarPaneles();
    // The grip is the bar's first child; put it after the panels so that a
    // screen reader lists the panels as children 0 to n - 1.
    if (auto* agarre = findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
        agarre->raise();
}

void BarraEstado::setTexto(int panel, const QString& texto) {
    QLabel* etiqueta = paneles_.value(panel);
    if (!etiqueta || etiqueta->text() == texto)
        return;
    etiqueta->setText(texto);
}

QString BarraEstado::texto(int panel) const {
    const QLabel* etiqueta = paneles_.value(panel);
    return etiqueta ? etiqueta->text() : QString();
}

void BarraEstado::setAncho(int panel, int px) {
    QLabel* etiqueta = paneles_.value(panel);
    if (!etiqueta)
        return;
    px = std::max(px, 0);
    if (etiqueta->minimumWidth() == px && etiqueta->maximumWidth() == px)
        return;
    etiqueta->setFixedWidth(px);
    colocarPaneles();
}

void BarraEstado::resizeEvent(QResizeEvent* evento) {
    QStatusBar::resizeEvent(evento);
    colocarPaneles();
}

void BarraEstado::colocarPaneles() {
    int x = 0;
    for (QLabel* etiqueta : paneles_) {
        const int alto = etiqueta->height();
        etiqueta->move(x, std::max(0, (height() - alto) / 2));
        x += etiqueta->width() + separacion;
    }
}

int BarraEstado::ancho(int panel) const {
    const QLabel* etiqueta = paneles_.value(panel);
    return etiqueta ? etiqueta->minimumWidth() : 0;
}

QLabel* BarraEstado::etiqueta(int panel) const {
    return paneles_.value(panel);
}
