// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Reloj: the millisecond tick, the pause and the beep of the game.
#pragma once

#include <cstdint>

// Milliseconds from a monotonic clock, cut to 32 bits: it wraps, so elapsed
// times are unsigned differences.
std::uint32_t GetTickCount();

// Blocks the calling thread; no events are processed meanwhile, only the
// questions of a screen reader are answered (AtenderLector).
void Sleep(int ms);

void Beep();
