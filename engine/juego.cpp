// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of play of the towers.
#include "juego.h"

#include "geometria.h"
#include "numeros.h"
#include "textos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The automatic solution says how far it is this often, by its own clock: a
// line takes two or three seconds to say, and each is heard whole before the
// next one comes.
constexpr std::uint32_t MsEntreAvisosAuto = 4000;

} // namespace

void Juego::FormCreate() {
    Retardo = RetardoInicial;
    EnAuto = false;
    Competicion = false;
    TableroCreado = false;
    NuevoJuego(DiscosIniciales);
}

void Juego::NuevoJuego(int n) {
    // Outside these bounds the towers' slots would overflow: a caller's
    // fault, stopped in every build rather than writing past Discos.
    if (n < MinDiscos || n > MaxDiscos) {
        std::fprintf(stderr, "NuevoJuego(%d): el número de discos debe estar entre %d y %d\n", n,
                     MinDiscos, MaxDiscos);
        std::abort();
    }
    NumDiscos = n;
    if (TableroCreado) {
        pantalla_.destruirTablero();
    }
    pantalla_.crearTablero();
    TableroCreado = true;
    // Any solution still running belongs to the old board from here on.
    ++partida_;
    for (int t = 1; t <= 3; ++t) {
        Torres[t].Palo = pantalla_.crearPalo();
    }
    Torres[1].Cuenta = NumDiscos;
    Torres[2].Cuenta = 0;
    Torres[3].Cuenta = 0;
    // The old shapes died with the old board: forget them everywhere so no
    // stale pointer survives in the upper slots.
    for (int t = 1; t <= 3; ++t) {
        for (int j = 1; j <= MaxDiscos; ++j) {
            Discos[t][j] = Ranura{};
        }
    }
    // Discs are created after the pegs, so they are drawn over them.
    for (int k = 1; k <= NumDiscos; ++k) {
        Discos[1][k].Numero = k;
        Discos[1][k].Forma = pantalla_.crearDisco();
    }
    Origen = 0;
    Destino = 0;
    pantalla_.escribirPanel(PanelEstado::Discos, TextoDiscos(n));
    Movimientos = 0;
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
    if (Origen == 0) {
        Origen = t;
        if (Torres[t].Cuenta <= 0) {
            Origen = 0;
            Anunciar(TextoTorreVacia(t));
            return;
        }
        pantalla_.colorear(Discos[t][Torres[t].Cuenta].Forma, Color::DiscoElegido);
        if (Movimientos == 0) {
            Inicio = pantalla_.tick();
            pantalla_.cronometro(true);
        }
        Anunciar(TextoOrigenElegido(t, Tamano(Discos[t][Torres[t].Cuenta].Numero)));
        return;
    }
    Destino = t;
    const int o = Origen;
    // A move speaks for itself; a refusal is said once the selection is clear.
    std::string rechazo;
    if (Torres[o].Cuenta > 0) {
        pantalla_.colorear(Discos[o][Torres[o].Cuenta].Forma, Color::Disco);
        if (Destino == o) {
            pantalla_.pitido();
            rechazo = TextoMismaTorre();
        } else if (Torres[Destino].Cuenta == 0 ||
                   Discos[o][Torres[o].Cuenta].Numero >
                       Discos[Destino][Torres[Destino].Cuenta].Numero) {
            MoverDisco(o, Destino);
        } else {
            pantalla_.pitido();
            rechazo = TextoNoCabe(Tamano(Discos[o][Torres[o].Cuenta].Numero),
                                  Tamano(Discos[Destino][Torres[Destino].Cuenta].Numero));
        }
    }
    Origen = 0;
    Destino = 0;
    if (!rechazo.empty()) {
        Anunciar(rechazo);
    }
}

