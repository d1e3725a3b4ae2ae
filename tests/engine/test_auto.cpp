// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic solution and competition mode.
#include "geometria.h"
#include "juego_prueba.h"
#include "textos.h"

#include <gtest/gtest.h>

namespace {

// The same game, named for what these tests look at.
using PruebaAuto = PruebaJuego;

// Two discs take 2^2 - 1 = 3 moves, with the narrow disc going to tower 2 first because the count
// is even. With three discs, as in the next test, it starts towards tower 3.
TEST_F(PruebaAuto, DosDiscos) {
    Resolver(2);
    EXPECT_EQ(p.jugadas, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(j.Torres(3).Cuenta, 2);
    EXPECT_FALSE(p.cronometroActivo); // the win stopped the clock
}

TEST_F(PruebaAuto, TresDiscos) {
    Resolver(3);
    EXPECT_EQ(p.jugadas, (std::vector<std::pair<int, int>>{
                             {1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}}));
}

TEST_F(PruebaAuto, DiezDiscosSiguenLaSolucionOptimaYEventosTrasCadaJugadaPar) {
    Resolver(10);
    ASSERT_EQ(p.jugadas.size(), 1023u);
    EXPECT_EQ(p.jugadas, Formula(10));
    // Formula is the yardstick for the line above, so it is checked in turn against the seven
    // moves written out by hand.
    EXPECT_EQ(Formula(3), (std::vector<std::pair<int, int>>{
                              {1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}}));
    std::vector<std::size_t> pares;
    // The expected counts run 2, 4, ... 1022, which makes 511 entries. The last move, number 1023,
    // is odd and adds none.
    for (std::size_t k = 2; k < 1023; k += 2) {
        pares.push_back(k);
    }
    EXPECT_EQ(p.eventosTras, pares);
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 1023 movimientos");
    EXPECT_FALSE(j.EnAuto());
    EXPECT_TRUE(p.botonesConectados);
}

TEST_F(PruebaAuto, OrdenDeLosPasos) {
    p.ahora = 4242;
    // The flag is sampled inside the notice because the buttons are connected again once the
    // solution ends; a check after Auto1Click could not tell the two moments apart.
    bool botonesDuranteElAviso = false;
    p.alAvisar = [&] { botonesDuranteElAviso = p.botonesConectados; };
    j.PonerNumDiscos(2);
    Mover(1, 2); // a game under way: the solution starts a fresh one
    // The hand move has already started the clock, and pos finds the first match in the log, so
    // the earlier calls must go before the order is measured.
    p.Limpiar();
    j.Auto1Click();
    const auto& l = p.llamadas;
    // A call that was not logged gives l.size(), which is above every real index, so it fails as
    // the left side of a comparison.
    const auto pos = [&](const std::string& s) {
        return std::find(l.begin(), l.end(), s) - l.begin();
    };
    EXPECT_LT(pos("crearTablero"), pos("aviso"));
    EXPECT_LT(pos("aviso"), pos("cronometro on"));
    EXPECT_LT(pos("cronometro on"), pos("botones off"));
    EXPECT_LT(pos("botones off"), pos("colorear d2 verde"));
    EXPECT_EQ(l.back(), "botones on");
    EXPECT_TRUE(botonesDuranteElAviso);
    EXPECT_EQ(j.Inicio(), 4242u);
}

TEST_F(PruebaAuto, PausaCeroNoEsperaPeroSigueProcesandoEventos) {
    j.PonerRetardo(0);
    Resolver(4);
    // Four discs take 15 moves and each move pauses twice, once with the disc lifted out in green
    // and once after it lands: 30 calls, made even when the pause is 0.
    EXPECT_EQ(std::count(p.llamadas.begin(), p.llamadas.end(), "pausa 0"), 30);
    EXPECT_EQ(p.eventosTras, (std::vector<std::size_t>{2, 4, 6, 8, 10, 12, 14}));
}

// The key stops further moves but is no new game: the count, the discs and the running clock stay
// as the sixth move left them, and the player can carry on.
TEST_F(PruebaAuto, CancelarDejaLosDiscosDondeEstanYElRelojEnMarcha) {
    p.alProcesarEventos = [&] {
        if (j.Movimientos() == 6) {
            j.FormKeyPress('x');
        }
    };
    Resolver(5);
    EXPECT_EQ(p.jugadas.size(), 6u);
    EXPECT_EQ(j.Movimientos(), 6);
    EXPECT_TRUE(p.cronometroActivo);
    EXPECT_FALSE(j.EnAuto());
    EXPECT_TRUE(p.botonesConectados);
    EXPECT_EQ(j.Torres(1).Cuenta + j.Torres(2).Cuenta + j.Torres(3).Cuenta, 5);
    // Events still run once at every pending level while it unwinds.
    EXPECT_GT(p.eventosTras.size(), 3u);
    // The player goes on by hand from there.
    j.ClickBoton(3);
    // After six of the 31 moves tower 3 holds two discs, so it can be a source. That the click is
    // accepted also shows the solution has let go of the game.
    EXPECT_EQ(j.Origen(), 3);
}

// Each round replaces the board from inside the old solution's event handling. The old recursion
// still has pending levels when control returns to it, and it must not play one of its moves on
// the new board.
TEST_F(PruebaAuto, UnJuegoNuevoDesdeLosEventosDetieneLaSolucionVieja) {
    for (int disparador : {1, 2, 3}) {
        SCOPED_TRACE(disparador);
        p.jugadas.clear();
        p.alProcesarEventos = [&] {
            if (j.Movimientos() == 4) {
                p.alProcesarEventos = nullptr;
                if (disparador == 1) {
                    j.Nuevojuego1Click();
                } else if (disparador == 2) {
                    j.ModoCompeticion1Click();
                } else {
                    j.PonerNumDiscos(3); // another "Auto", solved to the end inside the first
                    j.Auto1Click();
                }
            }
        };
        Resolver(6);
        // The recorded moves run on across new games until the test clears them: four of the old
        // solution, plus seven in the third round, where the nested solution of three discs
        // finishes.
        const std::size_t esperado = disparador == 3 ? 4 + 7 : 4;
        EXPECT_EQ(p.jugadas.size(), esperado);
        EXPECT_FALSE(j.EnAuto());
        EXPECT_TRUE(p.botonesConectados);
        int suma = 0;
        for (int t = 1; t <= 3; ++t) {
            suma += j.Torres(t).Cuenta;
            for (int k = 2; k <= j.Torres(t).Cuenta; ++k) {
                // Disc 1 is the widest and slot 1 is the bottom one, so the numbers must rise
                // going up a tower.
                EXPECT_LT(j.Discos(t, k - 1).Numero, j.Discos(t, k).Numero);
            }
        }
        // The rounds end with different boards: 6 discs kept by the menu's new game, 2 at the
        // start of the competition and 3 solved by the nested solution.
        EXPECT_EQ(suma, j.NumDiscos());
        j.Nuevojuego1Click(); // the competition of the second round ends
    }
}

TEST_F(PruebaAuto, TerminarElProgramaDetieneUnaSolucionLarga) {
    p.alProcesarEventos = [&] {
        if (j.Movimientos() == 100) {
            j.Terminar();
        }
    };
    Resolver(60);
    EXPECT_EQ(j.Movimientos(), 100);
    // Events ran after moves 2, 4, ... 100 and not once more. Ending the program skips the events
    // that a cancelled solution still processes while it unwinds.
    EXPECT_EQ(p.eventosTras.size(), 50u);
    // No solution starts once the program is ending.
    j.Auto1Click();
    // The count falls from 100 to 0 because the request still lays out a fresh game; it just plays
    // no move on it.
    EXPECT_EQ(j.Movimientos(), 0);
    EXPECT_FALSE(j.EnAuto());
}

// The key arrives while the notice is showing, before the first move, and all seven moves are
// still played.
TEST_F(PruebaAuto, UnaTeclaEnElAvisoNoCancela) {
    p.alAvisar = [&] { j.FormKeyPress(27); };
    Resolver(3);
    EXPECT_EQ(p.jugadas.size(), 7u);
}

// ---- competition mode ----

struct CasoNivel {
    const char* nombre;
    int discos;
    // Each detour costs two moves, so the surplus over the minimum has to be even: 23 moves for
    // two discs are 3 + 20.
    int movimientos; // surplus moves are made by going 1->2->1 with the top disc
    std::uint32_t ms;
    std::int64_t puntos;
};

class Niveles : public PruebaJuego, public ::testing::WithParamInterface<CasoNivel> {};

TEST_P(Niveles, PuntuacionDelNivel) {
    const CasoNivel& c = GetParam();
    j.ModoCompeticion1Click();
    // Earlier levels are won in the minimum number of moves to reach the one under test. The mode
    // ends after six discs, so a row must not ask for more.
    while (j.NumDiscos() < c.discos) {
        Jugar(static_cast<int>(MinimoMovimientos(j.NumDiscos())), 0);
    }
    // The score adds up over the levels, so the level's own points are the difference.
    const std::int64_t antes = j.Puntuacion();
    Jugar(c.movimientos, c.ms);
    EXPECT_EQ(j.Puntuacion() - antes, c.puntos);
}

// The rows fit 100 points per move per second, less 10 per surplus move. Nine moves in 5 s with
// three discs: 180 - 20 = 160. For 23 moves in 600 s: 3.83 - 200, kept as -196. With no time
// elapsed the speed part is 0, so 7 moves give just the penalty of four surplus moves, -40.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Niveles,
    ::testing::Values(CasoNivel{"Nivel2En3MovimientosY1500ms", 2, 3, 1500, 200},
                      CasoNivel{"Nivel3En9MovimientosY5000ms", 3, 9, 5000, 160},
                      CasoNivel{"LentoYConSobrantesRestaPuntos", 2, 23, 600000, -196},
                      CasoNivel{"SinTiempoSoloPenalizacion", 2, 7, 0, -40},
                      CasoNivel{"Nivel6Perfecto", 6, 63, 31500, 200}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(Niveles, ElMensajeDelNivelLetraALetra) {
    j.ModoCompeticion1Click();
    // 5 moves in 2.5 s are worth 200, less 20 for the surplus, which gives the 180 in the message.
    Jugar(5, 2500); // 2 surplus moves, 2 moves per second
    ASSERT_EQ(p.mensajes.size(), 1u);
    EXPECT_EQ(p.mensajes[0], "Completado en: 2.50s\n y 5 movimientos.\n\nTu puntuación hasta el\n"
                             "momento es de: 180");
    EXPECT_EQ(j.NumDiscos(), 3);
    EXPECT_EQ(p.Panel(PanelEstado::Discos), "3 discos, mín. en 7 Movimientos");
    // The next level is already laid out when the winning move returns, but its clock waits for
    // the first choice of a disc.
    EXPECT_FALSE(p.cronometroActivo);
    EXPECT_EQ(j.Movimientos(), 0);
}

TEST_F(Niveles, LaPuntuacionPuedeSerNegativa) {
    j.ModoCompeticion1Click();
    Jugar(23, 600000);
    EXPECT_LT(j.Puntuacion(), 0);
    EXPECT_NE(p.mensajes.back().find("momento es de: -"), std::string::npos);
}

TEST_F(Niveles, TrasElSextoNivelTerminaElModoYNoEmpiezaOtroJuego) {
    j.ModoCompeticion1Click();
    for (int n = 2; n <= 6; ++n) {
        ASSERT_EQ(j.NumDiscos(), n);
        ASSERT_TRUE(j.Competicion());
        Jugar(static_cast<int>(MinimoMovimientos(n)), 1000);
    }
    EXPECT_EQ(p.mensajes.size(), 5u);
    EXPECT_FALSE(j.Competicion());
    EXPECT_EQ(j.NumDiscos(), 6);
    EXPECT_EQ(j.Torres(3).Cuenta, 6); // the solved board stays
    const std::int64_t final = j.Puntuacion();
    // Taking the top disc off tower 3 and putting it back completes the tower again. Outside the
    // mode, that win adds no points and shows no message.
    j.ClickBoton(3);
    j.ClickBoton(2);
    j.ClickBoton(2);
    j.ClickBoton(3);
    EXPECT_EQ(j.Puntuacion(), final);
    EXPECT_EQ(p.mensajes.size(), 5u);
}

TEST_F(Niveles, NuevoJuegoTerminaElModoEnElNivelActual) {
    j.ModoCompeticion1Click();
    Jugar(3, 1000);
    Jugar(7, 1000);
    ASSERT_EQ(j.NumDiscos(), 4);
    j.Nuevojuego1Click();
    EXPECT_FALSE(j.Competicion());
    EXPECT_EQ(j.NumDiscos(), 4);
    Jugar(15, 1000);
    // The two messages belong to the levels of 2 and 3 discs. Winning the board of 4 after the
    // mode has ended adds no third one.
    EXPECT_EQ(p.mensajes.size(), 2u);
}

// The solution's third move wins the level, and that win lays out the next board before the
// solution has returned. It must then stop, leaving the three new discs untouched on tower 1.
TEST_F(Niveles, AutoResuelveElNivelLoPuntuaYSeDetieneEnElSiguiente) {
    j.ModoCompeticion1Click();
    j.Auto1Click();
    EXPECT_EQ(p.jugadas.size(), 3u);
    EXPECT_EQ(p.mensajes.size(), 1u);
    EXPECT_TRUE(j.Competicion());
    EXPECT_EQ(j.NumDiscos(), 3);
    EXPECT_EQ(j.Torres(1).Cuenta, 3);
    EXPECT_EQ(j.Movimientos(), 0);
    EXPECT_FALSE(j.EnAuto());
    EXPECT_TRUE(p.botonesConectados);
}

} // namespace
