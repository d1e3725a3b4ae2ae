// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: a short line after every choice, refusal,
// move, new game and win, the whole board on request, and during the
// automatic solution a line every few seconds.
#include "juego_prueba.h"
#include "textos.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

// A new 3-disc game whose own announcement is already forgotten.
class PruebaAnuncios : public PruebaJuego {
  protected:
    void SetUp() override {
        PruebaJuego::SetUp();
        Nuevo(3);
        p.anuncios.clear();
        p.estados.clear();
    }
    const std::string& Ultimo() const { return p.anuncios.back(); }
};

// Screen readers read aloud as a word every sign but the comma and the full
// stop: a line holds only words of letters and digits.
bool SoloComasYPuntos(const std::string& texto) {
    static const char* const letras[] = {"á", "é", "í", "ó", "ú", "ü", "ñ",
                                         "Á", "É", "Í", "Ó", "Ú", "Ñ"};
    for (std::size_t i = 0; i < texto.size();) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            if (!std::isalnum(c) && c != ' ' && c != ',' && c != '.') {
                return false;
            }
            ++i;
            continue;
        }
        bool letra = false;
        for (const char* l : letras) {
            if (texto.compare(i, std::char_traits<char>::length(l), l) == 0) {
                i += std::char_traits<char>::length(l);
                letra = true;
                break;
            }
        }
        if (!letra) {
            return false;
        }
    }
    return true;
}

std::size_t Palabras(const std::string& texto) {
    std::istringstream en(texto);
    std::size_t n = 0;
    for (std::string palabra; en >> palabra;) {
        ++n;
    }
    return n;
}

TEST(TextosDelLector, TorresTableroYProgreso) {
    const int arriba[4] = {0, 2, 0, 1};
    const int cuenta[4] = {0, 2, 0, 1};
    const int sesenta[4] = {0, 0, 60, 0};
    const int cimaSesenta[4] = {0, 0, 1, 0};
    const struct {
        std::string texto;
        const char* esperado;
    } casos[] = {
        {TextoArriba(arriba), "Arriba 2, vacía, 1."},
        {TextoEstado(3, arriba, 0), "3 discos. Arriba 2, vacía, 1."},
        {TextoEstado(3, arriba, 3), "3 discos. Arriba 2, vacía, 1. Elegida la Torre 3."},
        {TextoTablero(cuenta, arriba, 0, 1),
         "Torre 1, 2 discos, arriba el 2. Torre 2 vacía. Torre 3, 1 disco, arriba el 1. Llevas 1 "
         "movimiento."},
        {TextoTablero(sesenta, cimaSesenta, 2, 5),
         "Torre 1 vacía. Torre 2, 60 discos, arriba el 1. Torre 3 vacía. Elegida la Torre 2. "
         "Llevas 5 movimientos."},
        {TextoProgresoAuto(10, 63), "Movimiento 10 de 63."},
        {TextoProgresoAuto(500, 511), "Movimiento 500 de 511."},
        {TextoProgresoAuto(512, 1023), "Solución al 50 por ciento."},
        {TextoProgresoAuto(1, MinimoMovimientos(60)), "Solución al 0 por ciento."},
        {TextoProgresoAuto(MinimoMovimientos(60) / 4, MinimoMovimientos(60)),
         "Solución al 25 por ciento."},
        {TextoAutoCancelada(1), "Solución cancelada tras 1 movimiento."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.texto, c.esperado);
    }
}

TEST_F(PruebaAnuncios, UnaPartidaNuevaDiceSusDiscos) {
    j.NuevoJuego(2);
    ASSERT_EQ(p.anuncios.size(), 1u);
    EXPECT_EQ(Ultimo(), "Partida nueva de 2 discos en la Torre 1.");
    EXPECT_EQ(p.estados.back(), "2 discos. Arriba 1, vacía, vacía.");
}

