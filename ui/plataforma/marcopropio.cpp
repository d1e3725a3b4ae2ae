// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// MarcoPropio: the dialog frame the program draws itself around its boxes
// where nobody else gives them one.
#include "marcopropio.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <utility>
#include <vector>

namespace {

constexpr int AnchoBorde = 1;
constexpr const char* PropiedadMarco = "hanoi-marco-propio";

// As tall as Qt's own title bar, or taller where the caption's font needs it.
int altoBarra(const QFont& letra) {
    QFont negrita = letra;
    negrita.setBold(true);
    return qMax(30, QFontMetrics(negrita).height() + 12);
}

class BarraTitulo : public QWidget {
  public:
    explicit BarraTitulo(QDialog* caja) : QWidget(caja), caja_(caja) {
        setObjectName(QStringLiteral("barraTitulo"));
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

    QRect botonCerrar() const {
        const int lado = height() - 8;
        return QRect(width() - AnchoBorde - 4 - lado, (height() - lado) / 2, lado, lado);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& paleta = palette();
        p.fillRect(rect(), paleta.color(QPalette::Window).darker(108));
        p.setPen(paleta.color(QPalette::Mid));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);

        const bool activa = caja_->isActiveWindow();
        const QColor tinta =
            paleta.color(activa ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        // The caption in the middle of the bar, shortened only when even the
        // room on both sides of the close button cannot hold it.
        QFont negrita = font();
        negrita.setBold(true);
        p.setFont(negrita);
        p.setPen(tinta);
        const QRect boton = botonCerrar();
        const int lado = width() - boton.left() + 4;
        const QRect texto = rect().adjusted(lado, 0, -lado, 0);
        const QString titulo =
            QFontMetrics(negrita).elidedText(caja_->windowTitle(), Qt::ElideRight, texto.width());
        p.drawText(texto, Qt::AlignCenter | Qt::TextSingleLine, titulo);

        p.setRenderHint(QPainter::Antialiasing);
        if (pulsado_ || encima_) {
            p.setPen(Qt::NoPen);
            p.setBrush(paleta.color(QPalette::Window).darker(pulsado_ && encima_ ? 140 : 125));
            p.drawEllipse(boton);
        }
        QPen pluma(tinta, 2);
        pluma.setCapStyle(Qt::RoundCap);
        p.setPen(pluma);
        const qreal aspa = boton.width() * 0.2;
        const QPointF centro = QRectF(boton).center();
        p.drawLine(centro + QPointF(-aspa, -aspa), centro + QPointF(aspa, aspa));
        p.drawLine(centro + QPointF(-aspa, aspa), centro + QPointF(aspa, -aspa));
    }

    void mousePressEvent(QMouseEvent* evento) override {
        if (evento->button() != Qt::LeftButton)
            return;
        if (botonCerrar().contains(evento->position().toPoint())) {
            pulsado_ = true;
            update();
        } else if (QWindow* ventana = window()->windowHandle()) {
            // The compositor moves the box; nothing else may place it.
            ventana->startSystemMove();
        }
    }

    void mouseReleaseEvent(QMouseEvent* evento) override {
        if (evento->button() != Qt::LeftButton || !pulsado_)
            return;
        pulsado_ = false;
        update();
        if (botonCerrar().contains(evento->position().toPoint()))
            caja_->close();
    }

    void mouseMoveEvent(QMouseEvent* evento) override {
        const bool encima = botonCerrar().contains(evento->position().toPoint());
        if (encima != encima_) {
            encima_ = encima;
            update(botonCerrar());
        }
    }

    void leaveEvent(QEvent*) override {
        encima_ = false;
        update();
    }

  private:
    QDialog* caja_;
    bool encima_ = false;
    bool pulsado_ = false;
};

// The border, drawn above every control: a picture that reaches the edge of
// the client area (the About box's) must not cover it.
class BordeMarco : public QWidget {
  public:
    explicit BordeMarco(QWidget* caja) : QWidget(caja) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Keeps the bar and the border over the whole box, on top of its controls,
// and the caption in step with the box.
class AjusteMarco : public QObject {
  public:
    AjusteMarco(QDialog* caja, BarraTitulo* barra, BordeMarco* borde)
        : QObject(caja), caja_(caja), barra_(barra), borde_(borde) {
        caja->installEventFilter(this);
        colocar();
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != caja_)
            return false;
        switch (evento->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            colocar();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowTitleChange:
        case QEvent::FontChange:
            barra_->update();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void colocar() {
        barra_->setGeometry(0, 0, caja_->width(), altoBarra(caja_->font()));
        borde_->setGeometry(caja_->rect());
        barra_->raise();
        borde_->raise();
    }

    QDialog* caja_;
    BarraTitulo* barra_;
    BordeMarco* borde_;
};

} // namespace

bool MarcoDeQt(const QWidget* ventana) {
    if (!ventana || !ventana->isVisible() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QWindow* nativa = ventana->windowHandle();
    // Qt's frame is part of the window's own surface and shows in its
    // margins; a frame the compositor draws does not.
    return nativa && !nativa->frameMargins().isNull();
}

bool TieneMarcoPropio(const QDialog* caja) {
    return caja && caja->property(PropiedadMarco).toBool();
}

void PonerMarcoPropio(QDialog* caja) {
    if (!caja || TieneMarcoPropio(caja))
        return;
    caja->setProperty(PropiedadMarco, true);
    // Qt keeps no window frameless that still asks for a title bar or its
    // buttons.
    caja->setWindowFlags(
        (caja->windowFlags() & ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)) |
        Qt::FramelessWindowHint);

    const int alto = altoBarra(caja->font());
    const QMargins margenes(AnchoBorde, alto, AnchoBorde, AnchoBorde);
    if (QLayout* disposicion = caja->layout()) {
        // The layout keeps its controls inside the box's contents margins,
        // and a message box sizes itself from the layout, margins included.
        caja->setContentsMargins(caja->contentsMargins() + margenes);
        disposicion->invalidate();
    } else {
        // Controls placed by hand: every one moves down and right by the
        // frame, all at once (a field's caption follows its field by itself,
        // and must end up in the same place either way).
        std::vector<std::pair<QWidget*, QPoint>> sitios;
        for (QWidget* hijo : caja->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!hijo->isWindow())
                sitios.emplace_back(hijo, hijo->pos() + QPoint(margenes.left(), margenes.top()));
        for (const auto& [hijo, sitio] : sitios)
            hijo->move(sitio);
        const QSize tamano = caja->size().grownBy(margenes);
        if (caja->minimumSize() == caja->maximumSize())
            caja->setFixedSize(tamano);
        else
            caja->resize(tamano);
    }
    new AjusteMarco(caja, new BarraTitulo(caja), new BordeMarco(caja));
}
