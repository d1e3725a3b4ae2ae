// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of play: new game, selection, moves, clock and the status texts.
#include "juego_prueba.h"
#include "textos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST_F(PruebaJuego, ArranqueConCincoDiscosYPausa200) {
    EXPECT_EQ(j.Retardo(), 200);
    EXPECT_EQ(j.NumDiscos(), 5);
    EXPECT_FALSE(j.EnAuto());
    EXPECT_FALSE(j.Competicion());
    EXPECT_TRUE(j.TableroCreado());
    // Numeros lists a tower from the bottom up, and disc 1 is the widest, so a full starting tower
    // reads 1 to 5.
    EXPECT_EQ(Numeros(1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(j.Torres(2).Cuenta, 0);
    EXPECT_EQ(j.Torres(3).Cuenta, 0);
    EXPECT_EQ(p.Panel(PanelEstado::Discos), "5 discos, mín. en 31 Movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 0 movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "");
    EXPECT_FALSE(p.cronometroActivo);
}

TEST_F(PruebaJuego, NuevoJuegoSigueElOrdenDeSusPasos) {
    p.Limpiar();
    Nuevo(2);
    // The whole log is compared, so an added, missing or reordered call fails. The old board goes
    // before the new one is made, and the clock stops before its panel is blanked.
    const std::vector<std::string> esperado = {"destruirTablero",
                                               "crearTablero",
                                               "panel 0 2 discos, mín. en 3 Movimientos",
                                               "panel 1 Llevas 0 movimientos",
                                               "cronometro off",
                                               "panel 2 ",
                                               "redimensionar"};
    EXPECT_EQ(p.llamadas, esperado);
    // Pegs first, then discs, all on the new board.
    ASSERT_EQ(p.delTablero.size(), 5u);
    // Two discs and three pegs make the five shapes; the size is asserted first because these
    // lines index into the list. Slot 1, the bottom, gets the first disc made.
    EXPECT_TRUE(p.delTablero[0]->palo && p.delTablero[1]->palo && p.delTablero[2]->palo);
    EXPECT_EQ(j.Discos(1, 1).Forma, p.delTablero[3]);
    EXPECT_EQ(j.Discos(1, 2).Forma, p.delTablero[4]);
}

TEST_F(PruebaJuego, SesentaDiscosMuestraElMinimoExacto) {
    Nuevo(60);
    // The minimum is 2^60 - 1. It needs a 64-bit integer all the way to the text: a double has 53
    // bits of precision and would round it.
    EXPECT_EQ(p.Panel(PanelEstado::Discos), "60 discos, mín. en 1152921504606846975 Movimientos");
    EXPECT_EQ(j.Torres(1).Cuenta, 60);
}

TEST_F(PruebaJuego, NuevoJuegoConRelojEnMarchaLoParaYConservaVelocidad) {
    // In a competition with a score: the first level won, the second begun.
    j.ModoCompeticion1Click();
    Jugar(3, 500);
    ASSERT_TRUE(j.Competicion());
    const std::int64_t puntuacion = j.Puntuacion();
    ASSERT_NE(puntuacion, 0);
    // The disc is chosen at 1000 ms and put down at 3000 ms, so one move in 2 s gives 0,5 mov/s.
    // The speed is written with a comma and the time with a point.
    p.ahora = 1000;
    j.ClickBoton(1);
    p.ahora = 3000;
    j.ClickBoton(3);
    ASSERT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 0,5 mov/s");
    j.tCronoTimer();
    ASSERT_EQ(p.Panel(PanelEstado::Tiempo), "2.00s");
    EXPECT_TRUE(p.cronometroActivo);
    Nuevo(4);
    EXPECT_FALSE(p.cronometroActivo);
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 0 movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "");
    // A new game resets the move count and the time but leaves the last speed on its panel until
    // another one is written.
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 0,5 mov/s");
    // Starting a board this way keeps the mode and the score; it is the menu's new game that ends
    // the competition.
    EXPECT_TRUE(j.Competicion());
    EXPECT_EQ(j.Puntuacion(), puntuacion);
    EXPECT_EQ(j.Movimientos(), 0);
}

// Going from six discs on three towers to three on one leaves slots that held shapes of the
// destroyed board. Each slot above a tower's count must be empty or point to a live shape, or
// later code could touch a destroyed one.
TEST_F(PruebaJuego, NuevoJuegoConMenosDiscosNoDejaFormasMuertasALaVista) {
    Nuevo(6);
    Mover(1, 2);
    Mover(1, 3);
    Nuevo(3);
    EXPECT_EQ(Numeros(1), (std::vector<int>{1, 2, 3}));
    for (int t = 1; t <= 3; ++t) {
        for (int k = j.Torres(t).Cuenta + 1; k <= MaxDiscos; ++k) {
            ASSERT_TRUE(j.Discos(t, k).Forma == nullptr || j.Discos(t, k).Forma->viva);
        }
    }
    // The whole game runs on the new board without touching an old shape.
    for (auto [o, d] : {std::pair{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}}) {
        Mover(o, d);
    }
    EXPECT_EQ(Numeros(3), (std::vector<int>{1, 2, 3}));
}

// Choosing an empty tower is not treated as a wrong move: there is no beep, the clock does not
// start and the next click is still a first choice.
TEST_F(PruebaJuego, TorreVaciaComoOrigenNoCambiaNada) {
    p.Limpiar();
    j.ClickBoton(2);
    EXPECT_EQ(j.Origen(), 0);
    EXPECT_EQ(p.pitidos, 0);
    EXPECT_TRUE(p.llamadas.empty());
    EXPECT_FALSE(p.cronometroActivo);
}

TEST_F(PruebaJuego, ElOrigenSeVuelveVerdeYElDestinoLoDevuelveAGranate) {
    j.ClickBoton(1);
    EXPECT_EQ(j.Origen(), 1);
    EXPECT_EQ(j.Discos(1, 5).Forma->color, Color::DiscoElegido);
    EXPECT_EQ(Verdes(), 1);
    // The second click is the destination, so the same tower again is a refused move: it beeps,
    // turns the disc back to its usual colour and clears both ends, which makes the next click a
    // new choice.
    j.ClickBoton(1);
    EXPECT_EQ(p.pitidos, 1);
    EXPECT_EQ(j.Discos(1, 5).Forma->color, Color::Disco);
    EXPECT_EQ(j.Movimientos(), 0);
    EXPECT_EQ(j.Origen(), 0);
    EXPECT_EQ(j.Destino(), 0);
}

struct CasoJugada {
    const char* nombre;
    // These must be legal because the test expects no beep at all in a legal case, and exactly
    // one, from the move under test, in the others.
    std::vector<std::pair<int, int>> antes; // legal moves to set the board up
    int o, d;
    bool legal;
};

class Jugadas : public PruebaJuego, public ::testing::WithParamInterface<CasoJugada> {};

TEST_P(Jugadas, SoloSePoneUnDiscoSobreOtroMasAncho) {
    const CasoJugada& c = GetParam();
    Nuevo(3);
    for (auto [o, d] : c.antes) {
        Mover(o, d);
    }
    // The state is copied before the move so that a refusal can be shown to leave the count and
    // both towers as they were. In the case where both towers are the same, the two copies are
    // equal.
    const auto movs = j.Movimientos();
    const auto origen = Numeros(c.o);
    const auto destino = Numeros(c.d);
    Mover(c.o, c.d);
    if (c.legal) {
        EXPECT_EQ(p.pitidos, 0);
        EXPECT_EQ(j.Movimientos(), movs + 1);
        // The last number listed is the top disc, so the one that leaves the source must now be on
        // top of the destination.
        EXPECT_EQ(Numeros(c.d).back(), origen.back());
        EXPECT_EQ(static_cast<int>(Numeros(c.o).size()), static_cast<int>(origen.size()) - 1);
    } else {
        EXPECT_EQ(p.pitidos, 1);
        EXPECT_EQ(j.Movimientos(), movs);
        EXPECT_EQ(Numeros(c.o), origen);
        EXPECT_EQ(Numeros(c.d), destino);
    }
    // Accepted or refused, a finished attempt leaves no disc green and no source chosen.
    EXPECT_EQ(Verdes(), 0);
    EXPECT_EQ(j.Origen(), 0);
}

// Numbers grow as discs get narrower, so a move onto an occupied tower is legal when the moving
// disc has the higher number: 3 onto 2 is accepted, 1 onto 2 is refused.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Jugadas,
    ::testing::Values(CasoJugada{"ATorreVacia", {}, 1, 2, true},
                      CasoJugada{"ATorreVaciaTrasOtrasJugadas", {{1, 3}}, 1, 2, true},
                      // disc 2 on tower 2, disc 3 on tower 3: disc 3 onto disc 2 is legal
                      CasoJugada{"Disco3SobreDisco2", {{1, 3}, {1, 2}}, 3, 2, true},
                      // disc 1 (widest) onto disc 2
                      CasoJugada{"Disco1SobreDisco2", {{1, 3}, {1, 2}}, 1, 2, false},
                      CasoJugada{"AnchoSobreEstrecho", {{1, 3}}, 1, 3, false},
                      CasoJugada{"MismaTorre", {}, 1, 1, false}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(PruebaJuego, TresDiscosSeGananEnSieteMovimientosSinMensaje) {
    Nuevo(3);
    p.ahora = 100;
    const std::pair<int, int> sol[] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    for (auto [o, d] : sol) {
        // The clock is started by the first choice, so it is still off before the first pass and
        // must be running before each of the other six.
        EXPECT_TRUE(p.cronometroActivo || j.Movimientos() == 0);
        // The first disc is chosen at 600 ms and the seventh move ends at 3600 ms, which gives
        // 3.00 s and 7 / 3 = 2,3333 mov/s, with four decimals.
        p.ahora += 500;
        Mover(o, d);
    }
    EXPECT_EQ(Numeros(3), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(p.cronometroActivo);
    EXPECT_TRUE(p.mensajes.empty());
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 7 movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "3.00s");
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 2,3333 mov/s");
}

// A full tower 2 is no win: the clock, which a win would stop, keeps running.
TEST_F(PruebaJuego, TodosEnLaSegundaTorreNoEsVictoria) {
    Nuevo(2);
    Mover(1, 3);
    Mover(1, 2);
    Mover(3, 2);
    EXPECT_EQ(j.Torres(2).Cuenta, 2);
    EXPECT_TRUE(p.cronometroActivo);
}

TEST_F(PruebaJuego, TrasGanarSeSigueJugandoYVolverAGanarCuenta) {
    Nuevo(2);
    p.ahora = 0;
    j.ClickBoton(1);
    j.ClickBoton(2);
    p.ahora = 1000;
    Mover(1, 3);
    p.ahora = 2000;
    Mover(2, 3);
    ASSERT_FALSE(p.cronometroActivo);
    ASSERT_EQ(p.Panel(PanelEstado::Tiempo), "2.00s");
    // The win stopped the clock but kept the start time and the move count. The second win is
    // therefore measured from tick 0: 5 moves in 4 s, or 1,25 mov/s.
    p.ahora = 4000;
    Mover(3, 2);
    Mover(2, 3);
    EXPECT_EQ(j.Movimientos(), 5);
    EXPECT_FALSE(p.cronometroActivo);
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 5 movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "4.00s");
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 1,25 mov/s");
}

// While the count is 0, each choice of a source sets the start to the current tick, so time spent
// on refused attempts is dropped. From the first move on, the start stays fixed.
TEST_F(PruebaJuego, CadaEleccionAntesDelPrimerMovimientoReiniciaElReloj) {
    p.ahora = 500;
    j.ClickBoton(1);
    EXPECT_EQ(j.Inicio(), 500u);
    EXPECT_TRUE(p.cronometroActivo);
    j.ClickBoton(1); // same tower: beep, clock keeps running
    EXPECT_TRUE(p.cronometroActivo);
    p.ahora = 2600;
    j.tCronoTimer();
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 0 movimientos");
    // With 2100 ms elapsed and no move made, the speed is a plain 0 and is still written.
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 0 mov/s");
    j.ClickBoton(1);
    EXPECT_EQ(j.Inicio(), 2600u);
    j.ClickBoton(2);
    p.ahora = 9000;
    j.ClickBoton(2);
    EXPECT_EQ(j.Inicio(), 2600u); // a move was made: the clock is not restarted
}

// Choice and move fall on the same tick, so the elapsed time is 0 and there is nothing to divide
// by; the panel keeps its old text. One millisecond later, two moves give 2 / 0.001 = 2000 mov/s.
TEST_F(PruebaJuego, SinTiempoTranscurridoNoSeEscribeVelocidad) {
    p.Panel(PanelEstado::Velocidad) = "anterior";
    p.ahora = 700;
    Mover(1, 2);
    EXPECT_EQ(j.Movimientos(), 1);
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "anterior");
    p.ahora = 701;
    Mover(1, 3);
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 2000 mov/s");
}