// Disc sizes are said as the player counts them, 1 the smallest, whatever
// the engine numbers them.
TEST_F(PruebaAnuncios, CadaTeclaDeTorreDiceUnaLinea) {
    const struct {
        int torre;
        const char* texto;
    } pasos[] = {
        {2, "La Torre 2 está vacía."},
        {1, "Elegida la Torre 1, disco 1."},
        {1, "No válido, es la misma torre."},
        {1, "Elegida la Torre 1, disco 1."},
        {3, "Disco 1 a la Torre 3. Arriba 2, vacía, 1."},
        {1, "Elegida la Torre 1, disco 2."},
        {3, "No válido, el disco 2 no cabe sobre el 1."},
        {1, "Elegida la Torre 1, disco 2."},
        {2, "Disco 2 a la Torre 2. Arriba 3, 2, 1."},
    };
    for (const auto& paso : pasos) {
        const std::size_t antes = p.anuncios.size();
        j.ClickBoton(paso.torre);
        ASSERT_EQ(p.anuncios.size(), antes + 1) << "torre " << paso.torre;
        EXPECT_EQ(Ultimo(), paso.texto);
    }
    EXPECT_EQ(p.pitidos, 2);
}

// The board's line is taken when each line is said; a move spends the
// source, even though the choice is cleared only after the move.
TEST_F(PruebaAnuncios, ElTableroSeNombraComoQueda) {
    j.ClickBoton(1);
    EXPECT_EQ(p.estados.back(), "3 discos. Arriba 1, vacía, vacía. Elegida la Torre 1.");
    j.ClickBoton(3);
    EXPECT_EQ(p.estados.back(), "3 discos. Arriba 2, vacía, 1.");
    EXPECT_EQ(j.EstadoTablero(), p.estados.back());
    j.ClickBoton(1);
    j.ClickBoton(3);
    EXPECT_EQ(p.estados.back(), "3 discos. Arriba 2, vacía, 1.");
}

TEST_F(PruebaAnuncios, LaVictoriaSeDiceConElUltimoMovimiento) {
    const int jugadas[][2] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    for (const auto& m : jugadas) {
        Mover(m[0], m[1]);
    }
    EXPECT_EQ(Ultimo(), "Disco 1 a la Torre 3. Completado en 7 movimientos.");
}

// The zero key changes nothing on the board; only the screen reader hears
// the whole of it, the chosen source and the moves included.
TEST_F(PruebaAnuncios, ElCeroDiceTodoElTableroSinTocarlo) {
    Mover(1, 3);
    j.ClickBoton(1);
    p.Limpiar();
    const std::size_t antes = p.anuncios.size();
    j.FormKeyPress('0');
    ASSERT_EQ(p.anuncios.size(), antes + 1);
    EXPECT_EQ(Ultimo(), "Torre 1, 2 discos, arriba el 2. Torre 2 vacía. Torre 3, 1 disco, arriba "
                        "el 1. Elegida la Torre 1. Llevas 1 movimiento.");
    EXPECT_TRUE(p.llamadas.empty());
    EXPECT_EQ(j.Origen(), 1);
    EXPECT_EQ(j.Movimientos(), 1);
}

// Every line a game can say, heard as written: no sign read aloud as a
// word, and after a key no more than a dozen words.
TEST_F(PruebaAnuncios, CadaLineaEsCortaYSinSignos) {
    j.ModoCompeticion1Click(); // 2 discs
    j.ClickBoton(2);           // an empty tower
    Mover(1, 1);               // the same tower
    Mover(1, 2);
    Mover(1, 3);
    Mover(3, 2); // the wider disc onto the narrower one
    Mover(2, 3); // the level's win, and the next level
    j.FormKeyPress('0');
    const std::size_t porTecla = p.anuncios.size();
    j.PonerRetardo(0);
    int pases = 0;
    p.pasoTick = 300;
    p.alProcesarEventos = [&] {
        if (++pases == 12) {
            j.FormKeyPress('x');
        }
    };
    Resolver(6);
    ASSERT_GT(p.anuncios.size(), porTecla + 1);
    for (std::size_t i = 0; i < p.anuncios.size(); ++i) {
        const std::string& texto = p.anuncios[i];
        EXPECT_TRUE(SoloComasYPuntos(texto)) << texto;
        const bool tablero = texto.rfind("Torre 1", 0) == 0;
        if (!tablero) {
            EXPECT_LE(Palabras(texto), 12u) << texto;
        }
    }
    EXPECT_EQ(Ultimo().rfind("Solución cancelada tras ", 0), 0u) << Ultimo();
}

