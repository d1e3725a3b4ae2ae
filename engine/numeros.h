// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The number runtime of the game: the decimal formats of the status panels
// and the conversion of typed numbers, with no text of the program in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Speed format: general notation with five significant digits, ties rounded
// away from zero on the exact value of the double; fixed notation from
// 0.0001 to 99999, scientific (1,2346E5, 5E-5) otherwise. The separator is
// the locale's, in UTF-8 (the Arabic one takes two bytes); an empty one, or
// one longer than MaxSeparador bytes, is written as ",".
constexpr std::size_t MaxSeparador = 8;
std::string FloatToStrF(double valor, std::string_view separadorDecimal);

// Typed integer: leading spaces, one optional sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Anything else, and
// values outside 32 bits, fail and leave `valor` untouched.
bool StrToInt(std::string_view texto, std::int32_t& valor);

// Plain decimal digits, minus sign for negatives, no grouping.
std::string IntToStr(std::int64_t valor);

// The same formats written into a caller's buffer, for the paths that run on
// every move and every clock tick. EscribirFloat returns the length written
// (the buffer must hold at least 64 characters); EscribirEntero returns the
// end of what it wrote (at most 20 characters).
std::size_t EscribirFloat(char* buf, double valor, std::string_view separadorDecimal);
char* EscribirEntero(char* buf, std::int64_t valor);
