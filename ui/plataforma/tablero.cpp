// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The board paints every pixel it is asked to itself, so a repaint never
    // reaches the windows behind it and no pixel is filled twice.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (!diferido_)
        update(r);
}

void Tablero::repintarCambios() {
    pintado_ = true;
    if (!cambios_.isEmpty())
        repaint(cambios_);
}

void Tablero::publicar() {
    if (!cambios_.isEmpty())
        update(cambios_);
}

void Tablero::setDiferido(bool diferido) {
    if (diferido == diferido_)
        return;
    diferido_ = diferido;
    if (!diferido) {
        vigia_->stop();
        publicar();
        return;
    }
    if (!vigia_) {
        vigia_ = new QTimer(this);
        vigia_->setInterval(16); // one refresh of a 60 Hz screen, rounded down
        connect(vigia_, &QTimer::timeout, this, [this] {
            if (!pintado_)
                publicar();
            pintado_ = false;
        });
    }
    pintado_ = false;
    vigia_->start();
}

const QPixmap& Tablero::dibujoRedondeado(int ancho, int alto, QColor color) {
    const quint64 clave =
        (quint64(quint16(ancho)) << 48) | (quint64(quint16(alto)) << 32) | quint64(color.rgba());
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

const QImage& Tablero::dibujoOpaco(const QRect& marco, const Forma* disco, const Fondo& fondo,
                                   const Forma* banda) {
    const Clave clave{marco.width(), marco.height(), disco != nullptr,
                      disco ? disco->color().rgba() : 0, fondo};
    for (const Reciente& r : recientes_) {
        if (r.clave == clave && !r.dibujo.isNull())
            return r.dibujo;
    }
    auto it = opacos_.constFind(clave);
    if (it == opacos_.constEnd()) {
        if (opacos_.size() >= 256)
            olvidarDibujos();
        QImage dibujo(marco.size(), QImage::Format_RGB32);
        {
            QPainter p(&dibujo);
            p.fillRect(dibujo.rect(), QColor::fromRgba(fondo.cara));
            p.translate(-marco.topLeft());
            if (banda)
                banda->pintar(p, marco);
            if (disco)
                disco->pintar(p, marco);
        }
        it = opacos_.insert(clave, dibujo);
    }
    Reciente& r = recientes_[siguienteReciente_];
    siguienteReciente_ = (siguienteReciente_ + 1) % recientes_.size();
    r.clave = clave;
    r.dibujo = *it;
    return r.dibujo;
}

void Tablero::olvidarDibujos() {
    opacos_.clear();
    recientes_.fill(Reciente{});
}

// A zone inside one disc, with nothing over it and nothing under it but the
// face and its peg, is one copy of a picture made once. So is the place a
// disc has just left, the size of a disc with nothing in it but the face and
// a peg. Most repaints of a game are such zones: the disc that turns green,
// the one that turns back to maroon, its old place and the disc at its new
// one.
bool Tablero::pintarOpaco(QPainter& p, const QRect& zona, QRgb cara) {
    const Forma* disco = nullptr;
    const Forma* banda = nullptr;
    bool hueco = false; // a disc elsewhere has the zone's size
    // Every shape is looked at for every zone, so the tests are spelt out
    // on the edges here; the zone is never empty.
    const int izquierda = zona.left(), derecha = zona.right();
    const int arriba = zona.top(), abajo = zona.bottom();
    for (auto it = formas_.rbegin(); it != formas_.rend(); ++it) {
        const Forma* f = *it;
        if (!f->isVisible())
            continue;
        const QRect g = f->geometry();
        const bool redondeada = f->tipo() == TipoForma::RectanguloRedondeado;
        if (g.isEmpty() || g.left() > derecha || g.right() < izquierda || g.top() > abajo ||
            g.bottom() < arriba) {
            hueco = hueco || (redondeada && g.size() == zona.size());
            continue;
        }
        if (!disco && !banda && redondeada) {
            if (g.left() > izquierda || g.right() < derecha || g.top() > arriba ||
                g.bottom() < abajo)
                return false;
            disco = f;
            continue;
        }
        if (banda || redondeada)
            return false;
        banda = f;
    }
    // A bare stretch of face is one fill; an empty zone of any other size
    // is drawn as it is, so no picture is kept for it.
    if (!disco && !(banda && hueco))
        return false;
    const QRect marco = disco ? disco->geometry() : zona;
    Fondo fondo;
    fondo.cara = cara;
    if (banda) {
        const QRect r = banda->geometry().translated(-marco.topLeft()) &
                        QRect(-1, -1, marco.width() + 2, marco.height() + 2);
        fondo.bandaX = r.x();
        fondo.bandaY = r.y();
        fondo.bandaAncho = r.width();
        fondo.bandaAlto = r.height();
        fondo.bandaColor = banda->color().rgba();
    }
    const QImage& dibujo = dibujoOpaco(marco, disco, fondo, banda);
    if (zona == marco)
        p.drawImage(zona.topLeft(), dibujo);
    else
        p.drawImage(zona.topLeft(), dibujo, zona.translated(-marco.topLeft()));
    return true;
}

void Tablero::resizeEvent(QResizeEvent* evento) {
    QFrame::resizeEvent(evento);
    dibujos_.clear();
    olvidarDibujos();
}

void Tablero::changeEvent(QEvent* evento) {
    QFrame::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange)
        olvidarDibujos();
}

void Tablero::paintEvent(QPaintEvent* evento) {
    // A move repaints two places far apart; only the shapes touching one of
    // them are drawn, not all those under the rectangle that spans both.
    const QRegion& area = evento->region();
    cambios_ -= area;
    QPainter p(this); // aliased, as a painter starts
    const QRect dentro = contentsRect();
    const QColor cara = palette().color(backgroundRole());
    // Under a clip of several rectangles Qt copies and fills through spans,
    // line by line; each zone clipped to itself is one plain copy or fill.
    const bool varias = area.rectCount() > 1;
    for (const QRect& zona : area) {
        if (varias)
            p.setClipRect(zona);
        const bool enBorde = !dentro.contains(zona);
        if (!enBorde && pintarOpaco(p, zona, cara.rgba()))
            continue;
        p.fillRect(zona, cara);
        // A zone that reaches the edge draws the bevel within itself; the
        // others, most of them, stay clear of it.
        if (enBorde) {
            p.save();
            p.setClipRect(zona, Qt::IntersectClip);
            drawFrame(&p);
            p.restore();
        }
        for (const Forma* f : formas_) {
            if (f->isVisible() && f->geometry().intersects(zona)) {
                f->pintar(p, zona);
            }
        }
    }
}