// In competition the level's win is said before its score box, and the
// next level's board after it.
TEST_F(PruebaAnuncios, EnCompeticionLaVictoriaSeDiceAntesDeLaPuntuacion) {
    j.ModoCompeticion1Click();
    std::vector<std::string> alMensaje;
    p.alMostrarMensaje = [&](const std::string&) { alMensaje = p.anuncios; };
    p.anuncios.clear();
    Mover(1, 2);
    Mover(1, 3);
    Mover(2, 3);
    ASSERT_FALSE(alMensaje.empty());
    EXPECT_EQ(alMensaje.back(), "Disco 1 a la Torre 3. Completado en 3 movimientos.");
    EXPECT_EQ(Ultimo(), "Partida nueva de 3 discos en la Torre 1.");
}

// The fake's clock moves on by `pasoTick` at every reading, one a move: 100
// ms a move gives a line every 40 moves, 4 s of the game's clock.
TEST_F(PruebaAnuncios, LaSolucionDiceDondeVaCadaCuatroSegundos) {
    j.PonerRetardo(0);
    p.pasoTick = 100;
    Resolver(8); // 255 moves
    // The notice says what follows: no new game is said before it.
    ASSERT_GE(p.anuncios.size(), 2u);
    const std::regex linea("Movimiento (\\d+) de 255\\.");
    std::vector<int> hechos;
    for (std::size_t i = 0; i + 1 < p.anuncios.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(p.anuncios[i], m, linea)) << p.anuncios[i];
        hechos.push_back(std::stoi(m[1]));
    }
    EXPECT_EQ(hechos, (std::vector<int>{40, 80, 120, 160, 200, 240}));
    EXPECT_EQ(Ultimo(), "Disco 1 a la Torre 3. Completado en 255 movimientos.");
}

TEST_F(PruebaAnuncios, UnaSolucionLargaDiceElPorCiento) {
    j.PonerRetardo(0);
    p.pasoTick = 1000;
    Resolver(10); // 1023 moves, a line every 4 moves
    const std::regex linea("Solución al (\\d+) por ciento\\.");
    int anterior = -1;
    for (std::size_t i = 0; i + 1 < p.anuncios.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(p.anuncios[i], m, linea)) << p.anuncios[i];
        EXPECT_GE(std::stoi(m[1]), anterior) << p.anuncios[i];
        anterior = std::stoi(m[1]);
    }
    EXPECT_EQ(anterior, 99);
}

TEST_F(PruebaAnuncios, UnaSolucionCanceladaLoDiceConLoDeArriba) {
    j.PonerRetardo(0);
    int eventos = 0;
    p.alProcesarEventos = [&] {
        if (++eventos == 2) {
            j.FormKeyPress('x');
        }
    };
    j.Auto1Click();
    // Four moves of 3 discs: 1 to 3, 1 to 2, 3 to 2, 1 to 3.
    EXPECT_EQ(Ultimo(), "Solución cancelada tras 4 movimientos. Arriba vacía, 1, 3.");
}

TEST_F(PruebaAnuncios, UnJuegoNuevoDuranteLaSolucionNoLaDaPorCancelada) {
    j.PonerRetardo(0);
    p.alProcesarEventos = [&] {
        p.alProcesarEventos = nullptr;
        j.Nuevojuego1Click();
    };
    j.Auto1Click();
    EXPECT_EQ(Ultimo(), "Partida nueva de 3 discos en la Torre 1.");
}

} // namespace