struct CasoReloj {
    std::uint32_t ms;
    const char* tiempo;
    // The clock's tick writes the speed once more than 1000 ms have passed: 1000 does not count,
    // 1001 does. A move has no such threshold and writes it from the first elapsed millisecond.
    bool escribeVelocidad;
};

class Reloj : public PruebaJuego, public ::testing::WithParamInterface<CasoReloj> {};

TEST_P(Reloj, ElTicDelRelojEscribeTiempoYVelocidadTrasUnSegundo) {
    const CasoReloj& c = GetParam();
    // Starting at tick 10 instead of 0 makes the test depend on the difference between ticks, not
    // on the current tick alone.
    p.ahora = 10;
    j.ClickBoton(1);
    j.ClickBoton(2);
    // The marker text is set after the move, so if it has changed by the end, the clock's tick
    // changed it.
    p.Panel(PanelEstado::Velocidad) = "anterior";
    p.ahora = 10 + c.ms;
    j.tCronoTimer();
    EXPECT_EQ(p.Panel(PanelEstado::Movimientos), "Llevas 1 movimientos");
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), c.tiempo);
    if (c.escribeVelocidad) {
        EXPECT_NE(p.Panel(PanelEstado::Velocidad), "anterior");
    } else {
        EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "anterior");
    }
}

