// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Reloj: the millisecond tick, the pause and the beep of the game.
#include "reloj.h"

#include <QApplication>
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
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Beep() { QApplication::beep(); }
