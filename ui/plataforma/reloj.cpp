// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Reloj: the millisecond tick, the pause and the beep of the game.
#include "reloj.h"

#include "lector.h"

#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <thread>

std::uint32_t GetTickCount() {
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void Sleep(int ms) {
    if (ms <= 0)
        return;
    using namespace std::chrono;
    if (!QAccessible::isActive()) {
        std::this_thread::sleep_for(milliseconds(ms));
        return;
    }
    // A screen reader asks the accessibility tree several questions for
    // each thing it says, one after the other: answered only after the pause,
    // they would fall further behind with every move. They are answered
    // every few milliseconds of it, and nothing else is.
    constexpr auto Tramo = milliseconds(4);
    const auto fin = steady_clock::now() + milliseconds(ms);
    for (;;) {
        AtenderLector();
        const auto ahora = steady_clock::now();
        if (ahora >= fin)
            return;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(fin - ahora, Tramo));
    }
}

void Beep() { QApplication::beep(); }