// Hundredths are cut off, not rounded: 999 ms reads 0.99 and 12345 ms reads 12.34.
INSTANTIATE_TEST_SUITE_P(Tabla, Reloj,
                         ::testing::Values(CasoReloj{999, "0.99s", false},
                                           CasoReloj{1000, "1.00s", false},
                                           CasoReloj{1001, "1.00s", true},
                                           CasoReloj{5030, "5.03s", true},
                                           CasoReloj{12345, "12.34s", true}));

// The clock advances 1 ms at each reading, which shows both the number and the order of the
// readings. The speed comes out as 1 / 1.001 = 0,999. Sharing the first reading would leave
// exactly 1000 ms, too little for any speed to be written.
TEST_F(PruebaJuego, ElRelojLeeElTicUnaVezParaElTiempoYOtraParaLaVelocidad) {
    p.ahora = 0;
    j.ClickBoton(1);
    j.ClickBoton(2);
    p.ahora = 1000;
    p.pasoTick = 1;
    j.tCronoTimer(); // time from 1000 ms, speed from 1001 ms
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "1.00s");
    EXPECT_EQ(p.Panel(PanelEstado::Velocidad), "Velocidad: 0,999 mov/s");
}

// The subtraction is done in 32 unsigned bits, where 0x00000F00 - 0xFFFFFF00 wraps to 0x1000 =
// 4096 ms. Signed or wider arithmetic would give a negative time here.
TEST_F(PruebaJuego, ElRelojCubreUnaVueltaDelContador) {
    p.ahora = 0xFFFFFF00u;
    j.ClickBoton(1);
    p.ahora = 0x00000F00u; // wrapped: 4096 ms later
    j.tCronoTimer();
    EXPECT_EQ(p.Panel(PanelEstado::Tiempo), "4.09s");
}

