// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random play against the real game window, the board checked after every action.
#include "arranque.h"
#include "geometria.h"
#include "numeros.h"
#include "semilla.h"
#include "textos.h"
#include "uAcercaDe.h"
#include "uConfig.h"
#include "uHanoi.h"

#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/editetiquetado.h"
#include "plataforma/forma.h"
#include "plataforma/mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

const QColor Verde(0, 128, 0);

// ---- seed, history and the way out on the first fault ----

std::uint64_t semilla = 0;
// The one source of chance for the run. A draw added, removed or reordered anywhere changes every
// later choice, so an old seed then plays a different game.
std::mt19937_64 azar;
// Counts nested actions too: those fired inside a solution, the Esc that cuts a long one short and
// the final closing of the window.
long numeroAccion = 0;
std::mutex cerrojo;              // the watchdog reads what the GUI thread writes
std::string accionActual;        // guarded by cerrojo
std::deque<std::string> ultimas; // the last few actions, for the report
// Written by the GUI thread without cerrojo and read by the watchdog, hence atomic.
std::atomic<std::int64_t> ultimoAvanceMs{0};

// A steady clock, so a change of the system's time cannot look like a hang or hide one.
std::int64_t ahoraMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now().time_since_epoch())
        .count();
}

// Call it after numeroAccion has been raised and before acting, so a fault or a hang is reported
// under the action that caused it.
void Anotar(const std::string& accion) {
    std::lock_guard<std::mutex> g(cerrojo);
    accionActual = "#" + std::to_string(numeroAccion) + " " + accion;
    ultimas.push_back(accionActual);
    // The list settles at 25 entries: the 26th pushes the oldest out.
    if (ultimas.size() > 25) {
        ultimas.pop_front();
    }
}

void Informe(const std::string& que) {
    // Needed because the watchdog may report while the GUI thread is noting an action. The mutex
    // is not recursive, so the caller must not hold it.
    std::lock_guard<std::mutex> g(cerrojo);
    std::fprintf(stderr, "\nFALLO con semilla %llu en la acción %s:\n  %s\nÚltimas acciones:\n",
                 static_cast<unsigned long long>(semilla), accionActual.c_str(), que.c_str());
    for (const std::string& a : ultimas) {
        std::fprintf(stderr, "  %s\n", a.c_str());
    }
    std::fprintf(stderr, "Repetir con HANOI_SEMILLA=%llu\n",
                 static_cast<unsigned long long>(semilla));
    // std::_Exit leaves stdio buffers unwritten, so both streams are flushed here.
    std::fflush(stderr);
    std::fflush(stdout);
}

// Ends the run at once: after a broken invariant nothing further would mean
// anything, and unwinding through a solution or a modal loop could hide it.
[[noreturn]] void Fallar(const std::string& que) {
    Informe(que);
    std::_Exit(1);
}

// The text is built only when the condition fails, so the long messages cost nothing on the checks
// that pass. The loop makes the macro a single statement, usable in an if without braces.
#define EXIGIR(cond, texto)                                                                        \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            Fallar(std::string(texto) + "  [" #cond "]");                                          \
        }                                                                                          \
    } while (0)

std::string s(const QString& q) { return q.toStdString(); }

// Closed range, with a no greater than b: Entre(0, 3) has four results.
int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }
// True once in enCuantos draws on average; Moneda(1) is true each time, and 0 would hand Entre an
// empty range.
bool Moneda(int enCuantos) { return Entre(1, enCuantos) == 1; }

// ---- the running solutions, innermost last ----

struct Solucion {
    std::uint64_t partida = 0; // the board it starts on
    bool arrancada = false;    // its notice has been closed
    int accionesRestantes = 0; // actions still to fire from inside it
    int espera = 0;            // event-processing points until the next one
    // True while something fired from inside this solution runs. It stops EnCadaProceso from
    // firing a second action for the same entry, and situar from accepting a move by this solution
    // meanwhile.
    bool accionEnCurso = false;
    // Size at the start; above 10 discs the solution is cancelled with Esc once its actions are
    // spent.
    int numDiscos = 0;
};
// Empty means that no solution is running. AccionAuto pushes an entry before its key and pops it
// afterwards, so the last entry belongs to the solution now in control.
std::vector<Solucion> solucionesEnCurso;

// ---- the window with its disc calls watched ----

// The shapes of the board on screen, as Figura pointers: a shape of an old
// board is only ever compared, never looked into.
QSet<Figura*> FigurasDelTablero(TfPrincipal* w) {
    // Holds the pegs as well as the discs, and stays empty while there is no board, so every
    // pointer then counts as foreign.
    QSet<Figura*> figuras;
    if (w->pTablero) {
        for (Forma* c : w->pTablero->findChildren<Forma*>(Qt::FindDirectChildrenOnly)) {
            // Converted to the engine's type before storing, so that lookups compare pointers of
            // the same type as those in Torres and Discos.
            figuras.insert(static_cast<Figura*>(c));
        }
    }
    return figuras;
}

// The set is rebuilt on each call, since a new board may have replaced the shapes since the last
// one.
bool DeEsteTablero(TfPrincipal* w, Figura* f) { return f && FigurasDelTablero(w).contains(f); }

// Stands in for the real window. Each call the engine makes on a disc is checked and then passed
// on to the base class, so the game plays as usual. It also marks when a solution's notice is over
// and gives the test a way in at each processing point.
class VentanaVigilada : public TfPrincipal {
  public:
    void colorear(Figura* f, Color c) override {
        // Before the base class call, so a pointer from an old board ends the run before it is
        // used.
        Vigilar(f, "colorear");
        TfPrincipal::colorear(f, c);
    }
    void ocultar(Figura* f) override {
        Vigilar(f, "ocultar");
        TfPrincipal::ocultar(f);
    }
    void situar(Figura* f, int left, int top) override {
        Vigilar(f, "situar");
        // Only a move places a single disc; during a solution it must be the
        // innermost solution's own, on the board that solution started.
        if (!solucionesEnCurso.empty()) {
            // An action fired inside the solution may have started another board; a move by the
            // old solution then fails here because Partida() no longer matches its own.
            const Solucion& s = solucionesEnCurso.back();
            EXIGIR(
                s.arrancada && !s.accionEnCurso && juego.EnAuto && juego.Partida() == s.partida,
                "un disco se mueve durante una solución sin ser de la solución en curso sobre su "
                "propio tablero");
        }
        // Counts the moves of the player and of the solutions alike, for the closing summary.
        ++movimientosVistos;
        TfPrincipal::situar(f, left, top);
    }
    void mostrar(Figura* f) override {
        Vigilar(f, "mostrar");
        TfPrincipal::mostrar(f);
    }
    // The solution's own event processing, after every second move: the
    // place where a player's actions reach a running solution.
    void procesarEventos() override {
        // Pending events go first, so alProcesar finds the window with them already handled.
        TfPrincipal::procesarEventos();
        if (alProcesar) {
            alProcesar();
        }
    }
    void avisoAuto() override {
        // Returns once the notice is closed. Until then arrancada stays false and EnCadaProceso
        // fires nothing for this solution.
        TfPrincipal::avisoAuto();
        if (!solucionesEnCurso.empty()) {
            solucionesEnCurso.back().arrancada = true;
        }
    }

