// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of a randomised test: HANOI_SEMILLA when it is set, to replay a
// run, a fresh one otherwise. Printed either way, with how to replay it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

inline std::uint64_t semillaDePrueba() {
    std::uint64_t semilla = 0;
    const char* dada = std::getenv("HANOI_SEMILLA");
    if (dada && *dada) {
        semilla = std::strtoull(dada, nullptr, 10);
    } else {
        std::random_device azar;
        semilla = (std::uint64_t(azar()) << 32) ^ azar();
    }
    std::printf("semilla %llu (HANOI_SEMILLA=%llu para repetir)\n",
                static_cast<unsigned long long>(semilla), static_cast<unsigned long long>(semilla));
    std::fflush(stdout);
    return semilla;
}