// The first move of the solution of five discs, 1 to 3, read 5 ms after the
// solution's start.
TEST_F(PruebaJuego, MoverDiscoEnAutoSigueElOrdenDeLaAnimacion) {
    p.ahora = 0;
    // The notice comes after the new board is laid out and before the clock starts, so clearing
    // the log here leaves just the solution's own calls, and the 5 ms step begins with the reading
    // of the start.
    p.alAvisar = [&] {
        p.Limpiar();
        p.pasoTick = 5;
    };
    // Events run after the second move, so the solution is cancelled there, well after the single
    // move this test looks at.
    p.alProcesarEventos = [&] { j.FormKeyPress('x'); };
    j.Auto1Click();
    const auto primera = std::find(p.llamadas.begin(), p.llamadas.end(), "colorear d5 verde");
    ASSERT_NE(primera, p.llamadas.end());
    // On the 800 x 400 board peg 3 is centred at 665 and disc 5 is 51 wide, so its left is 665 -
    // 25 = 640; the bottom slot is at 64 * 5 + 8 = 328. The disc is hidden while it changes place,
    // and one move in 5 ms gives 200 mov/s.
    const std::vector<std::string> esperado = {"colorear d5 verde",
                                               "repintar",
                                               "pausa 200",
                                               "ocultar d5",
                                               "situar d5 640,328",
                                               "mostrar d5",
                                               "repintar",
                                               "pausa 200",
                                               "colorear d5 granate",
                                               "panel 1 Llevas 1 movimientos",
                                               "panel 3 Velocidad: 200 mov/s"};
    // The log must be long enough before it is sliced, or the range built below would run past its
    // end.
    ASSERT_GE(p.llamadas.end() - primera, static_cast<std::ptrdiff_t>(esperado.size()));
    EXPECT_EQ(
        std::vector<std::string>(primera, primera + static_cast<std::ptrdiff_t>(esperado.size())),
        esperado);
}