    long movimientosVistos = 0;
    // May be empty; main sets it once the windows exist and clears it before they are destroyed.
    std::function<void()> alProcesar;

  private:
    void Vigilar(Figura* f, const char* llamada) {
        EXIGIR(DeEsteTablero(this, f), std::string("el motor toca (") + llamada +
                                           ") un disco que no es del tablero actual");
    }
};

VentanaVigilada* w = nullptr;
// Usable only after main has created the window, as w is not checked.
Juego& J() { return w->juego; }

// ---- message boxes ----

QString ultimaCaja;
// AccionAyuda compares it before and after the key to demand exactly one box.
int cajasVistas = 0;

void ResponderCaja(QMessageBox* caja) {
    // Copied before answering, while the box is certain to be there; AccionAyuda reads it
    // afterwards.
    ultimaCaja = caja->text();
    ++cajasVistas;
    // Picks one of four ways a player has to dismiss a box: its button, Enter, Esc or the close
    // box.
    switch (Entre(0, 3)) {
    case 0:
        caja->button(QMessageBox::Ok)->click();
        break;
    case 1:
        QTest::keyClick(caja, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(caja, Qt::Key_Escape);
        break;
    default:
        caja->close();
        break;
    }
    // Whatever the chosen way did, the box must end, or its modal loop would hold the whole run.
    if (caja->isVisible()) {
        caja->done(QMessageBox::Ok);
    }
}

// ---- the checks after every action ----

void Comprobar(const char* cuando) {
    // Added to every message below, to tell at which moment the rule was broken.
    const std::string donde = std::string(" (") + cuando + ")";
    Juego& j = J();
    const int n = j.NumDiscos;
    // Comes first because n sizes the vector and bounds the loops further down.
    EXIGIR(n >= 2 && n <= MaxDiscos, "NumDiscos fuera de 2..60" + donde);
    EXIGIR(j.TableroCreado && w->pTablero, "no hay tablero" + donde);
    EXIGIR(j.Torres[1].Cuenta + j.Torres[2].Cuenta + j.Torres[3].Cuenta == n,
           "las tres cuentas no suman NumDiscos" + donde);

    // The board's present size, not a stored one: every expected rectangle is worked out anew, so
    // a resize that leaves one shape behind is caught.
    const int W = w->pTablero->width();
    const int H = w->pTablero->height();
    const QSet<Figura*> figuras = FigurasDelTablero(w);
    const int alto = AltoDisco(H, n);
    // One place more than n, so a disc's number is its index and place 0 stays unused.
    std::vector<bool> visto(n + 1, false);
    int verdes = 0;
    Forma* verde = nullptr;
    for (int t = 1; t <= 3; ++t) {
        const Rect rp = RectPalo(W, H, t);
        auto* palo = static_cast<Forma*>(j.Torres[t].Palo);
        EXIGIR(figuras.contains(j.Torres[t].Palo), "un palo no es del tablero actual" + donde);
        // The rule may give a negative size in a very small window; it is compared as 0.
        EXIGIR(palo->geometry() ==
                   QRect(rp.left, rp.top, std::max(0, rp.ancho), std::max(0, rp.alto)),
               "el palo " + std::to_string(t) + " no está donde lo pone la regla" + donde);
        // Must hold before the loop below uses the count to index Discos.
        EXIGIR(j.Torres[t].Cuenta >= 0 && j.Torres[t].Cuenta <= n, "cuenta fuera de rango" + donde);
        // Starting from 0 forces the bottom disc to be numbered 1 or more.
        int anterior = 0;
        for (int r = 1; r <= j.Torres[t].Cuenta; ++r) {
            const Ranura& ranura = j.Discos[t][r];
            const std::string cual = " (torre " + std::to_string(t) + ", ranura " +
                                     std::to_string(r) + ", disco " +
                                     std::to_string(ranura.Numero) + ")";
            // Slot 1 is the bottom one and numbers grow upwards. With n = 3, slots holding 1 and 3
            // pass; 3 and then 1 fail at the second slot, as 1 is not above 3. The range test also
            // protects the index into visto.
            EXIGIR(ranura.Numero > anterior && ranura.Numero <= n,
                   "los números no suben de abajo arriba" + cual + donde);
            // With the counts adding up to n and each number within 1..n, no repetition means that
            // no disc is missing either.
            EXIGIR(!visto[ranura.Numero], "un disco está dos veces" + cual + donde);
            visto[ranura.Numero] = true;
            anterior = ranura.Numero;
            EXIGIR(ranura.Forma && figuras.contains(ranura.Forma),
                   "un disco no es del tablero actual" + cual + donde);
            auto* d = static_cast<Forma*>(ranura.Forma);
            const int ancho = AnchoDisco(W, n, ranura.Numero);
            const QRect esperado(LeftRanura(W, t, ancho), TopRanura(alto, n, r), std::max(0, ancho),
                                 std::max(0, alto));
            // Spelled out instead of using EXIGIR so that the message can give both rectangles and
            // the board's size.
            if (d->geometry() != esperado) {
                const QRect g = d->geometry();
                Fallar("un disco no está donde lo pone la regla de ranuras" + cual + ": está en " +
                       std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                       std::to_string(g.width()) + "x" + std::to_string(g.height()) +
                       ", debería en " + std::to_string(esperado.x()) + "," +
                       std::to_string(esperado.y()) + " " + std::to_string(esperado.width()) + "x" +
                       std::to_string(esperado.height()) + " (tablero " + std::to_string(W) + "x" +
                       std::to_string(H) + ")" + donde);
            }
            EXIGIR(!d->isHidden(), "un disco quedó oculto" + cual + donde);
            // Green discs are only counted here; whether the green one is the right one is settled
            // after the loop, once all towers have been seen.
            if (d->color() == Verde) {
                ++verdes;
                verde = d;
            } else {
                EXIGIR(d->color() == QColor(128, 0, 0),
                       "un disco no es granate ni verde" + cual + donde);
            }
        }
    }
    // Counts the rounded rectangles among the board's children instead of trusting the engine's
    // tables, so a disc left over from an earlier board shows up as one too many.
    int discosEnTablero = 0;
    for (Forma* f : w->pTablero->findChildren<Forma*>(Qt::FindDirectChildrenOnly)) {
        discosEnTablero += f->tipo() == TipoForma::RectanguloRedondeado ? 1 : 0;
    }
    EXIGIR(discosEnTablero == n, "el tablero tiene otro número de discos que NumDiscos" + donde);
    EXIGIR(verdes <= 1, "más de un disco verde" + donde);
    // At rest the one green disc is the chosen source, and only then.
    if (j.Origen == 0) {
        EXIGIR(verdes == 0, "un disco verde sin origen elegido" + donde);
    } else {
        // The tower must have a disc before its top slot is read in the next check.
        EXIGIR(j.Origen >= 1 && j.Origen <= 3 && j.Torres[j.Origen].Cuenta > 0,
               "origen elegido sobre una torre vacía" + donde);
        EXIGIR(verdes == 1 && verde == static_cast<Forma*>(
                                           j.Discos[j.Origen][j.Torres[j.Origen].Cuenta].Forma),
               "el origen elegido no es el disco verde" + donde);
    }
    EXIGIR(j.Destino == 0, "queda un destino elegido" + donde);

    EXIGIR(s(w->sbStatus->texto(0)) == TextoDiscos(n),
           "el panel 0 no dice el número de discos" + donde);
    EXIGIR(s(w->sbStatus->texto(1)) == TextoMovimientos(j.Movimientos),
           "el panel 1 no dice los movimientos: \"" + s(w->sbStatus->texto(1)) + "\" con " +
               std::to_string(j.Movimientos) + donde);
    // The expected text comes from the engine itself, so this proves that the window shows it, not
    // that its wording is right.
    EXIGIR(s(w->sbStatus->texto(2)) == j.TextoPanel2(), "el panel 2 no es el del motor" + donde);
    if (j.Torres[3].Cuenta == n && j.Movimientos > 0) {
        EXIGIR(!w->tCrono->isActive(), "el reloj sigue con la partida ganada" + donde);
    }

    for (int i = 0; i < 4; ++i) {
        EXIGIR(w->sbStatus->ancho(i) == AnchoPanelEstado(W),
               "un panel de estado no mide W div 4" + donde);
    }
    const int ancho = w->pControles->width();
    // In a window so narrow that the rule gives the buttons no width, their places are not
    // checked.
    if (AnchoBoton(ancho) > 0) {
        BotonImagen* botones[] = {w->sb1, w->sb2, w->sb3};
        for (int t = 1; t <= 3; ++t) {
            EXIGIR(botones[t - 1]->geometry() ==
                       QRect(LeftBoton(ancho, t), 9, AnchoBoton(ancho), 97),
                   "un botón de torre no está en su sitio" + donde);
        }
    }
    EXIGIR(w->frameGeometry().height() >= AltoMinimoVentana,
           "la ventana quedó por debajo de 300" + donde);
    if (solucionesEnCurso.empty()) {
        EXIGIR(!j.EnAuto, "EnAuto sin solución en curso" + donde);
    }
    // Progress is noted only after a full check has passed, so the watchdog measures the time
    // between checks.
    ultimoAvanceMs = ahoraMs();
}

// ---- the player ----

qint64 imagenNormal[4];

// Compares cache keys, not pixels: the same key means the same picture. It must run with no button
// held down, since a pressed one shows another image.
void ComprobarImagenes(const char* cuando) {
    // The null at index 0 lets the tower number be the index.
    BotonImagen* botones[] = {nullptr, w->sb1, w->sb2, w->sb3};
    for (int t = 1; t <= 3; ++t) {
        EXIGIR(botones[t]->glyph().cacheKey() == imagenNormal[t],
               std::string("el botón ") + std::to_string(t) + " no volvió a su imagen normal (" +
                   cuando + ")");
    }
}

// Shortcuts go to the active window, which on the offscreen platform does
// not come back by itself after a modal box.
// A dialog the key opens is answered by `alAbrir`, run from inside its
// modal loop; it is queued only after the wait for activation, which runs
// events of its own.
void Atajo(Qt::Key tecla, std::function<void()> alAbrir = {}) {
    if (QApplication::activeWindow() != w) {
        w->activateWindow();
        // The game window itself: Qt counts it as active while a box it owns is.
        EXIGIR(QTest::qWaitFor([] { return QApplication::activeWindow() == w; }),
               "la ventana del juego no se activa");
    }
    if (alAbrir) {
        // Posted, not called: the key below does not return until the dialog it opens has closed,
        // so this has to run from the dialog's own loop.
        QTimer::singleShot(0, w, std::move(alAbrir));
    }
    QTest::keyClick(w, tecla);
}

// Sends the events straight to the window, whatever has the focus, with text and key code given
// separately. That allows pairs such as ñ with Key_unknown. Both events live on the stack, so they
// must be sent and not posted.
void Teclear(QChar c, int tecla) {
    QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsar);
    QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &soltar);
}

