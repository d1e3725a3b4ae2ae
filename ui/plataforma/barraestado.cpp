// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// BarraEstado: a status bar of fixed panels, each with its own text and width.
#include "barraestado.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace {
constexpr int AnchoInicial = 50;
constexpr int Separacion = 2;     // between two panels
constexpr int MargenVertical = 2; // above and below the panels
// New texts reach the screen at most this often: 25 times a second keeps the
// running clock smooth to the eye, and every refresh costs an exchange with
// the display server, a hundred times a second while the clock runs.
constexpr int MsRefresco = 40;
constexpr int Margen = 2; // between the text and the panel's bevel, on either side

// One panel. Its text stays whole for whoever reads it (a screen reader
// reads the label's text); where the panel is too narrow it is drawn
// shortened with "…", clear of the bevel and never cut through a letter,
// and its tooltip shows it whole.
class Panel : public QLabel {
  public:
    explicit Panel(QWidget* padre) : QLabel(padre) { setIndent(Margen); }

    bool recortado() const { return textoDibujado() != text(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        drawFrame(&pintor);
        style()->drawItemText(&pintor, cajaDelTexto(), int(alignment()), palette(), isEnabled(),
                              textoDibujado(), foregroundRole());
    }

    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::ToolTip) {
            if (recortado()) {
                QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this,
                                   rect());
            } else {
                QToolTip::hideText();
                evento->ignore();
            }
            return true;
        }
        return QLabel::event(evento);
    }

  private:
    QRect cajaDelTexto() const { return contentsRect().adjusted(indent(), 0, -indent(), 0); }

    // Shortened once for each text and width: the running clock writes a
    // new text 25 times a second, and the other panels are painted again
    // with the same one.
    const QString& textoDibujado() const {
        const QString texto = text();
        const int ancho = cajaDelTexto().width();
        if (ancho != anchoVisto_ || texto != textoVisto_) {
            textoVisto_ = texto;
            anchoVisto_ = ancho;
            dibujado_ = fontMetrics().elidedText(texto, Qt::ElideRight, std::max(ancho, 0));
        }
        return dibujado_;
    }

    mutable QString textoVisto_;
    mutable int anchoVisto_ = -1;
    mutable QString dibujado_;
};

} // namespace

BarraEstado::BarraEstado(int paneles, QWidget* padre) : QStatusBar(padre) {
    for (int i = 0; i < paneles; ++i) {
        auto* etiqueta = new Panel(this);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiqueta->setLineWidth(1);
        // Opaque, so a new text repaints the panel alone and not the bar behind it.
        etiqueta->setAutoFillBackground(true);
        // The clock panel changes a hundred times a second. With both
        // dimensions fixed a new text never asks the window for a new layout.
        etiqueta->setFixedWidth(AnchoInicial);
        paneles_.push_back(etiqueta);
        textos_.push_back(QString());
    }
    refresco_ = new QTimer(this);
    refresco_->setSingleShot(true);
    refresco_->setInterval(MsRefresco);
    connect(refresco_, &QTimer::timeout, this, &BarraEstado::aplicarTextos);
    // The panels stay out of the bar's layout and are placed by hand: they
    // are cut at the bar's right edge, as the window's own panels were, and
    // can never ask the window to grow.
    ajustarAltura();
    // The grip is the bar's first child; put it after the panels so that a
    // screen reader lists the panels as children 0 to n - 1.
    if (auto* agarre = findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
        agarre->raise();
}

// The automatic solution writes two texts per move, thousands of moves a
// second, and repaints the board twice per move; a label changed at once
// would be drawn at each of those repaints. The panels take their texts
// from the event loop, 25 times a second at most, more often than a person
// or a screen reader can read them. texto() always answers with the latest.
void BarraEstado::setTexto(int panel, const QString& texto) {
    if (panel < 0 || panel >= textos_.size() || textos_[panel] == texto)
        return;
    textos_[panel] = texto;
    if (!refresco_->isActive()) {
        refresco_->start();
        pendiente_.start();
    }
}

bool BarraEstado::aplicarAtrasados(int ms) {
    if (!refresco_->isActive() || pendiente_.nsecsElapsed() < qint64(ms) * 1000000)
        return false;
    aplicarTextos();
    return true;
}

void BarraEstado::aplicarTextos() {
    refresco_->stop();
    for (int i = 0; i < paneles_.size(); ++i) {
        if (paneles_[i]->text() != textos_[i])
            paneles_[i]->setText(textos_[i]);
    }
}

QString BarraEstado::texto(int panel) const { return textos_.value(panel); }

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

// As high as one line of the bar's face, with the bevel and a margin.
void BarraEstado::ajustarAltura() {
    const int alto = fontMetrics().height() + 6;
    for (QLabel* etiqueta : paneles_)
        etiqueta->setFixedHeight(alto);
    if (!paneles_.isEmpty())
        setMinimumHeight(alto + 2 * MargenVertical);
    colocarPaneles();
}

void BarraEstado::changeEvent(QEvent* evento) {
    QStatusBar::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        ajustarAltura();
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
        x += etiqueta->width() + Separacion;
    }
}

int BarraEstado::ancho(int panel) const {
    const QLabel* etiqueta = paneles_.value(panel);
    return etiqueta ? etiqueta->minimumWidth() : 0;
}

QLabel* BarraEstado::etiqueta(int panel) const { return paneles_.value(panel); }

bool BarraEstado::recortado(int panel) const {
    const auto* etiqueta = static_cast<const Panel*>(paneles_.value(panel));
    return etiqueta && etiqueta->recortado();
}
