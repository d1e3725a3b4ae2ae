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

const QPixmap& Tablero::dibujoOpaco(const Forma& disco, const Fondo& fondo, const Forma* banda) {
    const Clave clave{disco.width(), disco.height(), disco.color().rgba(), fondo};
    for (const Reciente& r : recientes_) {
        if (r.clave == clave && !r.dibujo.isNull())
            return r.dibujo;
    }
    auto it = opacos_.constFind(clave);
    if (it == opacos_.constEnd()) {
        if (opacos_.size() >= 256)
            olvidarDibujos();
        QPixmap dibujo(disco.width(), disco.height());
        {
            QPainter p(&dibujo);
            p.fillRect(dibujo.rect(), QColor::fromRgba(fondo.cara));
            p.translate(-disco.geometry().topLeft());
            if (banda)
                banda->pintar(p, disco.geometry());
            disco.pintar(p, disco.geometry());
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
// face and its peg, is one copy of a picture made once. Most repaints of a
// game are such zones: the disc that turns green, the one that turns back
// to maroon, the disc at its new place.
bool Tablero::pintarOpaco(QPainter& p, const QRect& zona, QRgb cara) {
    const Forma* disco = nullptr;
    const Forma* banda = nullptr;
    for (auto it = formas_.rbegin(); it != formas_.rend(); ++it) {
        const Forma* f = *it;
        if (!f->isVisible() || !f->geometry().intersects(zona))
            continue;
        if (!disco) {
            if (f->tipo() != TipoForma::RectanguloRedondeado || !f->geometry().contains(zona))
                return false;
            disco = f;
            continue;
        }
        if (banda || f->tipo() != TipoForma::Rectangulo)
            return false;
        banda = f;
    }
    if (!disco)
        return false;
    Fondo fondo;
    fondo.cara = cara;
    if (banda) {
        const QRect r = banda->geometry().translated(-disco->geometry().topLeft()) &
                        QRect(-1, -1, disco->width() + 2, disco->height() + 2);
        fondo.bandaX = r.x();
        fondo.bandaY = r.y();
        fondo.bandaAncho = r.width();
        fondo.bandaAlto = r.height();
        fondo.bandaColor = banda->color().rgba();
    }
    p.drawPixmap(zona.topLeft(), dibujoOpaco(*disco, fondo, banda),
                 zona.translated(-disco->geometry().topLeft()));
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
    for (const QRect& zona : area) {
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
