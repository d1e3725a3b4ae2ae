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

void Tablero::agregar(Forma* f) {
    f->indice_ = formas_.size();
    formas_.push_back(f);
    resumenes_.emplace_back();
    resumir(f);
}

void Tablero::quitar(Forma* f) {
    const auto it = std::find(formas_.begin(), formas_.end(), f);
    if (it == formas_.end())
        return;
    resumenes_.erase(resumenes_.begin() + (it - formas_.begin()));
    for (auto resto = formas_.erase(it); resto != formas_.end(); ++resto)
        --(*resto)->indice_;
}

void Tablero::resumir(const Forma* f) {
    const QRect g = f->geometry();
    Resumen& r = resumenes_[f->indice_];
    r.izquierda = g.left();
    r.arriba = g.top();
    r.derecha = g.right();
    r.abajo = g.bottom();
    r.color = f->color().rgba();
    r.visible = f->isVisible() && !g.isEmpty();
    r.redondeada = f->tipo() == TipoForma::RectanguloRedondeado;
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

const QImage& Tablero::dibujoOpaco(const QRect& marco, const Forma* disco, QRgb color,
                                   const Fondo& fondo, const Forma* banda) {
    const Clave clave{marco.width(), marco.height(), disco != nullptr, disco ? color : 0, fondo};
    size_t i = lugarOpaco(clave);
    for (; !opacos_[i].dibujo.isNull(); i = (i + 1) % opacos_.size()) {
        if (opacos_[i].clave == clave)
            return opacos_[i].dibujo;
    }
    if (numOpacos_ >= MaxOpacos) {
        olvidarDibujos();
        i = lugarOpaco(clave);
    }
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
    ++numOpacos_;
    opacos_[i] = {clave, dibujo};
    return opacos_[i].dibujo;
}

// Sizes and colours mixed so that the pictures of one game seldom share a
// place.
size_t Tablero::lugarOpaco(const Clave& c) {
    quint32 h = quint32(c.ancho) * 0x9E3779B1u;
    h ^= quint32(c.alto) * 0x85EBCA77u;
    h ^= c.color ^ (c.disco ? 0x27D4EB2Fu : 0u);
    h ^= quint32(c.fondo.bandaX * 31 + c.fondo.bandaY) * 0xC2B2AE3Du;
    h ^= quint32(c.fondo.bandaAncho * 31 + c.fondo.bandaAlto) * 0x165667B1u;
    h ^= c.fondo.bandaColor ^ c.fondo.cara;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h % (2 * MaxOpacos);
}

void Tablero::olvidarDibujos() {
    opacos_.fill(Opaco{});
    numOpacos_ = 0;
}

// A zone inside one disc, with nothing over it and nothing under it but the
// face and its peg, is one copy of a picture made once. So is the place a
// disc has just left, the size of a disc with nothing in it but the face and
// a peg. Most repaints of a game are such zones: the disc that turns green,
// the one that turns back to maroon, its old place and the disc at its new
// one.
bool Tablero::pintarOpaco(QPainter& p, const QRect& zona, QRgb cara) {
    const Resumen* disco = nullptr;
    const Resumen* banda = nullptr;
    bool hueco = false; // a disc elsewhere has the zone's size
    const int izquierda = zona.left(), derecha = zona.right();
    const int arriba = zona.top(), abajo = zona.bottom();
    const int ancho = zona.width(), alto = zona.height(); // never empty
    for (auto r = resumenes_.crbegin(); r != resumenes_.crend(); ++r) {
        if (!r->visible)
            continue;
        if (r->izquierda > derecha || r->derecha < izquierda || r->arriba > abajo ||
            r->abajo < arriba) {
            hueco = hueco || (r->redondeada && r->derecha - r->izquierda + 1 == ancho &&
                              r->abajo - r->arriba + 1 == alto);
            continue;
        }
        if (!disco && !banda && r->redondeada) {
            if (r->izquierda > izquierda || r->derecha < derecha || r->arriba > arriba ||
                r->abajo < abajo)
                return false;
            disco = &*r;
            continue;
        }
        if (banda || r->redondeada)
            return false;
        banda = &*r;
    }
    // A bare stretch of face is one fill; an empty zone of any other size
    // is drawn as it is, so no picture is kept for it.
    if (!disco && !(banda && hueco))
        return false;
    const QRect marco =
        disco ? QRect(QPoint(disco->izquierda, disco->arriba), QPoint(disco->derecha, disco->abajo))
              : zona;
    Fondo fondo;
    fondo.cara = cara;
    if (banda) {
        // The band from the picture's top left, cut one pixel beyond it.
        const int x0 = std::max(banda->izquierda - marco.left(), -1);
        const int y0 = std::max(banda->arriba - marco.top(), -1);
        const int x1 = std::min(banda->derecha - marco.left(), marco.width());
        const int y1 = std::min(banda->abajo - marco.top(), marco.height());
        fondo.bandaX = x0;
        fondo.bandaY = y0;
        fondo.bandaAncho = x1 - x0 + 1;
        fondo.bandaAlto = y1 - y0 + 1;
        fondo.bandaColor = banda->color;
    }
    const auto forma = [this](const Resumen* r) {
        return r ? formas_[size_t(r - resumenes_.data())] : nullptr;
    };
    const QImage& dibujo =
        dibujoOpaco(marco, forma(disco), disco ? disco->color : 0, fondo, forma(banda));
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
