// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelo.h"

#include "conductor.h"
#include "control.h"
#include "geometria.h"
#include "pantalla_nula.h"
#include "registro.h"
#include "textos.h"

#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"

#include <QFrame>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace azar {
namespace {

const QColor Verde(0, 128, 0);
const QColor Granate(128, 0, 0);

std::string s(const QString& q) { return q.toStdString(); }

// Position, then size: a rectangle at 10,20 measuring 30 by 40 gives "10,20 30x40".
std::string lugar(const QRect& g) {
    return std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) +
           "x" + std::to_string(g.height());
}

} // namespace

// Meant for moments of rest, between actions: a half-made move or a pending destination would
// fail. It reads the engine's state and compares it with the widgets, recomputing the expected
// places from the geometry rules.
void comprobar(const Conductor& c, const char* cuando) {
    const std::string donde = std::string(" (") + cuando + ")";
    TfPrincipal& w = c.ventana();
    const Juego& j = c.juego();
    const int n = j.NumDiscos();
    // Checked first because `n` sizes the vector below and enters every geometry formula.
    EXIGIR(n >= 2 && n <= MaxDiscos, "NumDiscos fuera de 2..60" + donde);
    EXIGIR(j.TableroCreado() && control<Tablero>(&w, "pTablero"), "no hay tablero" + donde);
    EXIGIR(j.Torres(1).Cuenta + j.Torres(2).Cuenta + j.Torres(3).Cuenta == n,
           "las tres cuentas no suman NumDiscos" + donde);

    const int anchoTablero = control<Tablero>(&w, "pTablero")->width();
    const int altoTablero = control<Tablero>(&w, "pTablero")->height();
    const QSet<Figura*> figuras = c.figurasDelTablero();
    const int alto = AltoDisco(altoTablero, n);
    // One extra entry lets a disc's number be its index; entry 0 stays unused. Since the three
    // counts add up to `n` and no number may repeat, passing every slot means each of 1..n appears
    // exactly once.
    std::vector<bool> visto(n + 1, false);
    int verdes = 0;
    Forma* verde = nullptr;
    for (int t = 1; t <= 3; ++t) {
        const Rect rp = RectPalo(anchoTablero, altoTablero, t);
        auto* palo = static_cast<Forma*>(j.Torres(t).Palo);
        // Membership is tested before the geometry is read, so a peg left from an old board is
        // reported without being dereferenced.
        EXIGIR(figuras.contains(j.Torres(t).Palo), "un palo no es del tablero actual" + donde);
        // A widget cannot have a negative size, so the expected one is clamped at zero too, which
        // matters when the board is very small.
        EXIGIR(palo->geometry() ==
                   QRect(rp.left, rp.top, std::max(0, rp.ancho), std::max(0, rp.alto)),
               "el palo " + std::to_string(t) + " no está donde lo pone la regla" + donde);
        EXIGIR(j.Torres(t).Cuenta >= 0 && j.Torres(t).Cuenta <= n, "cuenta fuera de rango" + donde);
        // Starting from 0 forces the first number to be at least 1. Slots run from the bottom up:
        // 2, 5, 7 passes, while 2, 7, 5 fails at the third slot because 5 is not above 7.
        int anterior = 0;
        for (int r = 1; r <= j.Torres(t).Cuenta; ++r) {
            const Ranura& ranura = j.Discos(t, r);
            const std::string cual = " (torre " + std::to_string(t) + ", ranura " +
                                     std::to_string(r) + ", disco " +
                                     std::to_string(ranura.Numero) + ")";
            EXIGIR(ranura.Numero > anterior && ranura.Numero <= n,
                   "los números no suben de abajo arriba" + cual + donde);
            // The rising order already excludes repeats within a tower, so this catches one disc
            // listed on two towers. The range check above keeps the index valid.
            EXIGIR(!visto[ranura.Numero], "un disco está dos veces" + cual + donde);
            visto[ranura.Numero] = true;
            anterior = ranura.Numero;
            EXIGIR(ranura.Forma && figuras.contains(ranura.Forma),
                   "un disco no es del tablero actual" + cual + donde);
            auto* d = static_cast<Forma*>(ranura.Forma);
            // The width follows the disc's number, and the left edge follows that width and the
            // tower; the top depends on the slot `r`, not on the number.
            const int ancho = AnchoDisco(anchoTablero, n, ranura.Numero);
            const QRect esperado(LeftRanura(anchoTablero, t, ancho), TopRanura(alto, n, r),
                                 std::max(0, ancho), std::max(0, alto));
            if (d->geometry() != esperado) {
                fallar("un disco no está donde lo pone la regla de ranuras" + cual + ": está en " +
                       lugar(d->geometry()) + ", debería en " + lugar(esperado) + " (tablero " +
                       std::to_string(anchoTablero) + "x" + std::to_string(altoTablero) + ")" +
                       donde);
            }
            EXIGIR(!d->isHidden(), "un disco quedó oculto" + cual + donde);
            // Green discs are counted across all towers and the last one is remembered; once the
            // count is known to be at most one, `verde` is that single disc.
            if (d->color() == Verde) {
                ++verdes;
                verde = d;
            } else {
                EXIGIR(d->color() == Granate, "un disco no es granate ni verde" + cual + donde);
            }
        }
    }
    // Counted from the widgets rather than the slots, so a disc left on the board that no slot
    // refers to is noticed.
    int discosEnTablero = 0;
    for (Forma* f :
         control<Tablero>(&w, "pTablero")->findChildren<Forma*>(Qt::FindDirectChildrenOnly)) {
        discosEnTablero += f->tipo() == TipoForma::RectanguloRedondeado ? 1 : 0;
    }
    EXIGIR(discosEnTablero == n, "el tablero tiene otro número de discos que NumDiscos" + donde);
    EXIGIR(verdes <= 1, "más de un disco verde" + donde);
    // At rest the one green disc is the chosen source, and only then.
    if (j.Origen() == 0) {
        EXIGIR(verdes == 0, "un disco verde sin origen elegido" + donde);
    } else {
        // The count must be above zero before the next check uses it as the index of the top slot.
        EXIGIR(j.Origen() >= 1 && j.Origen() <= 3 && j.Torres(j.Origen()).Cuenta > 0,
               "origen elegido sobre una torre vacía" + donde);
        EXIGIR(verdes == 1 && verde == static_cast<Forma*>(
                                           j.Discos(j.Origen(), j.Torres(j.Origen()).Cuenta).Forma),
               "el origen elegido no es el disco verde" + donde);
    }
    EXIGIR(j.Destino() == 0, "queda un destino elegido" + donde);

    EXIGIR(s(control<BarraEstado>(&w, "sbStatus")->texto(0)) == TextoDiscos(n),
           "el panel 0 no dice el número de discos" + donde);
    EXIGIR(s(control<BarraEstado>(&w, "sbStatus")->texto(1)) == TextoMovimientos(j.Movimientos()),
           "el panel 1 no dice los movimientos: \"" +
               s(control<BarraEstado>(&w, "sbStatus")->texto(1)) + "\" con " +
               std::to_string(j.Movimientos()) + donde);
    EXIGIR(s(control<BarraEstado>(&w, "sbStatus")->texto(2)) == j.TextoPanel2(),
           "el panel 2 no es el del motor" + donde);
    // A full third tower counts as won only after at least one move; with zero moves the clock is
    // not examined.
    if (j.Torres(3).Cuenta == n && j.Movimientos() > 0) {
        EXIGIR(!control<QTimer>(&w, "tCrono")->isActive(),
               "el reloj sigue con la partida ganada" + donde);
    }

    for (int i = 0; i < 4; ++i) {
        EXIGIR(control<BarraEstado>(&w, "sbStatus")->ancho(i) == AnchoPanelEstado(anchoTablero),
               "un panel de estado no mide W div 4" + donde);
    }
    const int ancho = control<QFrame>(&w, "pControles")->width();
    // In a panel too narrow to give the buttons a positive width, their places are not checked.
    if (AnchoBoton(ancho) > 0) {
        for (int t = 1; t <= 3; ++t) {
            EXIGIR(c.boton(t)->geometry() == QRect(LeftBoton(ancho, t), 9, AnchoBoton(ancho), 97),
                   "un botón de torre no está en su sitio" + donde);
        }
    }
    EXIGIR(w.frameGeometry().height() >= AltoMinimoVentana,
           "la ventana quedó por debajo de 300" + donde);
    // Only this direction is required: a listed solution may still be waiting for its notice, with
    // `EnAuto()` not demanded yet.
    if (c.soluciones.empty()) {
        EXIGIR(!j.EnAuto(), "EnAuto sin solución en curso" + donde);
    }
    avanzar();
}

