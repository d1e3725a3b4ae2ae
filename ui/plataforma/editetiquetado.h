// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// EditEtiquetado: a text field that carries its caption just above it.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QLabel;

class EditEtiquetado : public QLineEdit {
    Q_OBJECT
  public:
    EditEtiquetado(const QString& etiqueta, QWidget* padre = nullptr);
    ~EditEtiquetado() override;

    // A sibling of the field, so that it can stand outside the field's rect.
    QLabel* etiqueta() const;

    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

  private:
    void colocarEtiqueta();

    QPointer<QLabel> etiqueta_;
};
