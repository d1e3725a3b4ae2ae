// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Anunciador: a surface that holds the keyboard focus and tells a screen
// reader what changed, without drawing anything of its own.
#pragma once

#include <QPointer>
#include <QWidget>

class Anunciador : public QWidget {
    Q_OBJECT
  public:
    explicit Anunciador(QWidget* padre = nullptr);
    ~Anunciador() override;

    // What the surface is called: one short line, which a screen reader
    // reads whenever the surface gets the focus.
    void setEstado(const QString& estado);
    QString estado() const { return accessibleName(); }

    // How to use the surface. A screen reader reads it after the name the
    // first time the surface gets the focus; once the focus has left, coming
    // back says the name alone.
    void setAyuda(const QString& ayuda);
    QString ayuda() const { return ayuda_; }

    // Said at once: a notification that a screen reader speaks as soon as it
    // is shown, and that is shown anew with every text. While another window
    // is active the text waits: screen readers cut short what is being said
    // when the active window changes, so the last text that waited becomes
    // the name read when the surface gets the focus back.
    void anunciar(const QString& texto);
    QString texto() const;

    // The notification stands, invisible, among the children of `donde`;
    // at first, of this surface. In a status bar a screen reader speaks it
    // without calling it a notification.
    void colocarAviso(QWidget* donde);
    QWidget* aviso() const { return aviso_.data(); }

  protected:
    // Taking or losing the focus changes nothing on screen: no repaint.
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    QPointer<QWidget> aviso_;
    QString ayuda_;
    QString pendiente_; // said when the focus is back
    bool ayudaDicha_ = false;
};
