// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of pegs, discs and tower buttons for a given window size.
#include "geometria.h"
#include "juego_prueba.h"

#include <gtest/gtest.h>

namespace {

// A game on a board of 800 x 400 pixels unless a test resizes it.
using Geometria = PruebaJuego;

TEST_F(Geometria, TableroDe800Por400ConCincoDiscos) {
    const int lefts[] = {0, 128, 394, 660};
    for (int t = 1; t <= 3; ++t) {
        const Figura* palo = j.Torres(t).Palo;
        EXPECT_EQ(palo->ancho, 10);
        EXPECT_EQ(palo->alto, 384);
        EXPECT_EQ(palo->left, lefts[t]);
        EXPECT_EQ(palo->top, 8);
    }
    const Figura* d1 = j.Discos(1, 1).Forma;
    EXPECT_EQ(d1->alto, 64);
    EXPECT_EQ(d1->ancho, 223);
    EXPECT_EQ(d1->left, 22);
    EXPECT_EQ(d1->top, 328);
    const Figura* d5 = j.Discos(1, 5).Forma;
    EXPECT_EQ(d5->ancho, 51);
    EXPECT_EQ(d5->left, 108);
    EXPECT_EQ(d5->top, 72);
}

TEST_F(Geometria, TrasRedimensionarLosDiscosSiguenCentradosEnSuPalo) {
    Mover(1, 3);
    Mover(1, 2);
    p.anchoTablero = 1279;
    p.altoTablero = 777;
    j.ColocarPiezas();
    for (int t = 1; t <= 3; ++t) {
        const Figura* palo = j.Torres(t).Palo;
        for (int k = 1; k <= j.Torres(t).Cuenta; ++k) {
            const Figura* d = j.Discos(t, k).Forma;
            EXPECT_EQ(d->left + d->ancho / 2, palo->left + palo->ancho / 2) << t << "/" << k;
            EXPECT_EQ(d->top, d->alto * (5 - k + 1) + 8);
        }
    }
    // A later move keeps using the sizes of the last layout.
    Mover(3, 2);
    const Figura* d5 = j.Discos(2, 2).Forma;
    EXPECT_EQ(d5->left, CentroTorre(1279, 2) - AnchoDisco(1279, 5, 5) / 2);
    EXPECT_EQ(d5->top, AltoDisco(777, 5) * 4 + 8);
}

TEST_F(Geometria, SesentaDiscosEnUnaVentanaDiminutaNoFalla) {
    p.anchoTablero = 40;
    p.altoTablero = 60;
    Nuevo(60);
    for (int k = 1; k <= 60; ++k) {
        const Figura* d = j.Discos(1, k).Forma;
        EXPECT_GE(d->ancho, 0);
        EXPECT_EQ(d->alto, 0);
    }
    EXPECT_EQ(j.Torres(1).Palo->ancho, 0);
    EXPECT_EQ(AnchoDisco(40, 60, 1), 13); // the width step is 0
    Mover(1, 2);
    EXPECT_EQ(j.Torres(2).Cuenta, 1);
}

TEST_F(Geometria, LaRanuraUnoDescansaSobreElPieDelPalo) {
    for (int h : {100, 384, 777, 1000}) {
        for (int n : {2, 5, 17, 60}) {
            const int alto = AltoDisco(h, n);
            EXPECT_LE(TopRanura(alto, n, 1) + alto, h - 8) << h << " " << n;
            EXPECT_EQ(TopRanura(alto, n, n), 8 + alto);
        }
    }
}

TEST_F(Geometria, BotonesDeTorre) {
    struct {
        int panel, ancho, l1, l2, l3;
    } casos[] = {{679, 215, 8, 231, 454}, {1280, 416, 8, 432, 856}, {32, 0, 8, 16, 24}};
    for (const auto& c : casos) {
        EXPECT_EQ(AnchoBoton(c.panel), c.ancho);
        EXPECT_EQ(LeftBoton(c.panel, 1), c.l1);
        EXPECT_EQ(LeftBoton(c.panel, 2), c.l2);
        EXPECT_EQ(LeftBoton(c.panel, 3), c.l3);
        // right margin: 8 plus the remainder of the division by 3
        const int margen = c.panel - (LeftBoton(c.panel, 3) + AnchoBoton(c.panel));
        EXPECT_GE(margen, 8);
        EXPECT_LE(margen, 10);
    }
    EXPECT_EQ(AnchoPanelEstado(1279), 319);
}

} // namespace
