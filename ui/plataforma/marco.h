// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Marco: word from the window manager that the frame around a window changed.
#pragma once

#include <functional>

class QWidget;

// Calls `alCambiar` after every change of the frame the window manager draws
// around the top-level `ventana`, once the window's frameMargins() give the
// new frame. Qt sends no event of its own for it, and a window manager may
// change the frame without resizing the client (un-maximising on openbox
// does). Where the platform gives no such word (offscreen, Wayland), it is
// never called.
void AvisarCambiosDeMarco(QWidget* ventana, std::function<void()> alCambiar);
