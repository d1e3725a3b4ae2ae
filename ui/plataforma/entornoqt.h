// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// EntornoQt: the settings of Qt this program picks for itself; they must be
// in place before the application object is made.
#pragma once

#include <QtGlobal>

// On X11 Qt hands each repaint to the server through shared memory (MIT-SHM)
// and, before painting again over pixels it has just handed over, waits for
// a reply from the server. This program's repaints are small and come in
// quick succession on the same pixels (a disc turned green, then moved; a
// status panel 25 times a second while the clock runs), so every one of them
// would wait for the server. Sent through the connection instead, they never
// wait, and the running clock wakes the program a third less often. A value
// the user set, whatever it is, is left alone.
inline void PrepararEntornoQt() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
