// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program's titles and its four windows, created once in their
// fixed order. The program, the UI tests and the benchmarks all start this way.
#pragma once

class QFont;
class TfPrincipal;

// The application's title: its taskbar entry and the caption of every message box.
inline constexpr char TituloAplicacion[] = "Las Daziva za Zurov";
// The game window's caption; it differs from the title in its capital Z.
inline constexpr char TituloPrincipal[] = "Las Daziva Za Zurov";

enum class Splash { Con, Sin };

// Sets up the application as the program runs it (its title, names and icon;
// closing windows never ends it, only an explicit exit does; the program's
// own face, grown with the desktop's text), then creates the splash (with
// Splash::Con), the game window, the configuration dialog and the About box,
// in that order: the splash timer runs while the others are made, and the
// dialog reads the game window's settings. Tests and benchmarks leave the
// splash out, whose timer would show the game window 1.5 s later. A game
// window of the caller's own (one whose screen adapter is wrapped to watch
// the engine's calls) is taken over instead of a new one. The desktop's text
// is the platform's (its theme's font) unless `escritorio` gives another.
void CrearVentanas(Splash splash, TfPrincipal* principal = nullptr,
                   const QFont* escritorio = nullptr);

// Destroys the windows in the reverse order and clears their globals.
void DestruirVentanas();
