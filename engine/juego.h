// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one game of the towers and every rule of play: selection,
// moves, the clock, the automatic solution and competition mode. Knows
// nothing of windows; everything it shows goes through Pantalla.
#pragma once

#include "pantalla.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int MinDiscos = 2;
constexpr int MaxDiscos = 60;
// The minimum number of moves, 2^n - 1, is counted in 64 bits.
static_assert(MaxDiscos <= std::numeric_limits<std::int64_t>::digits,
              "2^MaxDiscos - 1 must fit a 64-bit signed integer");
// Every start of the program begins with five discs and this pause between
// the moves of the automatic solution, in milliseconds.
constexpr int DiscosIniciales = 5;
constexpr int RetardoInicial = 200;
// Competition mode plays one level per disc count, from the first level's
// count up to the last one's.
constexpr int DiscosPrimerNivel = 2;
constexpr int DiscosUltimoNivel = 6;

// The configuration shows a speed from 0 (slowest) to VelocidadMaxima; the
// game keeps the pause between automatic moves, truncated to whole ms.
constexpr int VelocidadMaxima = 1000;
constexpr int RetardoDeVelocidad(int velocidad) { return (VelocidadMaxima - velocidad) / 2; }
constexpr int VelocidadDeRetardo(int retardo) { return VelocidadMaxima - 2 * retardo; }

// What an accepted or refused configuration did.
struct Configuracion {
    std::vector<std::string> mensajes;   // to show one after the other, in this order
    std::optional<std::int32_t> retardo; // the pause stored, if the speed was valid
    std::optional<std::int32_t> discos;  // the disc count stored, if both were: a new game began
};

struct Torre {
    Figura* Palo = nullptr;
    std::int32_t Cuenta = 0;
};

struct Ranura {
    Figura* Forma = nullptr;
    std::int32_t Numero = 0; // 1 = widest; 0 = emptied by a move
};

class Juego {
  public:
    explicit Juego(Pantalla& pantalla) : pantalla_(pantalla) {}
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // Game state, read here and changed only through the operations below.
    // Towers and slots are numbered from 1; index 0 is unused.
    bool EnAuto() const { return enAuto_; }
    bool CancelarAuto() const { return cancelarAuto_; }
    std::int32_t Retardo() const { return retardo_; }
    std::int32_t NumDiscos() const { return numDiscos_; }
    std::int64_t Movimientos() const { return movimientos_; }
    std::uint32_t Inicio() const { return inicio_; }
    bool Competicion() const { return competicion_; }
    std::int64_t Puntuacion() const { return puntuacion_; }
    std::int32_t Origen() const { return origen_; }
    std::int32_t Destino() const { return destino_; }
    bool TableroCreado() const { return tableroCreado_; }
    const Torre& Torres(int t) const { return torres_[t]; }
    const Ranura& Discos(int t, int ranura) const { return discos_[t][ranura]; }
    // Decimal separator of the speed text, from the user's locale (UTF-8).
    const std::string& SeparadorDecimal() const { return separadorDecimal_; }

    // The disc count of the next game (of "Nuevo juego" and "Auto"), kept
    // within MinDiscos..MaxDiscos; the pause between the moves of the
    // automatic solution, within what the speeds 0..VelocidadMaxima give;
    // the separator of the speed text.
    void PonerNumDiscos(int n);
    void PonerRetardo(int ms);
    void PonerSeparadorDecimal(std::string separador);

    void FormCreate();
    void NuevoJuego(int n);
    void ClickBoton(int tag);
    void MoverDisco(int o, int d);
    void tCronoTimer();
    void ColocarPiezas();

    // A typed character on the game window.
    void FormKeyPress(char c);

    void Nuevojuego1Click();
    void ModoCompeticion1Click();
    // The configuration dialog's acceptance of the two texts as typed: both
    // must be numbers; a valid speed is stored at once, and only when the
    // disc count is valid too does it start a new game with that count.
    Configuracion AceptarConfiguracion(std::string_view discos, std::string_view velocidad);
    void Auto1Click();

    // The program is ending: a running solution stops at once and no new
    // one starts.
    void Terminar() { terminando_ = true; }
    bool Terminando() const { return terminando_; }

    // Counts the boards built; a solution remembers the one it started on.
    std::uint64_t Partida() const { return partida_; }
    // What status panel 2 shows now.
    const std::string& TextoPanel2() const { return textoPanel2_; }
    // What a screen reader says of the board now: all of it, on request, and
    // in one short line, for when it gets the focus again.
    std::string DescripcionTablero() const;
    std::string EstadoTablero() const;

    // Size the last layout gave to disc number k and to every disc.
    int AnchoDisco(int k) const { return anchoDisco_[k]; }
    int AltoDisco() const { return altoDisco_; }

  private:
    void Hanoi(int n, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint64_t partida);
    bool SolucionVigente(std::uint64_t partida) const {
        return partida == partida_ && !terminando_;
    }
    void PasoCompeticion(double v);
    void EscribirPanelMovimientos();
    void EscribirPanelTiempo(std::uint32_t e);
    void EscribirPanelVelocidad(double v);
    // What a screen reader says of what just happened.
    void Anunciar(const std::string& suceso);
    void AnunciarMovimiento(int numero, int d, std::uint32_t e, bool ganada);
    // The size of the top disc of every tower, 0 for an empty one.
    void Arriba(int arriba[4]) const;
    // Disc number k as the player counts it: 1 is the smallest.
    int Tamano(int numero) const { return numDiscos_ - numero + 1; }

    Pantalla& pantalla_;
    bool enAuto_ = false;
    bool cancelarAuto_ = false;
    std::int32_t retardo_ = 0;
    std::int32_t numDiscos_ = 0;
    std::int64_t movimientos_ = 0;
    std::uint32_t inicio_ = 0;
    bool competicion_ = false;
    std::int64_t puntuacion_ = 0;
    std::int32_t origen_ = 0;
    std::int32_t destino_ = 0;
    bool tableroCreado_ = false;
    Torre torres_[4];
    Ranura discos_[4][MaxDiscos + 1];
    std::string separadorDecimal_ = ",";
    bool terminando_ = false;
    std::uint64_t partida_ = 0;
    std::string textoPanel2_;
    // Elapsed time of the last progress line of the automatic solution: a
    // screen reader gets a line every few seconds, not one per move.
    std::uint32_t anuncioAuto_ = 0;
    bool anunciarPartida_ = true;
    int anchoDisco_[MaxDiscos + 1] = {};
    int altoDisco_ = 0;
};
