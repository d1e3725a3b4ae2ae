// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the engine writes: the four status panels, the messages and the
// notice it shows to the player, and what a screen reader says. The number
// formats they use are in numeros.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// 2^n - 1 as a 64-bit integer, n = 0..63.
std::int64_t MinimoMovimientos(int n);

// The notice before the automatic solution: its text and its caption.
inline constexpr char TextoAvisoAuto[] = "Pulsa ESC para cancelar";
inline constexpr char TituloAvisoAuto[] = "Aviso:";

// A competition level won: its time as shown in panel 2, its moves and the
// score so far.
std::string TextoNivelCompletado(std::string_view tiempo, std::int64_t movimientos,
                                 std::int64_t puntuacion);

// The configuration's refusals.
inline constexpr char TextoNumerosIncorrectos[] = "Introduzca el números correctos";
std::string TextoRangoDiscos();    // "El número de discos debe estar entre 2 y 60"
std::string TextoRangoVelocidad(); // "La velocidad debe estar entre 0 y 1000"

std::string TextoDiscos(int n);                                          // panel 0
std::string TextoMovimientos(std::int64_t movimientos);                  // panel 1
std::string TextoTiempo(std::uint32_t ms);                               // panel 2: "5.03s"
std::string TextoVelocidad(double v, std::string_view separadorDecimal); // panel 3

// What a screen reader says: short lines, with no punctuation but commas and
// full stops, which a screen reader would otherwise read aloud as words.
// Discs go by size, 1 the smallest. `cuenta` and `arriba` are indexed by
// tower 1..3 (index 0 unused): the number of discs and the size of the top
// one; `origen` is the chosen source, 0 for none.
//
// The top disc of every tower, said after each move: "Arriba 2, vacía, 1."
std::string TextoArriba(const int arriba[4]);
// The board in one short line, for when it gets the focus again:
// "5 discos. Arriba 1, vacía, vacía." and the source, if one is chosen.
std::string TextoEstado(int discos, const int arriba[4], int origen);
// The whole board, on request: "Torre 1, 2 discos, arriba el 3. Torre 2
// vacía. Torre 3, 1 disco, arriba el 1. Llevas 5 movimientos."
std::string TextoTablero(const int cuenta[4], const int arriba[4], int origen,
                         std::int64_t movimientos);
// What just happened.
std::string TextoPartidaNueva(int n);
std::string TextoOrigenElegido(int torre, int disco);
std::string TextoTorreVacia(int torre);
std::string TextoMismaTorre();
std::string TextoNoCabe(int disco, int debajo);
std::string TextoMovimiento(int disco, int destino);
std::string TextoCompletado(std::int64_t movimientos);
// A long solution says how far it is in per cent, which stays short to say.
std::string TextoProgresoAuto(std::int64_t hechos, std::int64_t total);
std::string TextoAutoCancelada(std::int64_t movimientos);

// The same texts written into a caller's buffer, for the paths that run on
// every move and every clock tick. Return the length written; the buffer
// must hold at least 64 characters.
std::size_t EscribirMovimientos(char* buf, std::int64_t movimientos);
std::size_t EscribirTiempo(char* buf, std::uint32_t ms);
std::size_t EscribirVelocidad(char* buf, double v, std::string_view separadorDecimal);
