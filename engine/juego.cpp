// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of play of the towers.
#include "juego.h"

#include "geometria.h"
#include "numeros.h"
#include "textos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The automatic solution says how far it is this often, by its own clock: a
// line takes two or three seconds to say, and each is heard whole before the
// next one comes.
constexpr std::uint32_t MsEntreAvisosAuto = 4000;

} // namespace

void Juego::PonerNumDiscos(int n) { numDiscos_ = std::clamp(n, MinDiscos, MaxDiscos); }

void Juego::PonerRetardo(int ms) { retardo_ = std::clamp(ms, 0, RetardoDeVelocidad(0)); }

void Juego::PonerSeparadorDecimal(std::string separador) {
    separadorDecimal_ = std::move(separador);
}

void Juego::FormCreate() {
    retardo_ = RetardoInicial;
    enAuto_ = false;
    competicion_ = false;
    tableroCreado_ = false;
    NuevoJuego(DiscosIniciales);
}

void Juego::NuevoJuego(int n) {
    // Outside these bounds the towers' slots would overflow: a caller's
    // fault, stopped in every build rather than writing past discos_.
    if (n < MinDiscos || n > MaxDiscos) {
        std::fprintf(stderr, "NuevoJuego(%d): el número de discos debe estar entre %d y %d\n", n,
                     MinDiscos, MaxDiscos);
        std::abort();
    }
    numDiscos_ = n;
    if (tableroCreado_) {
        pantalla_.destruirTablero();
    }
    pantalla_.crearTablero();
    tableroCreado_ = true;
    // Any solution still running belongs to the old board from here on.
    ++partida_;
    for (int t = 1; t <= 3; ++t) {
        torres_[t].Palo = pantalla_.crearPalo();
    }
    torres_[1].Cuenta = numDiscos_;
    torres_[2].Cuenta = 0;
    torres_[3].Cuenta = 0;
    // The old shapes died with the old board: forget them everywhere so no
    // stale pointer survives in the upper slots.
    for (int t = 1; t <= 3; ++t) {
        for (int j = 1; j <= MaxDiscos; ++j) {
            discos_[t][j] = Ranura{};
        }
    }
    // Discs are created after the pegs, so they are drawn over them.
    for (int k = 1; k <= numDiscos_; ++k) {
        discos_[1][k].Numero = k;
        discos_[1][k].Forma = pantalla_.crearDisco();
    }
    origen_ = 0;
    destino_ = 0;
    pantalla_.escribirPanel(PanelEstado::Discos, TextoDiscos(n));
    movimientos_ = 0;
    EscribirPanelMovimientos();
    pantalla_.cronometro(false);
    textoPanel2_.clear();
    pantalla_.escribirPanel(PanelEstado::Tiempo, textoPanel2_);
    pantalla_.redimensionar();
    if (anunciarPartida_) {
        Anunciar(TextoPartidaNueva(n));
    }
}

void Juego::ClickBoton(int tag) {
    const int t = tag;
    if (t < 1 || t > 3) {
        return;
    }
    if (origen_ == 0) {
        origen_ = t;
        if (torres_[t].Cuenta <= 0) {
            origen_ = 0;
            Anunciar(TextoTorreVacia(t));
            return;
        }
        pantalla_.colorear(discos_[t][torres_[t].Cuenta].Forma, Color::DiscoElegido);
        if (movimientos_ == 0) {
            inicio_ = pantalla_.tick();
            pantalla_.cronometro(true);
        }
        Anunciar(TextoOrigenElegido(t, Tamano(discos_[t][torres_[t].Cuenta].Numero)));
        return;
    }
    destino_ = t;
    const int o = origen_;
    // A move speaks for itself; a refusal is said once the selection is clear.
    std::string rechazo;
    if (torres_[o].Cuenta > 0) {
        pantalla_.colorear(discos_[o][torres_[o].Cuenta].Forma, Color::Disco);
        if (destino_ == o) {
            pantalla_.pitido();
            rechazo = TextoMismaTorre();
        } else if (torres_[destino_].Cuenta == 0 ||
                   discos_[o][torres_[o].Cuenta].Numero >
                       discos_[destino_][torres_[destino_].Cuenta].Numero) {
            MoverDisco(o, destino_);
        } else {
            pantalla_.pitido();
            rechazo = TextoNoCabe(Tamano(discos_[o][torres_[o].Cuenta].Numero),
                                  Tamano(discos_[destino_][torres_[destino_].Cuenta].Numero));
        }
    }
    origen_ = 0;
    destino_ = 0;
    if (!rechazo.empty()) {
        Anunciar(rechazo);
    }
}