// What one choice of tower t must do outside a solution.
struct Eleccion {
    // The chosen tower before this choice, 0 if none: it decides whether the choice is of a source
    // or of a destination.
    int origen;
    std::int64_t movimientos;
    // Changes with each new board, which is how a competition level won by the move is recognised.
    std::uint64_t partida;
    bool competicion;
    // Whether the choice should complete a legal move.
    bool mueve;
};

// Must be called before the click or key, and its result handed to DespuesDeElegir with the same
// t.
Eleccion AntesDeElegir(int t) {
    Juego& j = J();
    Eleccion e{j.Origen, j.Movimientos, j.Partida(), j.Competicion, false};
    if (t == 0 || j.Origen == 0) {
        return e;
    }
    const int o = j.Origen;
    // A disc may rest only on one with a lower number: 3 goes onto 2, but 2 does not go onto 3.
    // The empty tower is tested first so that slot 0 is not read, and choosing the source again
    // moves nothing.
    e.mueve = t != o && (j.Torres[t].Cuenta == 0 || j.Discos[o][j.Torres[o].Cuenta].Numero >
                                                        j.Discos[t][j.Torres[t].Cuenta].Numero);
    return e;
}

void DespuesDeElegir(int t, const Eleccion& e, bool dentroDeSolucion) {
    Juego& j = J();
    if (dentroDeSolucion || t == 0) {
        // Nothing may be chosen nor moved.
        EXIGIR(j.Origen == e.origen && j.Movimientos == e.movimientos && j.Partida() == e.partida,
               "una elección que no debía hacer nada cambió la partida");
        return;
    }
    if (e.origen == 0) {
        // Picking a source moves no disc, so the count read now is still the one from before the
        // choice.
        const bool vacia = j.Torres[t].Cuenta == 0;
        EXIGIR(j.Origen == (vacia ? 0 : t), "elegir el origen no dejó el origen esperado");
        EXIGIR(j.Movimientos == e.movimientos, "elegir el origen movió algo");
        return;
    }
    // The second choice ends the selection in every case, whether the move is legal, illegal or
    // back to the same tower.
    EXIGIR(j.Origen == 0, "elegir el destino no borró la elección");
    if (!e.mueve) {
        EXIGIR(j.Movimientos == e.movimientos && j.Partida() == e.partida,
               "un movimiento ilegal se hizo");
    } else if (j.Partida() == e.partida) {
        // From 4 moves the counter must read exactly 5; a move counted twice fails as surely as
        // one not counted.
        EXIGIR(j.Movimientos == e.movimientos + 1, "un movimiento legal no se contó");
    } else {
        // Only a competition level won by this move starts a new board.
        EXIGIR(e.competicion && j.Movimientos == 0,
               "un movimiento cambió de tablero sin ganar un nivel");
    }
}

