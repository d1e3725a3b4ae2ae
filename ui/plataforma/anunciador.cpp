// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Anunciador: a surface that holds the keyboard focus and tells a screen
// reader what changed, without drawing anything of its own.
#include "anunciador.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The last announcement as a notification. Screen readers speak a
// notification when it is shown, whatever they do with name changes; this
// one belongs to no widget of its own, so nothing appears on screen.
class Aviso : public QAccessibleInterface {
  public:
    explicit Aviso(Anunciador* dueno) : dueno_(dueno) {}

    bool isValid() const override { return !dueno_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return dueno_ ? dueno_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return dueno_ ? QAccessible::queryAccessibleInterface(dueno_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && dueno_ ? dueno_->texto() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Where the surface is: a screen reader that shows where it reads
    // points at the board.
    QRect rect() const override {
        if (!dueno_) {
            return {};
        }
        return QRect(dueno_->mapToGlobal(QPoint(0, 0)), dueno_->size());
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !dueno_ || !dueno_->isVisible();
        s.readOnly = true;
        return s;
    }

  private:
    QPointer<Anunciador> dueno_;
};

// The surface as a screen reader sees it: a focusable canvas whose children
// are its widgets and, last, the notification.
class AccesibleAnunciador : public QAccessibleWidget {
  public:
    explicit AccesibleAnunciador(Anunciador* w) : QAccessibleWidget(w, QAccessible::Canvas) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int i) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (i == widgets) {
            return anunciador()->aviso();
        }
        return QAccessibleWidget::child(i);
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        if (hijo && hijo == anunciador()->aviso()) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(hijo);
    }

  private:
    Anunciador* anunciador() const { return static_cast<Anunciador*>(widget()); }
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    if (auto* w = qobject_cast<Anunciador*>(objeto)) {
        return new AccesibleAnunciador(w);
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
    // Owned by Qt's registry from here on; given back in the destructor.
    idAviso_ = QAccessible::registerAccessibleInterface(aviso_);
}

Anunciador::~Anunciador() { QAccessible::deleteAccessibleInterface(idAviso_); }

void Anunciador::anunciar(const QString& texto) {
    setAccessibleName(texto);
    if (isVisible()) {
        QAccessibleEvent mostrado(aviso_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&mostrado);
    }
}

void Anunciador::focusInEvent(QFocusEvent*) {}

void Anunciador::focusOutEvent(QFocusEvent*) {}
