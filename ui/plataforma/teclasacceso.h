// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// TeclasAcceso: gives every menu item without an access key the first free one.
#pragma once

class QMenu;
class QMenuBar;

// For each item whose caption has no "&", puts one before the first letter or
// digit, read from the left, that no other item of the same menu already
// uses; explicit keys are taken first, then the automatic ones from the top.
// Submenus get the same treatment. The caption as written stays in the
// action's "captionOriginal" property, so calling this again, after items
// were added or renamed, starts from the captions as written.
void AsignarTeclasAcceso(QMenu* menu);
void AsignarTeclasAcceso(QMenuBar* barra);