void Juego::MoverDisco(int o, int d) {
    // Whatever reaches here, an empty source is never moved from.
    if (torres_[o].Cuenta <= 0) {
        return;
    }
    const int j = ++torres_[d].Cuenta;
    const int i = torres_[o].Cuenta;
    Figura* disco = discos_[o][i].Forma;
    if (enAuto_) {
        pantalla_.colorear(disco, Color::DiscoElegido);
        pantalla_.repintar();
        pantalla_.pausa(retardo_);
    }
    // Hidden while it is moved, so the old and the new place never show
    // the disc twice.
    pantalla_.ocultar(disco);
    const int numero = discos_[o][i].Numero;
    discos_[d][j].Numero = numero;
    discos_[d][j].Forma = disco;
    int ancho = 0;
    int alto = 0;
    pantalla_.tamanoTablero(ancho, alto);
    pantalla_.situar(disco, LeftRanura(ancho, d, anchoDisco_[numero]),
                     TopRanura(altoDisco_, numDiscos_, j));
    pantalla_.mostrar(disco);
    if (enAuto_) {
        pantalla_.repintar();
        pantalla_.pausa(retardo_);
        pantalla_.colorear(disco, Color::Disco);
    }
    discos_[o][i] = Ranura{};
    torres_[o].Cuenta = i - 1;
    ++movimientos_;
    EscribirPanelMovimientos();

    double v = 0;
    const std::uint32_t e = pantalla_.tick() - inicio_;
    if (e != 0) {
        v = static_cast<double>(movimientos_) / (e / 1000.0);
        EscribirPanelVelocidad(v);
    }

    const bool ganada = torres_[3].Cuenta == numDiscos_;
    if (ganada) {
        pantalla_.cronometro(false);
        EscribirPanelMovimientos();
        EscribirPanelTiempo(pantalla_.tick() - inicio_);
        const std::uint32_t fin = pantalla_.tick() - inicio_;
        if (fin != 0) {
            EscribirPanelVelocidad(static_cast<double>(movimientos_) / (fin / 1000.0));
        }
    }
    // Said before a competition level's score box and its next board.
    AnunciarMovimiento(numero, d, e, ganada);
    if (ganada && competicion_) {
        PasoCompeticion(v);
    }
}

void Juego::tCronoTimer() {
    EscribirPanelMovimientos();
    EscribirPanelTiempo(pantalla_.tick() - inicio_);
    const double s = (pantalla_.tick() - inicio_) / 1000.0;
    if (s > 1.0) {
        EscribirPanelVelocidad(static_cast<double>(movimientos_) / s);
    }
}

void Juego::ColocarPiezas() {
    int ancho = 0;
    int alto = 0;
    pantalla_.tamanoTablero(ancho, alto);
    for (int t = 1; t <= 3; ++t) {
        const Rect r = RectPalo(ancho, alto, t);
        pantalla_.dimensionar(torres_[t].Palo, r.left, r.top, r.ancho, r.alto);
    }
    const int n = numDiscos_;
    altoDisco_ = ::AltoDisco(alto, n);
    for (int k = 1; k <= n; ++k) {
        anchoDisco_[k] = ::AnchoDisco(ancho, n, k);
    }
    for (int t = 1; t <= 3; ++t) {
        for (int j = 1; j <= torres_[t].Cuenta; ++j) {
            const Ranura& r = discos_[t][j];
            const int w = anchoDisco_[r.Numero];
            pantalla_.dimensionar(r.Forma, LeftRanura(ancho, t, w), TopRanura(altoDisco_, n, j), w,
                                  altoDisco_);
        }
    }
}

void Juego::FormKeyPress(char c) {
    if (enAuto_) {
        cancelarAuto_ = true;
        return;
    }
    switch (c) {
    case '1':
    case '4':
    case '7':
        ClickBoton(1);
        break;
    case '2':
    case '5':
    case '8':
        ClickBoton(2);
        break;
    case '3':
    case '6':
    case '9':
        ClickBoton(3);
        break;
    case '0':
        // Shows nothing: only a screen reader hears the whole board.
        Anunciar(DescripcionTablero());
        break;
    default:
        break;
    }
}

void Juego::Nuevojuego1Click() {
    competicion_ = false;
    NuevoJuego(numDiscos_);
}

Configuracion Juego::AceptarConfiguracion(std::string_view discos, std::string_view velocidad) {
    Configuracion r;
    std::int32_t a = 0;
    std::int32_t v = 0;
    if (!StrToInt(discos, a) || !StrToInt(velocidad, v)) {
        r.mensajes.emplace_back(TextoNumerosIncorrectos);
        return r;
    }
    bool ok = true;
    if (a < MinDiscos || a > MaxDiscos) {
        ok = false;
        r.mensajes.push_back(TextoRangoDiscos());
    }
    if (v < 0 || v > VelocidadMaxima) {
        ok = false;
        r.mensajes.push_back(TextoRangoVelocidad());
    } else {
        // Stored even when the disc count is refused; a later cancel keeps it.
        retardo_ = RetardoDeVelocidad(v);
        r.retardo = retardo_;
    }
    if (ok) {
        numDiscos_ = a;
        r.discos = a;
        Nuevojuego1Click();
    }
    return r;
}

void Juego::ModoCompeticion1Click() {
    competicion_ = true;
    puntuacion_ = 0;
    NuevoJuego(DiscosPrimerNivel);
}