// Each column of the keypad is one tower: 7, 4 and 1 on the left give tower 1. The digit 0 chooses
// none.
int TorreDeTecla(char c) {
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

// Takes any t other than 1 or 2 as tower 3, so the caller keeps t within 1..3.
BotonImagen* Boton(int t) { return t == 1 ? w->sb1 : t == 2 ? w->sb2 : w->sb3; }

// A left click lands on the button only where the button has pixels.
bool Acierta(BotonImagen* b) { return b->rect().contains(b->rect().center()); }

void AccionClic(bool dentro) {
    const int t = Entre(1, 3);
    BotonImagen* b = Boton(t);
    Anotar("clic izquierdo en sb" + std::to_string(t));
    // A button shrunk to nothing receives no click, so tower 0, meaning no change, is expected
    // then.
    const Eleccion e = AntesDeElegir(Acierta(b) ? t : 0);
    QTest::mouseClick(b, Qt::LeftButton);
    DespuesDeElegir(Acierta(b) ? t : 0, e, dentro);
}

void AccionOtroClic(bool dentro) {
    const int t = Entre(1, 3);
    BotonImagen* b = Boton(t);
    // Right clicks and releases outside must choose nothing, hence tower 0. The double click does
    // choose, so it takes its own snapshots and returns early.
    const Eleccion e = AntesDeElegir(0);
    switch (Entre(0, 2)) {
    case 0:
        Anotar("clic derecho en sb" + std::to_string(t));
        QTest::mouseClick(b, Qt::RightButton);
        break;
    case 1:
        Anotar("pulsar en sb" + std::to_string(t) + " y soltar fuera");
        QTest::mousePress(b, Qt::LeftButton);
        EXIGIR(b->glyph().cacheKey() != imagenNormal[t], "pulsar no cambió la imagen");
        // The release falls left of the button and below it, so the press is abandoned.
        // ComprobarImagenes, run after the action, then demands the normal picture again.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-7, b->height() + 9));
        break;
    default: {
        // As the window system delivers it: press, release, press, the
        // double click, release; two clicks in all.
        Anotar("doble clic en sb" + std::to_string(t));
        const int torre = Acierta(b) ? t : 0;
        const Eleccion primera = AntesDeElegir(torre);
        QTest::mouseClick(b, Qt::LeftButton);
        DespuesDeElegir(torre, primera, dentro);
        // Taken anew because the first click has changed the state. On a tower with discs and
        // nothing chosen before, the first click selects it and the second, on the same tower,
        // drops the selection.
        const Eleccion segunda = AntesDeElegir(torre);
        const QPoint centro = b->rect().center();
        QMouseEvent pulsar(QEvent::MouseButtonPress, centro, b->mapToGlobal(centro), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &pulsar);
        QMouseEvent doble(QEvent::MouseButtonDblClick, centro, b->mapToGlobal(centro),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &doble);
        // The last argument but one lists the buttons still held: none after a release.
        QMouseEvent soltar(QEvent::MouseButtonRelease, centro, b->mapToGlobal(centro),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &soltar);
        DespuesDeElegir(torre, segunda, dentro);
        return;
    }
    }
    DespuesDeElegir(0, e, dentro);
}

void AccionTecla(bool dentro) {
    // Digits most of the time, then letters, signs, Esc and a letter no
    // plain key table carries.
    static const std::string letras = "0123456789012345678901234567890123456789aZqx .-+*/";
    const int largo = static_cast<int>(letras.size());
    // letras has 50 characters, 40 of them digits, so the draw runs from 0 to 51: 50 stands for
    // Esc, 51 for ñ, and a digit comes up 40 times in 52.
    const int cual = Entre(0, largo + 1);
    QChar c;
    int tecla = 0;
    if (cual == largo) {
        c = QChar(27);
        tecla = Qt::Key_Escape;
    } else if (cual == largo + 1) {
        c = QChar(0xF1); // ñ
        tecla = Qt::Key_unknown;
    } else {
        c = QLatin1Char(letras[cual]);
        // Qt's key codes for digits and letters are those of the upper-case character, so 'a' is
        // sent with the code of 'A' and keeps its own text.
        tecla = c.toUpper().unicode();
    }
    Anotar(std::string("tecla '") + (c.unicode() == 27 ? std::string("Esc") : s(QString(c))) + "'");
    // A character outside ASCII becomes '?', which chooses no tower.
    const char ch = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    const int t = TorreDeTecla(ch);
    // During a solution even a digit must choose nothing; its sole effect is the cancellation
    // checked below.
    const Eleccion e = AntesDeElegir(dentro ? 0 : t);
    Teclear(c, tecla);
    DespuesDeElegir(dentro ? 0 : t, e, dentro);
    if (dentro) {
        EXIGIR(J().CancelarAuto, "una tecla durante la solución no la canceló");
    }
}

void AccionNuevoJuego() {
    Anotar("F2");
    Atajo(Qt::Key_F2);
    Juego& j = J();
    // Must hold from any earlier state, as F2 may come during a competition or in the middle of a
    // solution.
    EXIGIR(!j.Competicion && j.Movimientos == 0 && j.Torres[1].Cuenta == j.NumDiscos &&
               !w->tCrono->isActive(),
           "F2 no dejó una partida nueva parada y sin competición");
}

void AccionCompeticion() {
    Anotar("F3");
    Atajo(Qt::Key_F3);
    Juego& j = J();
    // Holds even if a competition was already under way: F3 starts again from 2 discs and no
    // points.
    EXIGIR(j.Competicion && j.NumDiscos == 2 && j.Puntuacion == 0 && j.Movimientos == 0,
           "F3 no empezó la competición con 2 discos");
}

void AccionAyuda() {
    Anotar("F1");
    const int antes = cajasVistas;
    const std::int64_t movimientos = J().Movimientos;
    // Returns with the help already answered by ResponderCaja, so the counter and the text can be
    // examined at once.
    Atajo(Qt::Key_F1);
    EXIGIR(cajasVistas == antes + 1 && ultimaCaja == QString::fromUtf8(TfPrincipal::TextoAyuda),
           "F1 no mostró la ayuda");
    // Also covers a running solution, which must stand still while the box is open.
    EXIGIR(J().Movimientos == movimientos, "algo se movió mientras estaba la ayuda");
}

void AccionAcercaDe() {
    Anotar("Acerca de...");
    bool visto = false;
    // Both draws are made before the box opens, so the order of the random sequence does not hang
    // on when the timer fires.
    const bool esperar = Moneda(25);
    const int forma = Entre(0, 3);
    // Posted before the trigger, which returns only when the box has closed. For the same reason
    // the references to these locals stay valid while the function runs.
    QTimer::singleShot(0, AboutBox, [&] {
        visto = AboutBox->isVisible();
        if (esperar) {
            QTest::qWait(520); // long enough for the pictures to alternate once
        }
        switch (forma) {
        case 0:
            AboutBox->OKButton->click();
            break;
        case 1:
            QTest::keyClick(AboutBox, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(AboutBox, Qt::Key_Escape);
            break; // the box ignores it
        default:
            AboutBox->close();
            break;
        }
        // Reached with the box open after Esc. Without this click the trigger would not return.
        if (AboutBox->isVisible()) {
            AboutBox->OKButton->click();
        }
    });
    const std::int64_t movimientos = J().Movimientos;
    w->Acercade1->trigger();
    EXIGIR(visto, "la caja Acerca de no se abrió");
    EXIGIR(!AboutBox->isVisible(), "la caja Acerca de no se cerró");
    EXIGIR(!AboutBox->tAcerca->isActive(), "el reloj de la caja Acerca de sigue tras cerrarla");
    EXIGIR(J().Movimientos == movimientos, "algo se movió mientras estaba la caja Acerca de");
}

QString TextoAlAzar(bool discos) {
    // Both tables mix good values, limits and rejects: 2 and 60 are the ends for the discs, with 1
    // and 61 just outside; for the speed 0 and 1000 are the ends, with -1 and 1001 outside.
    static const char* const discosTabla[] = {"",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "9",
                                              "12", "20", "60", "61", "99", "0",  "-3", "$A", "$3C",
                                              " 8", "8 ", "x",  "0x", "ab", "+4", "$",  " "};
    static const char* const velocidadTabla[] = {"",     "0",    "1",    "600",  "999",  "1000",
                                                 "1001", "-1",   "abc",  " 600", "600 ", "$3E8",
                                                 "0x10", "+700", "9999", "x",    "-",    "500"};
    if (Moneda(4)) {
        // Any digits the field takes.
        QString t;
        const int largo = Entre(1, discos ? 2 : 4);
        for (int i = 0; i < largo; ++i) {
            // Leading zeros are possible, so a text such as "07" is tried too.
            t += QChar('0' + Entre(0, 9));
        }
        return t;
    }
    if (discos) {
        return QString::fromLatin1(
            discosTabla[Entre(0, static_cast<int>(std::size(discosTabla)) - 1)]);
    }
    return QString::fromLatin1(
        velocidadTabla[Entre(0, static_cast<int>(std::size(velocidadTabla)) - 1)]);
}

// Types as a player would, so the field's own limits apply and what it ends up holding may differ
// from texto. AccionConfiguracion therefore reads the fields back.
void Escribir(EditEtiquetado* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    // The typing then replaces the old content instead of adding to it; with an empty text, Delete
    // clears the field.
    campo->selectAll();
    if (texto.isEmpty()) {
        QTest::keyClick(campo, Qt::Key_Delete);
    } else {
        QTest::keyClicks(campo, texto);
    }
}

void AccionConfiguracion(bool dentro) {
    const QString discos = TextoAlAzar(true);
    // One time in three the speed is left as the dialog shows it, to test that an untouched field
    // is kept.
    const bool tocarVelocidad = !Moneda(3);
    const QString velocidad = TextoAlAzar(false);
    const int final = Entre(0, 4);
    static const char* const finales[] = {"Enter", "Esc", "Aceptar", "Cancelar", "cerrar"};
    Anotar("F9 discos \"" + s(discos) + "\"" +
           (tocarVelocidad ? " velocidad \"" + s(velocidad) + "\""
                           : std::string(" velocidad sin tocar")) +
           " y " + finales[final]);
    Juego& j = J();
    const int numAntes = j.NumDiscos;
    const int retardoAntes = j.Retardo;
    const std::uint64_t partidaAntes = j.Partida();
    bool visto = false;
    bool siguioAbierto = false;
    QString textoVelocidad;
    Atajo(Qt::Key_F9, [&] {
        visto = fConfig->isVisible();
        // Nothing to type into; the check after Atajo ends the run with its own message.
        if (!visto) {
            return;
        }
        Escribir(fConfig->leNumDiscos, discos);
        if (tocarVelocidad) {
            Escribir(fConfig->leVelocidad, velocidad);
        }
        // Read while the dialog is still open, whether or not the speed was typed, as the value it
        // is going to judge.
        textoVelocidad = fConfig->leVelocidad->text();
        QWidget* foco = Moneda(2) ? fConfig->leNumDiscos : fConfig->leVelocidad;
        foco->setFocus(Qt::TabFocusReason);
        switch (final) {
        case 0:
            QTest::keyClick(foco, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(foco, Qt::Key_Escape);
            break;
        case 2:
            fConfig->bAceptar->click();
            break;
        case 3:
            fConfig->bCancelar->click();
            break;
        default:
            fConfig->close();
            break;
        }
        if (fConfig->isVisible()) {
            // A refused value keeps the dialog open for correction.
            siguioAbierto = true;
            // Esc discards what was refused and lets the modal loop finish; without it Atajo would
            // not return.
            QTest::keyClick(fConfig->leNumDiscos, Qt::Key_Escape);
        }
    });
    EXIGIR(visto, "F9 no abrió la configuración");
    EXIGIR(!fConfig->isVisible(), "la configuración no se cerró");

    // What the dialog should have kept.
    std::int32_t a = 0;
    std::int32_t v = 0;
    // Enter and Aceptar accept; Esc, Cancelar and the close box all discard.
    const bool aceptar = final == 0 || final == 2;
    // If the first text is not a number the second is not read and v stays 0, but leidos is false
    // then and v goes unused.
    const bool leidos =
        StrToInt(s(fConfig->leNumDiscos->text()), a) && StrToInt(s(textoVelocidad), v);
    const bool discosBien = a >= 2 && a <= MaxDiscos;
    const bool velocidadBien = v >= 0 && v <= 1000;
    if (aceptar && leidos && discosBien && velocidadBien) {
        // Speed 600 gives a pause of (1000 - 600) / 2 = 200, and 999 gives 0 by integer division.
        // The board must be a new one even when the number of discs is the same as before.
        EXIGIR(!siguioAbierto && j.NumDiscos == a && j.Retardo == (1000 - v) / 2 &&
                   !j.Competicion && j.Partida() != partidaAntes && j.Movimientos == 0,
               "aceptar valores buenos no empezó la partida pedida");
    } else {
        EXIGIR(j.NumDiscos == numAntes && j.Partida() == partidaAntes,
               "la configuración cambió la partida sin aceptar valores buenos");
        // The speed is kept on its own merit: accepting 61 discs with speed 600 leaves the board
        // alone but still sets the pause to 200. Cancelling keeps the old pause.
        const bool guardaRetardo = aceptar && leidos && velocidadBien;
        EXIGIR(j.Retardo == (guardaRetardo ? (1000 - v) / 2 : retardoAntes),
               "la pausa no quedó como debía tras la configuración");
    }
    if (dentro) {
        // The solution's pace is held at 0 so the run stays short.
        j.Retardo = 0;
    }
}

void AccionTamano() {
    int ancho = Entre(150, 1400);
    // A third of the heights lie under 300, so that Comprobar sees the window hold its minimum
    // height.
    int alto = Moneda(3) ? Entre(60, 299) : Entre(300, 1000);
    const int como = Entre(0, 9);
    if (como == 0) {
        Anotar("maximizar");
        w->showMaximized();
    } else if (como == 1) {
        Anotar("tamaño normal");
        w->showNormal();
    } else {
        Anotar("tamaño " + std::to_string(ancho) + "x" + std::to_string(alto));
        w->resize(ancho, alto);
    }
    // Lets the resize reach the window before the board is compared with its new size.
    QCoreApplication::processEvents();
}

// Needed because the two call each other: UnaAccion starts a solution here, and that solution's
// processing points lead back to UnaAccion through EnCadaProceso.
void AccionAuto();

void UnaAccion(bool dentro) {
    ++numeroAccion;
    const int profundidad = static_cast<int>(solucionesEnCurso.size());
    // Weights: clicks and keys most, a bit of everything else. Inside a
    // solution a key cancels it, so keys are rarer there.
    struct Peso {
        // Relative weights, used according to whether the action is fired outside a solution or
        // inside one.
        int fuera, dentro;
    };
    // In the order of the switch below. They add up to 97 outside and 38 inside, so a key has 30
    // chances in 97 outside but 3 in 38 inside.
    static const Peso pesos[] = {{30, 12}, {8, 4}, {30, 3}, {4, 2}, {2, 1},
                                 {10, 3},  {4, 3}, {2, 2},  {2, 2}, {5, 6}};
    int total = 0;
    for (const Peso& p : pesos) {
        total += dentro ? p.dentro : p.fuera;
    }
    int r = Entre(0, total - 1);
    int cual = 0;
    for (; cual < static_cast<int>(std::size(pesos)); ++cual) {
        // Walks through the weights until r falls below 0. Inside, r = 17 goes to 5, then 1, then
        // -2, and stops at 2, a key. As r starts below the total, the loop ends within the table.
        r -= dentro ? pesos[cual].dentro : pesos[cual].fuera;
        if (r < 0) {
            break;
        }
    }
    if (cual == 5 && profundidad >= 3) {
        cual = 0; // three solutions inside each other are enough
    }
    switch (cual) {
    case 0:
        AccionClic(dentro);
        break;
    case 1:
        AccionOtroClic(dentro);
        break;
    case 2:
        AccionTecla(dentro);
        break;
    case 3:
        AccionNuevoJuego();
        break;
    case 4:
        AccionCompeticion();
        break;
    case 5:
        AccionAuto();
        break;
    case 6:
        AccionConfiguracion(dentro);
        break;
    case 7:
        AccionAyuda();
        break;
    case 8:
        AccionAcercaDe();
        break;
    default:
        AccionTamano();
        break;
    }
    // Run after each action, nested ones included, so a fault is caught at the action that caused
    // it.
    ComprobarImagenes("tras la acción");
    Comprobar(dentro ? "dentro de una solución" : "fuera de las soluciones");
}

long solucionesArrancadas = 0;
long accionesDentro = 0;
long solucionesCompletas = 0;
std::size_t profundidadMaxima = 0;

// Plays one solution from F4 to its end. The key does not return until then; meanwhile
// EnCadaProceso may fire further actions, among them another AccionAuto, which leaves its entry on
// top of this one until it finishes.
void AccionAuto() {
    Juego& j = J();
    j.Retardo = 0; // the solutions here always run at pause 0
    Solucion nueva;
    // Predicted, not read back: with board 7 on screen the solution must run on board 8. A wrong
    // guess would make situar reject its first move.
    nueva.partida = j.Partida() + 1; // the first thing "Auto" does is a new board
    nueva.accionesRestantes = Entre(0, 12);
    nueva.espera = Entre(0, 6);
    nueva.numDiscos = j.NumDiscos;
    Anotar("F4 con " + std::to_string(j.NumDiscos) + " discos, nivel " +
           std::to_string(solucionesEnCurso.size() + 1));
    // Has to be there before the key, since avisoAuto, situar and EnCadaProceso all look at the
    // last entry while the key is being handled.
    solucionesEnCurso.push_back(nueva);
    profundidadMaxima = std::max(profundidadMaxima, solucionesEnCurso.size());
    ++solucionesArrancadas;
    Atajo(Qt::Key_F4);
    // A copy, as the entry disappears in the next statement.
    const Solucion hecha = solucionesEnCurso.back();
    solucionesEnCurso.pop_back();
    Anotar("fin de F4, nivel " + std::to_string(solucionesEnCurso.size() + 1));
    EXIGIR(hecha.arrancada, "F4 no mostró el aviso");
    if (j.Partida() == hecha.partida && !j.CancelarAuto) {
        // Nobody stopped it: the whole solution was played.
        ++solucionesCompletas;
        // Three discs must take exactly 7 moves, end on tower 3 and leave the clock stopped. A
        // solution cancelled, or whose board was replaced from inside, is not held to this.
        EXIGIR(j.Torres[3].Cuenta == j.NumDiscos &&
                   j.Movimientos == MinimoMovimientos(j.NumDiscos) && !w->tCrono->isActive(),
               "una solución sin interrupciones no terminó con todo en la torre 3 en 2^n-1 "
               "movimientos");
    }
    // A nested solution may return into an outer one still under way, so nothing is demanded of
    // EnAuto then.
    if (solucionesEnCurso.empty()) {
        EXIGIR(!j.EnAuto, "EnAuto sigue tras terminar la solución");
    }
}

// Replaces the random actions at the solution's processing points while the
// ending runs.
std::function<void()> alProcesarEnSolucion;

// Runs at each processing point of the window and decides whether the solution in control gets a
// check, a wait, an action or a final Esc.
void EnCadaProceso() {
    // With a box open, input for the game window would be blocked, so nothing is fired.
    if (solucionesEnCurso.empty() || QApplication::activeModalWidget()) {
        return;
    }
    Solucion& s = solucionesEnCurso.back();
    // Skips a solution whose notice is still open, one already busy with an action, and one whose
    // board has been replaced and which is only unwinding.
    if (!s.arrancada || s.accionEnCurso || !J().EnAuto || J().Partida() != s.partida) {
        return;
    }
    if (alProcesarEnSolucion) {
        // Leaves before Comprobar, so no progress is noted while the ending runs.
        alProcesarEnSolucion();
        return;
    }
    Comprobar("en un punto de proceso de la solución");
    // With espera at 2, two points are only checked and the third one fires the action.
    if (s.espera > 0) {
        --s.espera;
        return;
    }
    if (s.accionesRestantes <= 0) {
        // Small solutions play out; large ones get a key.
        if (s.numDiscos > 10 && !J().CancelarAuto) {
            // Raised so that a processing point reached while the key is handled does not fire
            // another. Ten discs, 1023 moves, still play to the end; eleven do not.
            s.accionEnCurso = true;
            ++numeroAccion;
            Anotar("Esc para cancelar la solución larga");
            Teclear(QChar(27), Qt::Key_Escape);
            EXIGIR(J().CancelarAuto, "Esc no canceló la solución");
            solucionesEnCurso.back().accionEnCurso = false;
        }
        return;
    }
    // All changes to the entry come before UnaAccion, which may push and pop further solutions; s
    // is not used after it.
    --s.accionesRestantes;
    s.espera = Entre(0, 12);
    s.accionEnCurso = true;
    ++accionesDentro;
    UnaAccion(true);
    // The vector may have grown and shrunk meanwhile; the entry is still ours.
    solucionesEnCurso.back().accionEnCurso = false;
}

// ---- the ending ----

void CerrarDuranteSolucion() {
    // Checks that closing the window ends a long solution quickly. Twenty discs need 1048575
    // moves, so the solution is sure to be still running when the window closes.
    Juego& j = J();
    ++numeroAccion;
    Anotar("cerrar la ventana durante una solución de 20 discos");
    // Set directly in the engine; F4 begins with a new board, which takes this number.
    j.NumDiscos = 20;
    j.Retardo = 0;
    Solucion final;
    final.partida = j.Partida() + 1;
    final.numDiscos = 20;
    solucionesEnCurso.push_back(final);
    int puntos = 0;
    Reloj::time_point cerrada{};
    alProcesarEnSolucion = [&] {
        // Equality makes the window close once, though the points that follow keep on counting.
        if (++puntos == 300) {
            cerrada = Reloj::now();
            w->close();
        }
    };
    // Comes back when the solution has unwound, so the time taken next measures how long that
    // lasted.
    Atajo(Qt::Key_F4);
    const auto tras = Reloj::now();
    // The lambda refers to locals of this function and must not outlive it.
    alProcesarEnSolucion = nullptr;
    solucionesEnCurso.pop_back();
    // Checked before the time is worked out: without the close, cerrada would still hold its
    // initial value.
    EXIGIR(puntos >= 300, "la solución terminó antes de poder cerrar la ventana");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tras - cerrada).count();
    std::printf("la solución volvió %lld ms después de cerrar la ventana, con %lld movimientos\n",
                static_cast<long long>(ms), static_cast<long long>(j.Movimientos));
    // Far below the minutes the rest of the solution would take, and far
    // above what a loaded machine needs to unwind it.
    EXIGIR(ms < 20000, "la solución no terminó pronto tras cerrar la ventana");
    EXIGIR(!j.EnAuto && j.Terminando(), "cerrar la ventana no dio la solución por terminada");
    EXIGIR(j.Movimientos < MinimoMovimientos(20), "la solución siguió hasta el final tras cerrar");
    EXIGIR(!w->isVisible(), "la ventana sigue visible tras cerrarla");
}

// The whole run, called once from inside the main loop: start, random actions, optional picture
// and the closing of the window.
void Escenario(long acciones) {
    Anotar("arranque");
    w->show();
    w->activateWindow();
    EXIGIR(QTest::qWaitForWindowActive(w), "la ventana del juego no se activa");
    // Taken before any button is pressed, as these keys are the reference for ComprobarImagenes.
    imagenNormal[1] = w->sb1->glyph().cacheKey();
    imagenNormal[2] = w->sb2->glyph().cacheKey();
    imagenNormal[3] = w->sb3->glyph().cacheKey();
    Comprobar("al empezar");
    // Actions fired inside solutions count as well, so fewer than `acciones` calls are made here,
    // and the last one may go past the limit.
    while (numeroAccion < acciones) {
        UnaAccion(false);
    }
    // Unset and empty both mean no picture. It has to be taken now, as the next step closes the
    // window.
    if (const char* ruta = std::getenv("HANOI_CAPTURA"); ruta && *ruta) {
        // To look at the board the run left behind.
        w->grab().save(QString::fromLocal8Bit(ruta));
    }
    CerrarDuranteSolucion();
}

// Reports a hang: the GUI thread has stopped making progress.
class Vigia {
  public:
    // limite_ is in milliseconds. The thread starts in this initialiser and uses the other
    // members, so hilo_ must remain the last one declared.
    explicit Vigia(int limiteMs) : limite_(limiteMs), hilo_([this] { Vigilar(); }) {}
    ~Vigia() {
        {
            // Under the lock, so the flag cannot change between the thread's test and its sleep
            // and leave the notification unheard.
            std::lock_guard<std::mutex> g(m_);
            fin_ = true;
        }
        cv_.notify_all();
        // The thread uses the members, so it must have ended before they are destroyed.
        hilo_.join();
    }

  private:
    void Vigilar() {
        std::unique_lock<std::mutex> g(m_);
        // Wakes every 500 ms to compare times and returns true only when fin_ is set; a spurious
        // wake-up just goes on waiting.
        while (!cv_.wait_for(g, std::chrono::milliseconds(500), [this] { return fin_; })) {
            if (ahoraMs() - ultimoAvanceMs.load() > limite_) {
                Informe("el programa no avanza desde hace " + std::to_string(limite_ / 1000) +
                        " s (¿colgado?)");
                // The GUI thread is stuck and cannot unwind, so the process is ended from here.
                std::_Exit(1);
            }
        }
    }
    int limite_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::thread hilo_;
};

// Unset or empty gives the default. Text that does not start with a number is read as 0.
std::uint64_t LeerEntorno(const char* nombre, std::uint64_t porDefecto) {
    const char* valor = std::getenv(nombre);
    if (!valor || !*valor) {
        return porDefecto;
    }
    return std::strtoull(valor, nullptr, 10);
}

// The offscreen platform warns about every window it cannot size from its
// hints; thousands of resizes would bury the seed under those lines.
QtMessageHandler avisosDeQt = nullptr;

void FiltrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    // Everything else goes to the handler that was there before, or to stderr if there was none.
    if (avisosDeQt) {
        avisosDeQt(tipo, contexto, texto);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Installed before the application object, so that warnings from its start are filtered as
    // well.
    avisosDeQt = qInstallMessageHandler(FiltrarAvisos);
    QApplication app(argc, argv);

    semilla = SemillaDePrueba();
    const long acciones = static_cast<long>(LeerEntorno("HANOI_ACCIONES", 10000));
    // Before the first draw; any use of azar ahead of this would not follow the seed.
    azar.seed(semilla);
    std::printf("%ld acciones\n", acciones);
    std::fflush(stdout);

    // Room for more than the three nested solutions UnaAccion allows, so a push does not move the
    // entries.
    solucionesEnCurso.reserve(8);
    w = new VentanaVigilada;
    CrearVentanas(Splash::Sin, w);
    // In place before the first action, since a box nobody answers would stop the run in its modal
    // loop.
    Aplicacion::setObservadorMensajes(ResponderCaja);

    // Not a timer: Qt never runs a timer inside its own timeout, so a
    // solution started from one would get no actions of its own.
    w->alProcesar = EnCadaProceso;

    const auto inicio = Reloj::now();
    // Set before the watchdog starts; from 0 its first look could already report a hang.
    ultimoAvanceMs = ahoraMs();
    int resultado = -1;
    Reloj::time_point finEscenario{};
    {
        // Allows 60 seconds between two notes of progress. The block ends its thread before the
        // results are examined.
        Vigia vigia(60000);
        // Runs the play from inside exec, so that closing the window can end a loop that is really
        // running.
        QTimer::singleShot(0, &app, [&] {
            Escenario(acciones);
            finEscenario = Reloj::now();
        });
        // Closing the window asked the program to end: exec returns.
        resultado = app.exec();
    }
    const auto salida = Reloj::now();
    // Still at its initial value if exec returned before Escenario had finished.
    EXIGIR(finEscenario != Reloj::time_point{},
           "el bucle principal terminó antes de acabar las acciones");
    EXIGIR(resultado == 0, "el bucle principal no terminó con 0 tras cerrar la ventana");
    const auto msSalida =
        std::chrono::duration_cast<std::chrono::milliseconds>(salida - finEscenario).count();
    // Measures only the time from the end of the play to the return of exec, not the play itself.
    EXIGIR(msSalida < 20000, "el bucle principal tardó en terminar tras cerrar la ventana");
    // Both hooks are removed before the windows go, so nothing can act on them during the
    // destruction.
    w->alProcesar = nullptr;
    Aplicacion::setObservadorMensajes({});

    std::printf("%ld acciones (%ld dentro de soluciones) en %.1f s: %ld soluciones (%ld completas, "
                "hasta %zu anidadas), %ld movimientos, %d cajas\n",
                numeroAccion, accionesDentro,
                std::chrono::duration<double>(salida - inicio).count(), solucionesArrancadas,
                solucionesCompletas, profundidadMaxima, w->movimientosVistos, cajasVistas);
    DestruirVentanas();
    return 0;
}
