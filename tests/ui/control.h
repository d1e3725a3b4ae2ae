// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a window, found as a player's tools find them: by the name
// the program gives each one (objectName), which is the control's own name.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// Stops the test at once when the window has no control of that name and kind.
template <class T> T* control(const QObject* ventana, const char* nombre) {
    T* c = ventana ? ventana->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
    if (!c) {
        qFatal("no hay control «%s» del tipo pedido", nombre);
    }
    return c;
}