// Call it just before choosing tower `t`, and hand the result to `despuesDeElegir` with the same
// `t`. `mueve` stays false when there is no tower or no source yet, as a first choice moves
// nothing.
Eleccion antesDeElegir(const Juego& j, int t) {
    Eleccion e{j.Origen(), j.Movimientos(), j.Partida(), j.Competicion(), false};
    if (t == 0 || j.Origen() == 0) {
        return e;
    }
    const int o = j.Origen();
    // A disc may land on an empty tower or on a top disc with a lower number: 5 onto 3 is legal, 3
    // onto 5 is not. The empty case is tested first, so slot 0 is never read. Choosing the source
    // again moves nothing.
    e.mueve = t != o && (j.Torres(t).Cuenta == 0 || j.Discos(o, j.Torres(o).Cuenta).Numero >
                                                        j.Discos(t, j.Torres(t).Cuenta).Numero);
    return e;
}

void despuesDeElegir(const Juego& j, int t, const Eleccion& e, bool dentroDeSolucion) {
    if (dentroDeSolucion || t == 0) {
        // Nothing may be chosen nor moved.
        EXIGIR(j.Origen() == e.origen && j.Movimientos() == e.movimientos &&
                   j.Partida() == e.partida,
               "una elección que no debía hacer nada cambió la partida");
        return;
    }
    // First choice: an occupied tower becomes the source, while an empty one leaves the source at
    // 0.
    if (e.origen == 0) {
        const bool vacia = j.Torres(t).Cuenta == 0;
        EXIGIR(j.Origen() == (vacia ? 0 : t), "elegir el origen no dejó el origen esperado");
        EXIGIR(j.Movimientos() == e.movimientos, "elegir el origen movió algo");
        return;
    }
    // The second choice clears the source whether or not the move was legal.
    EXIGIR(j.Origen() == 0, "elegir el destino no borró la elección");
    if (!e.mueve) {
        EXIGIR(j.Movimientos() == e.movimientos && j.Partida() == e.partida,
               "un movimiento ilegal se hizo");
    } else if (j.Partida() == e.partida) {
        // On the same board the counter rises by exactly one, for example from 6 to 7.
        EXIGIR(j.Movimientos() == e.movimientos + 1, "un movimiento legal no se contó");
    } else {
        // Only a competition level won by this move starts a new board.
        EXIGIR(e.competicion && j.Movimientos() == 0,
               "un movimiento cambió de tablero sin ganar un nivel");
    }
}

// The digits map by keypad column, so 1, 4 and 7 all mean the first tower. Any other character,
// '0' included, gives 0, which the two functions above treat as no choice.
int torreDeTecla(char c) {
    switch (c) {
    case '1':
    case '4':
    case '7':
        return 1;
    case '2':
    case '5':
    case '8':
        return 2;
    case '3':
    case '6':
    case '9':
        return 3;
    default:
        return 0;
    }
}

Configuracion configuracionEsperada(std::string_view discos, std::string_view velocidad) {
    // A display that draws nothing, for the engine's own answer.
    PantallaNula pantalla(true);
    // A separate engine answers, so the game being played is not disturbed. `FormCreate` runs
    // before the texts are submitted, and the display is declared first so that it outlives the
    // engine using it.
    Juego juego(pantalla);
    juego.FormCreate();
    return juego.AceptarConfiguracion(discos, velocidad);
}

} // namespace azar