TEST_F(PruebaJuego, MoverDiscoSinAutoNoPintaNiEspera) {
    p.Limpiar();
    j.MoverDisco(1, 2);
    EXPECT_EQ(std::count(p.llamadas.begin(), p.llamadas.end(), "repintar"), 0);
    // The first call is already the hiding of the disc: a move by hand has no colouring or pause
    // ahead of it.
    EXPECT_EQ(p.llamadas.front(), "ocultar d5");
}

// MoverDisco is called directly here, past the click handling that refuses an empty source, so it
// has to cope with one itself.
TEST_F(PruebaJuego, MoverDiscoDesdeUnaTorreVaciaNoHaceNada) {
    p.Limpiar();
    j.MoverDisco(2, 3);
    EXPECT_TRUE(p.llamadas.empty());
    EXPECT_EQ(j.Torres(3).Cuenta, 0);
    EXPECT_EQ(j.Movimientos(), 0);
}

// The nine digits map to towers by column, as (n - 1) mod 3 + 1: 1, 4 and 7 give tower 1. Zero and
// the keys that are not digits choose nothing.
TEST_F(PruebaJuego, LasTeclasDeCadaColumnaEligenSuTorre) {
    struct {
        char tecla;
        int torre; // 0: ignored
    } casos[] = {{'1', 1}, {'4', 1}, {'7', 1}, {'2', 2}, {'5', 2}, {'8', 2},  {'3', 3},
                 {'6', 3}, {'9', 3}, {'0', 0}, {'a', 0}, {' ', 0}, {'\r', 0}, {27, 0}};
    for (const auto& c : casos) {
        // One disc on every tower, so that each is a possible source.
        Nuevo(3);
        Mover(1, 3);
        Mover(1, 2);
        ASSERT_EQ(Numeros(1).size() + Numeros(2).size() + Numeros(3).size(), 3u);
        ASSERT_EQ(j.Origen(), 0);
        j.FormKeyPress(c.tecla);
        // The key is printed as a number because some of them, such as carriage return and 27,
        // have no visible character.
        EXPECT_EQ(j.Origen(), c.torre) << "tecla " << int(c.tecla);
    }
}

TEST_F(PruebaJuego, DuranteLaSolucionCualquierTeclaCancelaYNoEligeTorre) {
    bool cancelada = false;
    int origen = -1;
    bool pulsada = false;
    p.alProcesarEventos = [&] {
        // Events run again while the cancelled solution unwinds; the guard keeps the values seen
        // just after the first key press.
        if (pulsada) {
            return;
        }
        pulsada = true;
        // By the first events, after two moves, tower 2 holds a disc, and in a normal game this
        // key would choose it. The source staying 0 is thus due to the running solution, not to an
        // empty tower.
        j.FormKeyPress('5');
        cancelada = j.CancelarAuto();
        origen = j.Origen();
    };
    Resolver(5);
    EXPECT_TRUE(cancelada);
    EXPECT_EQ(origen, 0);
    EXPECT_EQ(j.Origen(), 0);
}

// The menu's new game takes the current count, here 4, and ends the competition.
TEST_F(PruebaJuego, NuevoJuegoDelMenuTerminaLaCompeticion) {
    j.ModoCompeticion1Click();
    Nuevo(4);
    j.Nuevojuego1Click();
    EXPECT_FALSE(j.Competicion());
    EXPECT_EQ(j.NumDiscos(), 4);
}

// The configuration dialog's acceptance, from a competition game so that a
// new game shows (competition off, a fresh board with the count typed).
struct CasoConfiguracion {
    const char* discos;
    const char* velocidad;
    std::vector<std::string> mensajes;
    // It holds a value whenever the speed was accepted, even one equal to the pause in use: speed
    // 600 gives 200, the starting pause.
    std::optional<int> retardo; // what Retardo holds afterwards, if it changed
    // It stays empty when no new game was begun, which includes a valid count refused because of
    // the speed next to it.
    std::optional<int> discosNuevos;
};

