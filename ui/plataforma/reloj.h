// Reloj: the millisecond tick, the pause and the beep of the game.
#pragma once

#include <cstdint>

// Milliseconds from a monotonic clock, cut to 32 bits: it wraps, so elapsed
// times are unsigned differences.
std::uint32_t GetTickCount();

// Blocks the calling thread; no events are processed meanwhile.
void Sleep(int ms);

void Beep();