void Juego::Auto1Click() {
    // The notice comes at once and says what follows.
    anunciarPartida_ = false;
    NuevoJuego(numDiscos_);
    anunciarPartida_ = true;
    const std::uint64_t partida = partida_;
    pantalla_.avisoAuto();
    // The notice blocks every window, so the board is still the fresh one;
    // only an exit asked for meanwhile stops the solution before it starts.
    if (!SolucionVigente(partida)) {
        return;
    }
    inicio_ = pantalla_.tick();
    pantalla_.cronometro(true);
    pantalla_.conectarBotones(false);
    enAuto_ = true;
    cancelarAuto_ = false;
    anuncioAuto_ = 0;
    Hanoi(numDiscos_, 1, 2, 3, partida);
    enAuto_ = false;
    pantalla_.conectarBotones(true);
    // A won solution has said so with its last move; a replaced board has
    // said its own new game.
    if (cancelarAuto_ && SolucionVigente(partida) && torres_[3].Cuenta != numDiscos_) {
        int arriba[4];
        Arriba(arriba);
        Anunciar(TextoAutoCancelada(movimientos_) + " " + TextoArriba(arriba));
    }
}

void Juego::Hanoi(int n, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint64_t partida) {
    if (cancelarAuto_ || !SolucionVigente(partida)) {
        return;
    }
    if (n == 1) {
        MoverDisco(a, c);
        return;
    }
    Hanoi(n - 1, a, c, b, partida);
    if (!cancelarAuto_ && SolucionVigente(partida)) {
        MoverDisco(a, c);
    }
    // A solution whose board is gone, or a program that is ending, unwinds
    // at once; a cancelled one still lets events through at every level.
    if (!SolucionVigente(partida)) {
        return;
    }
    pantalla_.procesarEventos();
    Hanoi(n - 1, b, a, c, partida);
}

void Juego::PasoCompeticion(double v) {
    const std::int64_t m = MinimoMovimientos(numDiscos_);
    const double bruto = 100.0 * v - 10.0 * static_cast<double>(movimientos_ - m);
    puntuacion_ += static_cast<std::int64_t>(std::trunc(bruto));
    pantalla_.mostrarMensaje(TextoNivelCompletado(textoPanel2_, movimientos_, puntuacion_));
    if (numDiscos_ >= DiscosUltimoNivel) {
        competicion_ = false;
    } else {
        ++numDiscos_;
        NuevoJuego(numDiscos_);
    }
}

void Juego::Arriba(int arriba[4]) const {
    arriba[0] = 0;
    for (int t = 1; t <= 3; ++t) {
        const int cuenta = torres_[t].Cuenta;
        arriba[t] = cuenta > 0 ? Tamano(discos_[t][cuenta].Numero) : 0;
    }
}

std::string Juego::DescripcionTablero() const {
    int cuenta[4] = {};
    int arriba[4];
    Arriba(arriba);
    for (int t = 1; t <= 3; ++t) {
        cuenta[t] = torres_[t].Cuenta;
    }
    return TextoTablero(cuenta, arriba, origen_, movimientos_);
}

std::string Juego::EstadoTablero() const {
    int arriba[4];
    Arriba(arriba);
    // While a destination is being chosen the source is spent: the line
    // tells the board as the move leaves it.
    return TextoEstado(numDiscos_, arriba, destino_ == 0 ? origen_ : 0);
}

void Juego::Anunciar(const std::string& suceso) { pantalla_.anunciar(suceso); }

void Juego::AnunciarMovimiento(int numero, int d, std::uint32_t e, bool ganada) {
    if (enAuto_ && !ganada) {
        if (e - anuncioAuto_ < MsEntreAvisosAuto) {
            return;
        }
        anuncioAuto_ = e;
        Anunciar(TextoProgresoAuto(movimientos_, MinimoMovimientos(numDiscos_)));
        return;
    }
    std::string suceso = TextoMovimiento(Tamano(numero), d) + " ";
    if (ganada) {
        suceso += TextoCompletado(movimientos_);
    } else {
        int arriba[4];
        Arriba(arriba);
        suceso += TextoArriba(arriba);
    }
    Anunciar(suceso);
}

void Juego::EscribirPanelMovimientos() {
    char buf[64];
    pantalla_.escribirPanel(PanelEstado::Movimientos,
                            std::string_view(buf, EscribirMovimientos(buf, movimientos_)));
}

void Juego::EscribirPanelTiempo(std::uint32_t e) {
    char buf[64];
    textoPanel2_.assign(buf, EscribirTiempo(buf, e));
    pantalla_.escribirPanel(PanelEstado::Tiempo, textoPanel2_);
}

void Juego::EscribirPanelVelocidad(double v) {
    char buf[64];
    pantalla_.escribirPanel(PanelEstado::Velocidad,
                            std::string_view(buf, EscribirVelocidad(buf, v, separadorDecimal_)));
}
