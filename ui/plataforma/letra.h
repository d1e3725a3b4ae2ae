// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Letra: the program's own face, and the one factor by which its windows
// grow where the desktop's text is larger than the text they were laid out
// for.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

// The windows were laid out for a sans serif 11 pixels high with a line of
// 13. Liberation Sans at 11 pixels has that line, and every text of the
// windows fits its box in it.
inline constexpr char FamiliaPrograma[] = "Liberation Sans";
inline constexpr int PixelesPrograma = 11;
// Qt's text size where no desktop gives one (9 points at 96 dots per inch):
// the size the windows' own text stands for.
inline constexpr int PixelesNormales = 12;

// The factor for a desktop whose text is `escritorio`: the program's face
// grows in whole pixels as that text is larger than Qt's normal size, and
// the windows grow with it. Never below 1: nothing shrinks.
qreal FactorDeLetra(const QFont& escritorio);

// Takes the factor from the desktop's text and gives the program's face at
// its size to every widget of the application: windows, menus, message
// boxes, tooltips. Windows made before it keep what they have.
void PonerLetraDelPrograma(const QFont& escritorio);

// The desktop's text as last given to PonerLetraDelPrograma (before that,
// as the platform gives it), and the factor and face taken from it.
QFont LetraDelEscritorio();
qreal FactorDeEscala();
QFont LetraDelPrograma();

// A length, and a box, of the windows' design at the factor. A box is
// scaled by its edges, so that boxes that touch in the design still touch.
int Escalar(int pixeles);
QRect Escalar(const QRect& caja);

// The width a window needs for a window manager to show its whole caption
// in the title bar beside the window's icon and buttons. The bar is drawn
// in the desktop's text, usually bold, not in the program's face.
int AnchoParaTitulo(const QString& titulo);

// The frame around a top-level window: the one its window manager gave it,
// or, before it has been framed, a guess large enough for common frames.
QMargins MarcoDe(const QWidget* ventana);

// `exterior` (a window with its frame) moved into `area`, and no larger
// than it.
QRect DentroDe(const QRect& exterior, const QRect& area);

// The client area `cliente` of a window framed by `marco`, moved (and, if
// it must, made smaller) so that the window with its frame lies in `area`.
QRect ClienteDentroDe(const QRect& cliente, const QMargins& marco, const QRect& area);
