// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Lector: what a screen reader needs of the program beyond its accessibility
// tree: every key press, and answers while the program pauses.
#pragma once

// Qt's accessibility bridge tells the screen reader of each key press as the
// window receives it, so that the screen reader can cut its speech short. A
// press that a shortcut takes (the menu's F-keys, the access keys) never
// reaches a window: from here on the screen reader is told of those too, in
// the same way, just before the shortcut acts. Installed once; nothing else
// about the keys or the shortcuts changes.
void AvisarAtajosAlLector();

// Answers the questions the screen reader has asked of the accessibility
// tree and that are waiting, and nothing else: no timer, input, paint or
// other event is run. Returns at once when no screen reader is connected.
void AtenderLector();
