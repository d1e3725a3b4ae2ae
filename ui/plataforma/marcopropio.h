// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// MarcoPropio: the dialog frame the program draws itself around its boxes
// where nobody else gives them one.
#pragma once

class QDialog;
class QWidget;

// True when Qt draws the frame of the top-level `ventana` itself, which it
// does on Wayland where the compositor decorates no window (weston, mutter).
// Qt's frame there offers minimise and maximise on every window, fixed-size
// boxes included, whatever the window asks for. Known only once `ventana`
// is on screen; false elsewhere (X11, where the window manager frames, and
// Wayland compositors that draw the frames).
bool MarcoDeQt(const QWidget* ventana);

// Gives the box a frame of its own in place of Qt's: a title bar with its
// caption and a close button, which acts as the close button of any frame
// does, and a thin border; the bar drags the box. Nothing to minimise,
// maximise or resize. The client area keeps its size and every control its
// place inside it. Must come before the box is first shown; a second call
// does nothing.
void PonerMarcoPropio(QDialog* caja);

// Whether the box has that frame.
bool TieneMarcoPropio(const QDialog* caja);
