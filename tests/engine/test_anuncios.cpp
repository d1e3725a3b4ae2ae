// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the board: after every choice, refusal,
// move, new game and win, and only now and then during the automatic
// solution.
#include "juego_prueba.h"
#include "textos.h"

#include <gtest/gtest.h>

namespace {

// A new 3-disc game whose own announcement is already forgotten.
class PruebaAnuncios : public PruebaJuego {
  protected:
    void SetUp() override {
        PruebaJuego::SetUp();
        Nuevo(3);
        p.anuncios.clear();
    }
    const std::string& Ultimo() const { return p.anuncios.back(); }
};

TEST(TextoTablero, CuentaLosDiscosDeCadaTorreYDiceElOrigen) {
    struct {
        int cuenta[4];
        int arriba[4];
        int origen;
        const char* texto;
    } casos[] = {
        {{0, 3, 0, 0},
         {0, 1, 0, 0},
         0,
         "Torre 1: 3 discos, arriba el 1; Torre 2: vacía, 0 discos; Torre 3: vacía, 0 discos. "
         "Origen: ninguno"},
        {{0, 1, 0, 1},
         {0, 2, 0, 1},
         3,
         "Torre 1: 1 disco, arriba el 2; Torre 2: vacía, 0 discos; Torre 3: 1 disco, arriba el 1. "
         "Origen: Torre 3"},
        {{0, 0, 60, 0},
         {0, 0, 1, 0},
         2,
         "Torre 1: vacía, 0 discos; Torre 2: 60 discos, arriba el 1; Torre 3: vacía, 0 discos. "
         "Origen: Torre 2"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoTablero(c.cuenta, c.arriba, c.origen), c.texto);
    }
}

TEST_F(PruebaAnuncios, UnaPartidaNuevaDiceSusDiscosYElTablero) {
    j.NuevoJuego(2);
    ASSERT_EQ(p.anuncios.size(), 1u);
    EXPECT_EQ(Ultimo(),
              "Partida nueva de 2 discos. Torre 1: 2 discos, arriba el 1; Torre 2: vacía, "
              "0 discos; Torre 3: vacía, 0 discos. Origen: ninguno");
}

// Disc sizes are said as the player counts them, 1 the smallest, whatever
// the engine numbers them.
TEST_F(PruebaAnuncios, CadaEleccionRechazoYMovimientoSeDiceUnaVez) {
    struct {
        int torre;
        const char* texto;
    } pasos[] = {
        {2, "La Torre 2 está vacía. Torre 1: 3 discos, arriba el 1; Torre 2: vacía, 0 discos; "
            "Torre 3: vacía, 0 discos. Origen: ninguno"},
        {1,
         "Elegida la Torre 1, disco 1. Torre 1: 3 discos, arriba el 1; Torre 2: vacía, 0 discos; "
         "Torre 3: vacía, 0 discos. Origen: Torre 1"},
        {1, "Movimiento no válido: es la misma torre. Torre 1: 3 discos, arriba el 1; Torre 2: "
            "vacía, 0 discos; Torre 3: vacía, 0 discos. Origen: ninguno"},
        {1, nullptr},
        {3, "Disco 1 de la Torre 1 a la Torre 3. Torre 1: 2 discos, arriba el 2; Torre 2: vacía, "
            "0 discos; Torre 3: 1 disco, arriba el 1. Origen: ninguno"},
        {1, nullptr},
        {3, "Movimiento no válido: el disco 2 no cabe sobre el 1. Torre 1: 2 discos, arriba el 2; "
            "Torre 2: vacía, 0 discos; Torre 3: 1 disco, arriba el 1. Origen: ninguno"},
    };
    for (const auto& paso : pasos) {
        const std::size_t antes = p.anuncios.size();
        j.ClickBoton(paso.torre);
        ASSERT_EQ(p.anuncios.size(), antes + 1) << "torre " << paso.torre;
        if (paso.texto) {
            EXPECT_EQ(Ultimo(), paso.texto);
        }
    }
    EXPECT_EQ(p.pitidos, 2);
}

TEST_F(PruebaAnuncios, LaVictoriaSeDiceConElUltimoMovimiento) {
    const int jugadas[][2] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    for (const auto& m : jugadas) {
        j.ClickBoton(m[0]);
        j.ClickBoton(m[1]);
    }
    EXPECT_EQ(Ultimo(),
              "Disco 1 de la Torre 1 a la Torre 3. ¡Completado en 7 movimientos! Torre 1: "
              "vacía, 0 discos; Torre 2: vacía, 0 discos; Torre 3: 3 discos, arriba el 1. "
              "Origen: ninguno");
}

// In competition the level's win is said before its score box, and the
// next level's board after it.
TEST_F(PruebaAnuncios, EnCompeticionLaVictoriaSeDiceAntesDeLaPuntuacion) {
    j.ModoCompeticion1Click();
    std::vector<std::string> alMensaje;
    p.alMostrarMensaje = [&](const std::string&) { alMensaje = p.anuncios; };
    p.anuncios.clear();
    j.ClickBoton(1);
    j.ClickBoton(2);
    j.ClickBoton(1);
    j.ClickBoton(3);
    j.ClickBoton(2);
    j.ClickBoton(3);
    ASSERT_FALSE(alMensaje.empty());
    EXPECT_NE(alMensaje.back().find("¡Completado en 3 movimientos!"), std::string::npos);
    EXPECT_EQ(Ultimo().rfind("Partida nueva de 3 discos.", 0), 0u);
}

// The clock is the fake's: each reading moves it on by `pasoTick`.
TEST_F(PruebaAnuncios, LaSolucionAutomaticaDiceElProgresoComoMuchoDosVecesPorSegundo) {
    j.NumDiscos = 8; // 255 moves
    j.Retardo = 0;
    p.pasoTick = 7; // a few readings per move: about 20 ms a move
    j.Auto1Click();
    ASSERT_GE(p.anuncios.size(), 3u);
    // The new game first, the win last, progress lines in between.
    EXPECT_EQ(p.anuncios.front().rfind("Partida nueva de 8 discos.", 0), 0u);
    EXPECT_NE(Ultimo().find("¡Completado en 255 movimientos!"), std::string::npos);
    const std::size_t progreso = p.anuncios.size() - 2;
    EXPECT_GE(progreso, 2u);
    for (std::size_t i = 1; i + 1 < p.anuncios.size(); ++i) {
        EXPECT_EQ(p.anuncios[i].rfind("Solución automática: ", 0), 0u) << p.anuncios[i];
    }
    const std::uint32_t duracion = p.ahora - j.Inicio;
    EXPECT_LE(progreso, duracion / 500 + 1) << "ms: " << duracion;
}

TEST_F(PruebaAnuncios, UnaSolucionCanceladaLoDiceConElTablero) {
    j.Retardo = 0;
    int eventos = 0;
    p.alProcesarEventos = [&] {
        if (++eventos == 2) {
            j.FormKeyPress('x');
        }
    };
    j.Auto1Click();
    EXPECT_EQ(Ultimo().rfind("Solución automática cancelada tras ", 0), 0u) << Ultimo();
    EXPECT_NE(Ultimo().find("Origen: ninguno"), std::string::npos);
}

TEST_F(PruebaAnuncios, UnJuegoNuevoDuranteLaSolucionNoLaDaPorCancelada) {
    j.Retardo = 0;
    p.alProcesarEventos = [&] {
        p.alProcesarEventos = nullptr;
        j.Nuevojuego1Click();
    };
    j.Auto1Click();
    EXPECT_EQ(Ultimo().rfind("Partida nueva de 3 discos.", 0), 0u) << Ultimo();
}

} // namespace