void Juego::MoverDisco(int o, int d) {
    // Whatever reaches here, an empty source is never moved from.
    if (Torres[o].Cuenta <= 0) {
        return;
    }
    const int j = ++Torres[d].Cuenta;
    const int i = Torres[o].Cuenta;
    Figura* disco = Discos[o][i].Forma;
    if (EnAuto) {
        pantalla_.colorear(disco, Color::DiscoElegido);
        pantalla_.repintar();
        pantalla_.pausa(Retardo);
    }
    // Hidden while it is moved, so the old and the new place never show
    // the disc twice.
    pantalla_.ocultar(disco);
    const int numero = Discos[o][i].Numero;
    Discos[d][j].Numero = numero;
    Discos[d][j].Forma = disco;
    int ancho = 0;
    int alto = 0;
    pantalla_.tamanoTablero(ancho, alto);
    pantalla_.situar(disco, LeftRanura(ancho, d, anchoDisco_[numero]),
                     TopRanura(altoDisco_, NumDiscos, j));
    pantalla_.mostrar(disco);
    if (EnAuto) {
        pantalla_.repintar();
        pantalla_.pausa(Retardo);
        pantalla_.colorear(disco, Color::Disco);
    }
    Discos[o][i] = Ranura{};
    Torres[o].Cuenta = i - 1;
    ++Movimientos;
    EscribirPanelMovimientos();

    double v = 0;
    const std::uint32_t e = pantalla_.tick() - Inicio;
    if (e != 0) {
        v = static_cast<double>(Movimientos) / (e / 1000.0);
        EscribirPanelVelocidad(v);
    }

    const bool ganada = Torres[3].Cuenta == NumDiscos;
    if (ganada) {
        pantalla_.cronometro(false);
        EscribirPanelMovimientos();
        EscribirPanelTiempo(pantalla_.tick() - Inicio);
        const std::uint32_t fin = pantalla_.tick() - Inicio;
        if (fin != 0) {
            EscribirPanelVelocidad(static_cast<double>(Movimientos) / (fin / 1000.0));
        }
    }
    // Said before a competition level's score box and its next board.
    AnunciarMovimiento(numero, d, e, ganada);
    if (ganada && Competicion) {
        PasoCompeticion(v);
    }
}

void Juego::tCronoTimer() {
    EscribirPanelMovimientos();
    EscribirPanelTiempo(pantalla_.tick() - Inicio);
    const double s = (pantalla_.tick() - Inicio) / 1000.0;
    if (s > 1.0) {
        EscribirPanelVelocidad(static_cast<double>(Movimientos) / s);
    }
}

void Juego::ColocarPiezas() {
    int ancho = 0;
    int alto = 0;
    pantalla_.tamanoTablero(ancho, alto);
    for (int t = 1; t <= 3; ++t) {
        const Rect r = RectPalo(ancho, alto, t);
        pantalla_.dimensionar(Torres[t].Palo, r.left, r.top, r.ancho, r.alto);
    }
    const int n = NumDiscos;
    altoDisco_ = ::AltoDisco(alto, n);
    for (int k = 1; k <= n; ++k) {
        anchoDisco_[k] = ::AnchoDisco(ancho, n, k);
    }
    for (int t = 1; t <= 3; ++t) {
        for (int j = 1; j <= Torres[t].Cuenta; ++j) {
            const Ranura& r = Discos[t][j];
            const int w = anchoDisco_[r.Numero];
            pantalla_.dimensionar(r.Forma, LeftRanura(ancho, t, w), TopRanura(altoDisco_, n, j), w,
                                  altoDisco_);
        }
    }
}

void Juego::FormKeyPress(char c) {
    if (EnAuto) {
        CancelarAuto = true;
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
    Competicion = false;
    NuevoJuego(NumDiscos);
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
        Retardo = RetardoDeVelocidad(v);
        r.retardo = Retardo;
    }
    if (ok) {
        NumDiscos = a;
        r.discos = a;
        Nuevojuego1Click();
    }
    return r;
}

void Juego::ModoCompeticion1Click() {
    Competicion = true;
    Puntuacion = 0;
    NuevoJuego(DiscosPrimerNivel);
}

