// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Anunciador: a surface that holds the keyboard focus and tells a screen
// reader what changed, without drawing anything of its own.
#pragma once

#include <QWidget>

class QAccessibleInterface;

class Anunciador : public QWidget {
    Q_OBJECT
  public:
    explicit Anunciador(QWidget* padre = nullptr);
    ~Anunciador() override;

    // Becomes the surface's accessible name, with a change event from the
    // surface itself, and is shown once more as a notification: screen
    // readers that only read the name on focus still hear every change.
    void anunciar(const QString& texto);
    QString texto() const { return accessibleName(); }

    // The notification object a screen reader sees as this surface's last child.
    QAccessibleInterface* aviso() const { return aviso_; }

  protected:
    // Taking or losing the focus changes nothing on screen: no repaint.
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    QAccessibleInterface* aviso_ = nullptr;
    unsigned idAviso_ = 0;
};
