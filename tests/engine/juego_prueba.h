// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the engine tests: a game on the recording display, started
// as the program starts it (five discs, pause 200), and ways to play it.
#pragma once

#include "pantalla_falsa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

// The optimal sequence by formula: move k (1-based) takes the disc from
// (k & (k-1)) mod 3 to ((k | (k-1)) + 1) mod 3, pegs 0..2, with pegs 1 and
// 2 swapped for an even number of discs.
inline std::vector<std::pair<int, int>> Formula(int n) {
    std::vector<std::pair<int, int>> r;
    const long total = (1L << n) - 1;
    for (long k = 1; k <= total; ++k) {
        int a = static_cast<int>((k & (k - 1)) % 3);
        int b = static_cast<int>(((k | (k - 1)) + 1) % 3);
        if (n % 2 == 0) {
            a = a == 0 ? 0 : 3 - a;
            b = b == 0 ? 0 : 3 - b;
        }
        r.emplace_back(a + 1, b + 1);
    }
    return r;
}

class PruebaJuego : public ::testing::Test {
  protected:
    PantallaFalsa p;
    Juego j{p};

    void SetUp() override {
        p.juego = &j;
        j.FormCreate();
    }
    void Nuevo(int n) { j.NuevoJuego(n); }
    // A move as the player makes it: a source click, then a destination click.
    void Mover(int o, int d) {
        j.ClickBoton(o);
        j.ClickBoton(d);
    }
    // The automatic solution of a fresh game with n discs.
    void Resolver(int n) {
        j.PonerNumDiscos(n);
        j.Auto1Click();
    }
    // Plays the current game to the end with the given number of moves,
    // surplus ones first (the top disc 1->2->1), the last move made `ms`
    // after the first choice.
    void Jugar(int movimientos, std::uint32_t ms) {
        const auto optimo = Formula(j.NumDiscos());
        const int sobrantes = movimientos - static_cast<int>(optimo.size());
        std::vector<std::pair<int, int>> plan;
        for (int i = 0; i < sobrantes / 2; ++i) {
            plan.emplace_back(1, 2);
            plan.emplace_back(2, 1);
        }
        plan.insert(plan.end(), optimo.begin(), optimo.end());
        p.ahora = 1000;
        for (std::size_t k = 0; k < plan.size(); ++k) {
            j.ClickBoton(plan[k].first);
            if (k + 1 == plan.size()) {
                p.ahora = 1000 + ms;
            }
            j.ClickBoton(plan[k].second);
        }
    }
    // Disc numbers on tower t, bottom first.
    std::vector<int> Numeros(int t) const {
        std::vector<int> v;
        for (int k = 1; k <= j.Torres(t).Cuenta; ++k) {
            v.push_back(j.Discos(t, k).Numero);
        }
        return v;
    }
    int Verdes() const {
        int n = 0;
        for (Figura* f : p.delTablero) {
            n += (!f->palo && f->color == Color::DiscoElegido) ? 1 : 0;
        }
        return n;
    }
};