void Juego::Auto1Click() {
    // The notice comes at once and says what follows.
    anunciarPartida_ = false;
    NuevoJuego(NumDiscos);
    anunciarPartida_ = true;
    const std::uint64_t partida = partida_;
    pantalla_.avisoAuto();
    // The notice blocks every window, so the board is still the fresh one;
    // only an exit asked for meanwhile stops the solution before it starts.
    if (!SolucionVigente(partida)) {
        return;
    }
    Inicio = pantalla_.tick();
    pantalla_.cronometro(true);
    pantalla_.conectarBotones(false);
    EnAuto = true;
    CancelarAuto = false;
    anuncioAuto_ = 0;
    Hanoi(NumDiscos, 1, 2, 3, partida);
    EnAuto = false;
    pantalla_.conectarBotones(true);
    // A won solution has said so with its last move; a replaced board has
    // said its own new game.
    if (CancelarAuto && SolucionVigente(partida) && Torres[3].Cuenta != NumDiscos) {
        int arriba[4];
        Arriba(arriba);
        Anunciar(TextoAutoCancelada(Movimientos) + " " + TextoArriba(arriba));
    }
}

void Juego::Hanoi(int n, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint64_t partida) {
    if (CancelarAuto || !SolucionVigente(partida)) {
        return;
    }
    if (n == 1) {
        MoverDisco(a, c);
        return;
    }
    Hanoi(n - 1, a, c, b, partida);
    if (!CancelarAuto && SolucionVigente(partida)) {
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
    const std::int64_t m = MinimoMovimientos(NumDiscos);
    const double bruto = 100.0 * v - 10.0 * static_cast<double>(Movimientos - m);
    Puntuacion += static_cast<std::int64_t>(std::trunc(bruto));
    pantalla_.mostrarMensaje(TextoNivelCompletado(textoPanel2_, Movimientos, Puntuacion));
    if (NumDiscos >= DiscosUltimoNivel) {
        Competicion = false;
    } else {
        ++NumDiscos;
        NuevoJuego(NumDiscos);
    }
}

void Juego::Arriba(int arriba[4]) const {
    arriba[0] = 0;
    for (int t = 1; t <= 3; ++t) {
        const int cuenta = Torres[t].Cuenta;
        arriba[t] = cuenta > 0 ? Tamano(Discos[t][cuenta].Numero) : 0;
    }
}

std::string Juego::DescripcionTablero() const {
    int cuenta[4] = {};
    int arriba[4];
    Arriba(arriba);
    for (int t = 1; t <= 3; ++t) {
        cuenta[t] = Torres[t].Cuenta;
    }
    return TextoTablero(cuenta, arriba, Origen, Movimientos);
}

std::string Juego::EstadoTablero() const {
    int arriba[4];
    Arriba(arriba);
    // While a destination is being chosen the source is spent: the line
    // tells the board as the move leaves it.
    return TextoEstado(NumDiscos, arriba, Destino == 0 ? Origen : 0);
}

void Juego::Anunciar(const std::string& suceso) { pantalla_.anunciar(suceso); }

void Juego::AnunciarMovimiento(int numero, int d, std::uint32_t e, bool ganada) {
    if (EnAuto && !ganada) {
        if (e - anuncioAuto_ < MsEntreAvisosAuto) {
            return;
        }
        anuncioAuto_ = e;
        Anunciar(TextoProgresoAuto(Movimientos, MinimoMovimientos(NumDiscos)));
        return;
    }
    std::string suceso = TextoMovimiento(Tamano(numero), d) + " ";
    if (ganada) {
        suceso += TextoCompletado(Movimientos);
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
                            std::string_view(buf, EscribirMovimientos(buf, Movimientos)));
}

void Juego::EscribirPanelTiempo(std::uint32_t e) {
    char buf[64];
    textoPanel2_.assign(buf, EscribirTiempo(buf, e));
    pantalla_.escribirPanel(PanelEstado::Tiempo, textoPanel2_);
}

void Juego::EscribirPanelVelocidad(double v) {
    char buf[64];
    pantalla_.escribirPanel(PanelEstado::Velocidad,
                            std::string_view(buf, EscribirVelocidad(buf, v, SeparadorDecimal)));
}
