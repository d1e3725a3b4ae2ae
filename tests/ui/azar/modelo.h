// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// What the random play expects of the game: the board, the status panels
// and the buttons after every action, what one choice of a tower must do,
// and what the configuration dialog must keep.
#pragma once

#include "juego.h"

#include <cstdint>
#include <string_view>

namespace azar {

class Conductor;

// Every rule of the board on screen: the pegs and the discs where the layout
// puts them, each disc once and in order, one green disc at most and only the
// chosen source, the panels as the engine writes them, the buttons and the
// window's floor. Fails the run on the first one broken.
void comprobar(const Conductor& c, const char* cuando);

// What one choice of tower t must do outside a solution.
struct Eleccion {
    int origen;
    std::int64_t movimientos;
    std::uint64_t partida;
    bool competicion;
    bool mueve;
};

// t = 0: a choice that reaches no tower.
Eleccion antesDeElegir(const Juego& j, int t);
void despuesDeElegir(const Juego& j, int t, const Eleccion& e, bool dentroDeSolucion);

// The tower a key of the numeric keypad chooses, 0 for any other.
int torreDeTecla(char c);

// What the engine keeps of the two texts as typed, and the boxes it shows,
// from a game of its own on a display that draws nothing.
Configuracion configuracionEsperada(std::string_view discos, std::string_view velocidad);

} // namespace azar
