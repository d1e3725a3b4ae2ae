// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Anunciador: a surface that holds the keyboard focus and tells a screen
// reader what changed, without drawing anything of its own.
#include "anunciador.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The notification: a widget of no size that draws nothing and takes no
// input, there only to be shown to a screen reader.
class Aviso : public QWidget {
  public:
    explicit Aviso(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

class AccesibleAviso : public QAccessibleWidget {
  public:
    explicit AccesibleAviso(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    if (auto* w = dynamic_cast<Aviso*>(objeto)) {
        return new AccesibleAviso(w);
    }
    if (auto* w = qobject_cast<Anunciador*>(objeto)) {
        return new QAccessibleWidget(w, QAccessible::Canvas);
    }
    return nullptr;
}

} // namespace

Anunciador::Anunciador(QWidget* padre) : QWidget(padre) {
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
    setFocusPolicy(Qt::StrongFocus);
    aviso_ = new Aviso(this);
}

// The notification goes with its surface, wherever it stands.
Anunciador::~Anunciador() { delete aviso_.data(); }

void Anunciador::setEstado(const QString& estado) {
    // A screen reader keeps the names it has read until it is told of a
    // change; Qt tells it of every new name.
    if (estado != accessibleName()) {
        setAccessibleName(estado);
    }
}

void Anunciador::setAyuda(const QString& ayuda) {
    ayuda_ = ayuda;
    setAccessibleDescription(ayudaDicha_ ? QString() : ayuda);
}

QString Anunciador::texto() const { return aviso_ ? aviso_->accessibleName() : QString(); }

void Anunciador::anunciar(const QString& texto) {
    if (!aviso_) {
        return;
    }
    // The new name first, so that a screen reader that kept the last one
    // reads this one when the notification shows.
    aviso_->setAccessibleName(texto);
    if (!isVisible()) {
        return;
    }
    if (!window()->isActiveWindow()) {
        pendiente_ = texto;
        return;
    }
    pendiente_.clear();
    if (aviso_->isVisible()) {
        QAccessibleEvent mostrado(aviso_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&mostrado);
    }
}

void Anunciador::colocarAviso(QWidget* donde) {
    if (!aviso_) {
        return;
    }
    aviso_->setParent(donde ? donde : this);
    aviso_->setGeometry(0, 0, 0, 0);
    aviso_->show();
}

void Anunciador::focusInEvent(QFocusEvent*) {
    if (!pendiente_.isEmpty()) {
        setEstado(pendiente_);
        pendiente_.clear();
    }
}

void Anunciador::focusOutEvent(QFocusEvent*) {
    if (!ayudaDicha_) {
        ayudaDicha_ = true;
        setAccessibleDescription(QString());
    }
}
