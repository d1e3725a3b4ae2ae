// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching a window system at start-up. Without one Qt aborts the program
// with a signal and a message in English; the game says so in one Spanish
// line instead and ends with status 1.
#pragma once

// True when the environment names a window system to try: DISPLAY,
// WAYLAND_DISPLAY, a platform chosen by hand with QT_QPA_PLATFORM
// (offscreen, vnc, eglfs and the like need neither of the other two), or a
// Wayland session (XDG_SESSION_TYPE=wayland) whose compositor is reached
// without a name: through WAYLAND_SOCKET, or at the default display
// "wayland-0" in XDG_RUNTIME_DIR.
bool HayEscritorio();

// Prints that line on standard error and returns the exit status, 1.
int SinEscritorio();

// Around the construction of QApplication: a fatal message of Qt in between
// means that no platform could start (the display named is gone, refuses
// us, or its plugin cannot load). Qt's warnings before it, which say why,
// still reach standard error; the fatal one becomes that line and exit
// status 1 instead of an abort.
void VigilarArranque();
void FinArranque();