const std::string NoSonNumeros = "Introduzca el números correctos";
const std::string MalDiscos = "El número de discos debe estar entre 2 y 60";
const std::string MalVelocidad = "La velocidad debe estar entre 0 y 1000";

class Configurar : public PruebaJuego, public ::testing::WithParamInterface<CasoConfiguracion> {};

TEST_P(Configurar, MensajesEnOrdenYLoGuardado) {
    const CasoConfiguracion& c = GetParam();
    // The mode starts with 2 discs, and one move is made, so an untouched game can be told from a
    // new one by its count, its moves and the mode.
    j.ModoCompeticion1Click();
    Mover(1, 2);
    const std::uint64_t partida = j.Partida();
    p.Limpiar();

    const Configuracion hecho = j.AceptarConfiguracion(c.discos, c.velocidad);

    EXPECT_EQ(hecho.mensajes, c.mensajes);
    EXPECT_TRUE(p.mensajes.empty()); // the dialog shows them, not the engine
    EXPECT_EQ(hecho.retardo, c.retardo);
    // Where no pause is expected, the starting value of 200 must still be in force.
    EXPECT_EQ(j.Retardo(), c.retardo.value_or(200));
    EXPECT_EQ(hecho.discos, c.discosNuevos);
    if (c.discosNuevos) {
        EXPECT_EQ(j.NumDiscos(), *c.discosNuevos);
        // Exactly one new game may start; the counter would show a second one laid out on the way.
        EXPECT_EQ(j.Partida(), partida + 1);
        EXPECT_EQ(j.Torres(1).Cuenta, *c.discosNuevos);
        EXPECT_EQ(j.Movimientos(), 0);
        EXPECT_FALSE(j.Competicion());
    } else {
        // A refusal may change the pause, but it makes no call that touches the board, the panels
        // or the clock.
        EXPECT_TRUE(p.llamadas.empty());
        EXPECT_EQ(j.NumDiscos(), 2);
        EXPECT_EQ(j.Movimientos(), 1);
        EXPECT_TRUE(j.Competicion());
    }
}

// The division drops the remainder, so 999 gives 0 and 601 gives 199. A dollar sign marks a
// hexadecimal number, $A being 10. A leading space is accepted and a trailing one is not, while -1
// is read as a number and refused for its range.
INSTANTIATE_TEST_SUITE_P(Casos, Configurar,
                         ::testing::Values(
                             // Accepted: the pause is (1000 - v) div 2.
                             CasoConfiguracion{"3", "1000", {}, 0, 3},
                             CasoConfiguracion{"2", "600", {}, 200, 2},
                             CasoConfiguracion{"60", "0", {}, 500, 60},
                             CasoConfiguracion{"$A", "999", {}, 0, 10},
                             CasoConfiguracion{" 7", "601", {}, 199, 7},
                             // A refused disc count still stores a valid speed at once.
                             CasoConfiguracion{"1", "600", {MalDiscos}, 200, {}},
                             CasoConfiguracion{"61", "999", {MalDiscos}, 0, {}},
                             CasoConfiguracion{"5", "1001", {MalVelocidad}, {}, {}},
                             CasoConfiguracion{"5", "-1", {MalVelocidad}, {}, {}},
                             // Both wrong: two messages, the disc count's first.
                             CasoConfiguracion{"0", "-1", {MalDiscos, MalVelocidad}, {}, {}},
                             // Not numbers: one message and nothing else, whatever the other says.
                             CasoConfiguracion{"5", "abc", {NoSonNumeros}, {}, {}},
                             CasoConfiguracion{"abc", "1001", {NoSonNumeros}, {}, {}},
                             CasoConfiguracion{"7 ", "600", {NoSonNumeros}, {}, {}},
                             CasoConfiguracion{"", "600", {NoSonNumeros}, {}, {}},
                             CasoConfiguracion{"5", "", {NoSonNumeros}, {}, {}}));

// The towers hold MaxDiscos slots: no game of another size may begin.
TEST_F(PruebaJuego, NuevoJuegoFueraDeLimitesSeDetiene) {
    for (const int n : {MinDiscos - 1, MaxDiscos + 1}) {
        // The death test runs the call in a child process, so its abort does not end the test run
        // and both limits get tried. The text it leaves on the error output must contain the given
        // name.
        EXPECT_DEATH(j.NuevoJuego(n), "NuevoJuego") << n;
    }
}

} // namespace
