// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// EditEtiquetado: a text field that carries its caption just above it.
#include "editetiquetado.h"

#include "letra.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int separacion = 3; // between the caption's bottom and the field's top, as designed
}

EditEtiquetado::EditEtiquetado(const QString& etiqueta, QWidget* padre)
    : QLineEdit(padre), etiqueta_(new QLabel(etiqueta, padre)) {
    etiqueta_->setBuddy(this);
    etiqueta_->adjustSize();
    colocarEtiqueta();
}

EditEtiquetado::~EditEtiquetado() { delete etiqueta_.data(); }

QLabel* EditEtiquetado::etiqueta() const { return etiqueta_.data(); }

void EditEtiquetado::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    if (etiqueta_)
        etiqueta_->setVisible(visible);
}

bool EditEtiquetado::event(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::ParentChange:
        if (etiqueta_) {
            etiqueta_->setParent(parentWidget());
            if (!isHidden())
                etiqueta_->show();
            colocarEtiqueta();
        }
        break;
    case QEvent::EnabledChange:
        if (etiqueta_)
            etiqueta_->setEnabled(isEnabled());
        break;
    default:
        break;
    }
    return QLineEdit::event(evento);
}

void EditEtiquetado::moveEvent(QMoveEvent* evento) {
    QLineEdit::moveEvent(evento);
    colocarEtiqueta();
}

void EditEtiquetado::colocarEtiqueta() {
    if (etiqueta_)
        etiqueta_->move(x(), y() - Escalar(separacion) - etiqueta_->height());
}
