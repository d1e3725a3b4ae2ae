// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// EntornoQt: the settings of Qt this program picks for itself; they must be
// in place before the application object is made.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

// Whether XDG_CURRENT_DESKTOP names GNOME. The variable holds a list, most
// specific first, separated by colons: "GNOME", "ubuntu:GNOME",
// "GNOME-Classic:GNOME", "Budgie:GNOME".
inline bool EscritorioGnome(const QByteArray& escritorios) {
    for (const QByteArray& nombre : escritorios.split(':'))
        if (nombre.compare("GNOME", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Mutter, GNOME's compositor, lets a Wayland client place none of its
// windows and frames none of them: natively the splash opens off centre,
// every box piles up in a corner, and Qt draws each frame itself, with
// minimise and maximise on boxes that block the game. Through XWayland,
// GNOME centres the splash and frames and centres each box as a dialog of
// the game window. So on GNOME, where an X display is at hand, the program
// asks for X11 first and for native Wayland only if X11 cannot start.
inline QByteArray PlataformaPreferida(const QByteArray& display, const QByteArray& escritorios) {
    if (!display.isEmpty() && EscritorioGnome(escritorios))
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

// On X11 Qt hands each repaint to the server through shared memory (MIT-SHM)
// and, before painting again over pixels it has just handed over, waits for
// a reply from the server. This program's repaints are small and come in
// quick succession on the same pixels (a disc turned green, then moved; a
// status panel 25 times a second while the clock runs), so every one of them
// would wait for the server. Sent through the connection instead, they never
// wait, and the running clock wakes the program a third less often. A value
// the user set, whatever it is, is left alone.
//
// The platform is chosen only where the player chose none: an empty
// QT_QPA_PLATFORM is no choice, as it is none for Qt either.
inline void PrepararEntornoQt() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QByteArray plataforma =
            PlataformaPreferida(qgetenv("DISPLAY"), qgetenv("XDG_CURRENT_DESKTOP"));
        if (!plataforma.isEmpty())
            qputenv("QT_QPA_PLATFORM", plataforma);
    }
}
