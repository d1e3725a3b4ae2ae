// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random play against the real game window, the board checked after
// every action: the actions a player can take, how often each comes, inside
// and outside solutions running inside each other, and the ending that closes
// the window during a long solution.
#include "conductor.h"
#include "control.h"
#include "modelo.h"
#include "registro.h"
#include "semilla.h"
#include "textos.h"
#include "uAcercaDe.h"
#include "uConfig.h"

#include "plataforma/botonimagen.h"
#include "plataforma/editetiquetado.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using azar::anotar;
using azar::Conductor;
using azar::entre;
using azar::moneda;
using azar::Solucion;
using Reloj = std::chrono::steady_clock;

// Plays the game at random through its real window and stops at the first broken expectation. main
// seeds the generator and starts the scenario from a timer inside the main loop; the scenario then
// draws weighted actions, each of which notes what it does, acts through the Conductor and
// compares the engine with what should have happened. Pressing F4 runs a whole solution before
// returning, and its processing points call back into Casos, which can play further actions there,
// even another F4. A stack of Solucion entries in the Conductor keeps track of those nested runs.
// The scenario ends by closing the window during a long solution, which lets the main loop return.
std::string s(const QString& q) { return q.toStdString(); }

// What the run did, for its last line.
struct Cifras {
    long solucionesArrancadas = 0;
    // Counts the random actions played inside a solution, not the Esc that cuts a long one short.
    long accionesDentro = 0;
    // Solutions that ended uncancelled and on their own board.
    long solucionesCompletas = 0;
    // Counts running solutions, so 1 means that none ever ran inside another.
    std::size_t profundidadMaxima = 0;
};

// Chooses and checks the actions. It hooks itself into the Conductor for its whole life, so the
// Conductor must outlive it.
class Casos {
  public:
    explicit Casos(Conductor& c) : c_(c) {
        c_.alProcesar = [this] { enCadaProceso(); };
    }
    // The callback holds this, so it must not stay behind once the object is gone.
    ~Casos() { c_.alProcesar = nullptr; }
    // A copy would share the Conductor while the callback still pointed at the first object.
    Casos(const Casos&) = delete;
    Casos& operator=(const Casos&) = delete;

    void escenario(long acciones);
    const Cifras& cifras() const { return cifras_; }

  private:
    Juego& j() { return c_.juego(); }
    TfPrincipal& w() { return c_.ventana(); }

    void unaAccion(bool dentro);
    void accionClic(bool dentro);
    void accionOtroClic(bool dentro);
    void accionTecla(bool dentro);
    void accionNuevoJuego();
    void accionCompeticion();
    void accionAyuda();
    void accionAcercaDe();
    void accionConfiguracion(bool dentro);
    void accionTamano();
    void accionAuto();
    void enCadaProceso();
    void cerrarDuranteSolucion();

    Conductor& c_;
    Cifras cifras_;
    // Replaces the random actions at the solution's processing points while
    // the ending runs.
    std::function<void()> alProcesarEnSolucion_;
};

// A left click lands on the button only where the button has pixels.
bool acierta(BotonImagen* b) { return b->rect().contains(b->rect().center()); }

// The engine's state is taken before the click and compared after it. Tower 0 stands for no
// choice: in a window so small that the button's centre falls outside its own rectangle, the click
// must change nothing.
void Casos::accionClic(bool dentro) {
    const int t = entre(1, 3);
    BotonImagen* b = c_.boton(t);
    anotar("clic izquierdo en sb" + std::to_string(t));
    const azar::Eleccion e = azar::antesDeElegir(j(), acierta(b) ? t : 0);
    QTest::mouseClick(b, Qt::LeftButton);
    azar::despuesDeElegir(j(), acierta(b) ? t : 0, e, dentro);
}

// Mouse gestures other than a plain click. A right click and a press released outside must choose
// no tower, so both are checked against 0 at the end; the double click does its own checks.
void Casos::accionOtroClic(bool dentro) {
    const int t = entre(1, 3);
    BotonImagen* b = c_.boton(t);
    const azar::Eleccion e = azar::antesDeElegir(j(), 0);
    switch (entre(0, 2)) {
    case 0:
        anotar("clic derecho en sb" + std::to_string(t));
        QTest::mouseClick(b, Qt::RightButton);
        break;
    case 1:
        anotar("pulsar en sb" + std::to_string(t) + " y soltar fuera");
        QTest::mousePress(b, Qt::LeftButton);
        // Checked while the button is still held down, since the pressed picture lasts just that
        // long.
        EXIGIR(b->glyph().cacheKey() != c_.imagenNormal(t), "pulsar no cambió la imagen");
        // To the left of the button and below it, so the release does not count as a click.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-7, b->height() + 9));
        break;
    default: {
        // As the window system delivers it: press, release, press, the
        // double click, release; two clicks in all.
        anotar("doble clic en sb" + std::to_string(t));
        const int torre = acierta(b) ? t : 0;
        const azar::Eleccion primera = azar::antesDeElegir(j(), torre);
        // The first of the two clicks is checked on its own, because the second starts from the
        // state it leaves.
        QTest::mouseClick(b, Qt::LeftButton);
        azar::despuesDeElegir(j(), torre, primera, dentro);
        const azar::Eleccion segunda = azar::antesDeElegir(j(), torre);
        const QPoint centro = b->rect().center();
        // From here the events are built by hand, so that the double click event comes between
        // this press and its release. Together the three must count as one click.
        QMouseEvent pulsar(QEvent::MouseButtonPress, centro, b->mapToGlobal(centro), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &pulsar);
        QMouseEvent doble(QEvent::MouseButtonDblClick, centro, b->mapToGlobal(centro),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &doble);
        QMouseEvent soltar(QEvent::MouseButtonRelease, centro, b->mapToGlobal(centro),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &soltar);
        azar::despuesDeElegir(j(), torre, segunda, dentro);
        // Both clicks are already checked. Going on to the common check would compare the board
        // with the state from before the first one and expect no choice.
        return;
    }
    }
    azar::despuesDeElegir(j(), 0, e, dentro);
}

void Casos::accionTecla(bool dentro) {
    // Digits most of the time, then letters, signs, Esc and a letter no
    // plain key table carries.
    static const std::string letras = "0123456789012345678901234567890123456789aZqx .-+*/";
    // The string has 50 characters, so of the 52 picks 0 to 49 index it, 50 is Esc and 51 is ñ.
    // Digits take 40 of them.
    const int largo = static_cast<int>(letras.size());
    const int cual = entre(0, largo + 1);
    QChar ch;
    int tecla = 0;
    if (cual == largo) {
        ch = QChar(27);
        tecla = Qt::Key_Escape;
    } else if (cual == largo + 1) {
        ch = QChar(0xF1); // ñ
        tecla = Qt::Key_unknown;
    } else {
        ch = QLatin1Char(letras[cual]);
        // Qt's key codes for letters are those of the capitals, so 'a' is sent with the code of
        // 'A'; digits and signs stay as they are.
        tecla = ch.toUpper().unicode();
    }
    anotar(std::string("tecla '") + (ch.unicode() == 27 ? std::string("Esc") : s(QString(ch))) +
           "'");
    // torreDeTecla takes a plain char; ñ does not fit in ASCII and goes in as '?'.
    const char ascii = ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '?';
    const int t = azar::torreDeTecla(ascii);
    // During a solution a key cancels it instead of choosing a tower, so not even a digit may
    // count as a choice.
    const azar::Eleccion e = azar::antesDeElegir(j(), dentro ? 0 : t);
    c_.teclear(ch, tecla);
    azar::despuesDeElegir(j(), dentro ? 0 : t, e, dentro);
    if (dentro) {
        EXIGIR(j().CancelarAuto(), "una tecla durante la solución no la canceló");
    }
}

// F2 must work from any state, also inside a solution or a competition: all discs back on tower 1,
// no moves and the clock stopped.
void Casos::accionNuevoJuego() {
    anotar("F2");
    c_.atajo(Qt::Key_F2);
    EXIGIR(!j().Competicion() && j().Movimientos() == 0 &&
               j().Torres(1).Cuenta == j().NumDiscos() &&
               !control<QTimer>(&w(), "tCrono")->isActive(),
           "F2 no dejó una partida nueva parada y sin competición");
}

void Casos::accionCompeticion() {
    anotar("F3");
    c_.atajo(Qt::Key_F3);
    EXIGIR(j().Competicion() && j().NumDiscos() == 2 && j().Puntuacion() == 0 &&
               j().Movimientos() == 0,
           "F3 no empezó la competición con 2 discos");
}

void Casos::accionAyuda() {
    anotar("F1");
    const int antes = c_.cajasVistas();
    // Inside a solution the board could go on changing behind the box; the count must be the same
    // once the box is closed.
    const std::int64_t movimientos = j().Movimientos();
    c_.atajo(Qt::Key_F1);
    // Exactly one more box, and the last one seen must carry the help text.
    EXIGIR(c_.cajasVistas() == antes + 1 &&
               c_.cajas.back() == QString::fromUtf8(TfPrincipal::TextoAyuda),
           "F1 no mostró la ayuda");
    EXIGIR(j().Movimientos() == movimientos, "algo se movió mientras estaba la ayuda");
}

// Opening the box blocks until it closes, so the steps that look at it and close it are queued
// first and run in the box's own event loop.
void Casos::accionAcercaDe() {
    anotar("Acerca de...");
    bool visto = false;
    const bool esperar = moneda(25);
    const int forma = entre(0, 3);
    QTimer::singleShot(0, AboutBox, [&] {
        visto = AboutBox->isVisible();
        if (esperar) {
            QTest::qWait(520); // long enough for the pictures to alternate once
        }
        switch (forma) {
        case 0:
            control<QPushButton>(AboutBox, "OKButton")->click();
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
        // Esc leaves the box open, so it is closed here with its button; otherwise the trigger
        // below would not return.
        if (AboutBox->isVisible()) {
            control<QPushButton>(AboutBox, "OKButton")->click();
        }
    });
    const std::int64_t movimientos = j().Movimientos();
    control<QAction>(&w(), "Acercade1")->trigger();
    EXIGIR(visto, "la caja Acerca de no se abrió");
    EXIGIR(!AboutBox->isVisible(), "la caja Acerca de no se cerró");
    // The clock that alternates the pictures must stop with the box.
    EXIGIR(!control<QTimer>(AboutBox, "tAcerca")->isActive(),
           "el reloj de la caja Acerca de sigue tras cerrarla");
    EXIGIR(j().Movimientos() == movimientos, "algo se movió mientras estaba la caja Acerca de");
}

// Text for one of the dialog's two fields, drawn from a table that mixes good values, values at
// and beyond the limits, and malformed ones. discos picks the table for the number of discs;
// otherwise the one for the speed is used.
QString textoAlAzar(bool discos) {
    static const char* const discosTabla[] = {"",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "9",
                                              "12", "20", "60", "61", "99", "0",  "-3", "$A", "$3C",
                                              " 8", "8 ", "x",  "0x", "ab", "+4", "$",  " "};
    static const char* const velocidadTabla[] = {"",     "0",    "1",    "600",  "999",  "1000",
                                                 "1001", "-1",   "abc",  " 600", "600 ", "$3E8",
                                                 "0x10", "+700", "9999", "x",    "-",    "500"};
    if (moneda(4)) {
        // Any digits the field takes.
        QString t;
        const int largo = entre(1, discos ? 2 : 4);
        for (int i = 0; i < largo; ++i) {
            t += QChar('0' + entre(0, 9));
        }
        return t;
    }
    if (discos) {
        // entre includes both ends, hence the size less one.
        return QString::fromLatin1(
            discosTabla[entre(0, static_cast<int>(std::size(discosTabla)) - 1)]);
    }
    return QString::fromLatin1(
        velocidadTabla[entre(0, static_cast<int>(std::size(velocidadTabla)) - 1)]);
}

// Types the text key by key, so that the field's own limits apply as they do for a player. What
// ends up in the field may therefore differ from texto.
void escribir(EditEtiquetado* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    campo->selectAll();
    if (texto.isEmpty()) {
        // Typing nothing would leave the selected text in place, so an empty text needs a Delete.
        QTest::keyClick(campo, Qt::Key_Delete);
    } else {
        QTest::keyClicks(campo, texto);
    }
}

// Fills in the settings dialog, closes it in one of five ways and compares the game with the
// engine's own answer to the same texts. The texts and the way out are drawn before F9, so the
// note made beforehand already tells the plan.
void Casos::accionConfiguracion(bool dentro) {
    const QString discos = textoAlAzar(true);
    const bool tocarVelocidad = !moneda(3);
    const QString velocidad = textoAlAzar(false);
    const int final = entre(0, 4);
    static const char* const finales[] = {"Enter", "Esc", "Aceptar", "Cancelar", "cerrar"};
    anotar("F9 discos \"" + s(discos) + "\"" +
           (tocarVelocidad ? " velocidad \"" + s(velocidad) + "\""
                           : std::string(" velocidad sin tocar")) +
           " y " + finales[final]);
    // State from before the dialog, to tell a setting that was kept from one that changed.
    const int numAntes = j().NumDiscos();
    const int retardoAntes = j().Retardo();
    const std::uint64_t partidaAntes = j().Partida();
    const int cajasAntes = c_.cajasVistas();
    bool visto = false;
    bool siguioAbierto = false;
    QString textoVelocidad;
    // The function passed with the key does its work while the dialog is open; atajo returns once
    // it has closed.
    c_.atajo(Qt::Key_F9, [&] {
        visto = fConfig->isVisible();
        if (!visto) {
            return;
        }
        escribir(control<EditEtiquetado>(fConfig, "leNumDiscos"), discos);
        if (tocarVelocidad) {
            escribir(control<EditEtiquetado>(fConfig, "leVelocidad"), velocidad);
        }
        // Read back from the field instead of using velocidad: an untouched field keeps what the
        // dialog put there, and typed text may have been cut.
        textoVelocidad = control<EditEtiquetado>(fConfig, "leVelocidad")->text();
        QWidget* foco = moneda(2) ? control<EditEtiquetado>(fConfig, "leNumDiscos")
                                  : control<EditEtiquetado>(fConfig, "leVelocidad");
        foco->setFocus(Qt::TabFocusReason);
        switch (final) {
        case 0:
            QTest::keyClick(foco, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(foco, Qt::Key_Escape);
            break;
        case 2:
            control<QPushButton>(fConfig, "bAceptar")->click();
            break;
        case 3:
            control<QPushButton>(fConfig, "bCancelar")->click();
            break;
        default:
            fConfig->close();
            break;
        }
        if (fConfig->isVisible()) {
            // A refused value keeps the dialog open for correction.
            siguioAbierto = true;
            QTest::keyClick(control<EditEtiquetado>(fConfig, "leNumDiscos"), Qt::Key_Escape);
        }
    });
    EXIGIR(visto, "F9 no abrió la configuración");
    EXIGIR(!fConfig->isVisible(), "la configuración no se cerró");

    // What the dialog should have kept: the engine's answer to the texts,
    // when they were accepted at all.
    const bool aceptar = final == 0 || final == 2;
    const Configuracion esperada =
        aceptar ? azar::configuracionEsperada(
                      s(control<EditEtiquetado>(fConfig, "leNumDiscos")->text()), s(textoVelocidad))
                : Configuracion{};
    // Good values start a new game, so the board's number must change even when the number of
    // discs is the same as before.
    if (esperada.discos) {
        EXIGIR(!siguioAbierto && j().NumDiscos() == *esperada.discos &&
                   j().Retardo() == *esperada.retardo && !j().Competicion() &&
                   j().Partida() != partidaAntes && j().Movimientos() == 0,
               "aceptar valores buenos no empezó la partida pedida");
    } else {
        EXIGIR(j().NumDiscos() == numAntes && j().Partida() == partidaAntes,
               "la configuración cambió la partida sin aceptar valores buenos");
        // The pause can be expected to change although the number of discs was refused; without an
        // expected value it must be the old one.
        EXIGIR(j().Retardo() == esperada.retardo.value_or(retardoAntes),
               "la pausa no quedó como debía tras la configuración");
    }
    QStringList mensajes;
    for (const std::string& m : esperada.mensajes) {
        mensajes << QString::fromStdString(m);
    }
    // Takes just the boxes shown since F9, so number, order and wording must all match; an empty
    // list means that none appeared.
    EXIGIR(c_.cajas.mid(cajasAntes) == mensajes,
           "la configuración no mostró los mensajes del motor, uno tras otro");
    if (dentro) {
        // The solution's pace is held at 0 so the run stays short.
        j().PonerRetardo(0);
    }
}

// Two picks in ten maximise the window or restore it, the other eight resize it. The low heights,
// 60 to 299, squeeze the board, which is how a button's centre can end up without pixels.
void Casos::accionTamano() {
    int ancho = entre(150, 1400);
    int alto = moneda(3) ? entre(60, 299) : entre(300, 1000);
    const int como = entre(0, 9);
    if (como == 0) {
        anotar("maximizar");
        w().showMaximized();
    } else if (como == 1) {
        anotar("tamaño normal");
        w().showNormal();
    } else {
        anotar("tamaño " + std::to_string(ancho) + "x" + std::to_string(alto));
        w().resize(ancho, alto);
    }
    // Lets the new size reach the layout before the pictures and the board are checked.
    QCoreApplication::processEvents();
}

// One random step: picks the action by weight, runs it, then checks the pictures and the whole
// state. dentro tells that a solution is running underneath, which changes both the weights and
// what some actions should do.
void Casos::unaAccion(bool dentro) {
    azar::siguienteAccion();
    const int profundidad = static_cast<int>(c_.soluciones.size());
    // Weights: clicks and keys most, a bit of everything else. Inside a
    // solution a key cancels it, so keys are rarer there.
    struct Peso {
        int fuera, dentro;
    };
    // The order is that of the cases in the switch below, so a row and its case must be added or
    // moved together.
    static const Peso pesos[] = {{30, 12}, {8, 4}, {30, 3}, {4, 2}, {2, 1},
                                 {10, 3},  {4, 3}, {2, 2},  {2, 2}, {5, 6}};
    int total = 0;
    for (const Peso& p : pesos) {
        total += dentro ? p.dentro : p.fuera;
    }
    // Takes the weights off r until it goes negative. Outside, with a total of 97, a draw of 35
    // leaves 5 after the first row and -3 after the second, so case 1 is chosen. As r is below the
    // total, the loop always finds a row.
    int r = entre(0, total - 1);
    int cual = 0;
    for (; cual < static_cast<int>(std::size(pesos)); ++cual) {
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
        accionClic(dentro);
        break;
    case 1:
        accionOtroClic(dentro);
        break;
    case 2:
        accionTecla(dentro);
        break;
    case 3:
        accionNuevoJuego();
        break;
    case 4:
        accionCompeticion();
        break;
    case 5:
        accionAuto();
        break;
    case 6:
        accionConfiguracion(dentro);
        break;
    case 7:
        accionAyuda();
        break;
    case 8:
        accionAcercaDe();
        break;
    default:
        accionTamano();
        break;
    }
    c_.comprobarImagenes("tras la acción");
    azar::comprobar(c_, dentro ? "dentro de una solución" : "fuera de las soluciones");
}

// Runs one solution with F4. The call returns when the solution is over, and by then enCadaProceso
// may have played actions within it, further solutions included.
void Casos::accionAuto() {
    j().PonerRetardo(0); // the solutions here always run at pause 0
    Solucion nueva;
    nueva.partida = j().Partida() + 1; // the first thing "Auto" does is a new board
    // Up to 12 actions will be played inside this solution, the first after letting up to 6
    // processing points go by.
    nueva.accionesRestantes = entre(0, 12);
    nueva.espera = entre(0, 6);
    nueva.numDiscos = j().NumDiscos();
    anotar("F4 con " + std::to_string(j().NumDiscos()) + " discos, nivel " +
           std::to_string(c_.soluciones.size() + 1));
    // Must be on the stack before F4: the processing points come during that call and look at the
    // last entry.
    c_.soluciones.push_back(nueva);
    cifras_.profundidadMaxima = std::max(cifras_.profundidadMaxima, c_.soluciones.size());
    ++cifras_.solucionesArrancadas;
    c_.atajo(Qt::Key_F4);
    // The entry is copied back because the run has changed it. Nested solutions push and pop in
    // pairs, so the last one is again this one.
    const Solucion hecha = c_.soluciones.back();
    c_.soluciones.pop_back();
    anotar("fin de F4, nivel " + std::to_string(c_.soluciones.size() + 1));
    EXIGIR(hecha.arrancada, "F4 no mostró el aviso");
    // A different board number means that another game replaced this one, so its end says nothing
    // about the solution.
    if (j().Partida() == hecha.partida && !j().CancelarAuto()) {
        // Nobody stopped it: the whole solution was played.
        ++cifras_.solucionesCompletas;
        // For 3 discs that is 7 moves, all of them on tower 3 at the end.
        EXIGIR(j().Torres(3).Cuenta == j().NumDiscos() &&
                   j().Movimientos() == MinimoMovimientos(j().NumDiscos()) &&
                   !control<QTimer>(&w(), "tCrono")->isActive(),
               "una solución sin interrupciones no terminó con todo en la torre 3 en 2^n-1 "
               "movimientos");
    }
    // Checked for the outermost solution alone, since an inner one can end while an outer one is
    // still on the stack.
    if (c_.soluciones.empty()) {
        EXIGIR(!j().EnAuto(), "EnAuto sigue tras terminar la solución");
    }
}

// Runs at the points where a solution lets events through, and may play an action there. This is
// where actions nest: unaAccion can press F4, whose solution calls back here with an entry of its
// own.
void Casos::enCadaProceso() {
    // While a box is open the action that opened it is still in charge, so nothing else is
    // started.
    if (c_.soluciones.empty() || QApplication::activeModalWidget()) {
        return;
    }
    Solucion& sol = c_.soluciones.back();
    // Acts just for a solution that has started and still owns the board. accionEnCurso keeps a
    // second action from starting inside the current one; a nested solution has its own flag, so
    // it is not held back.
    if (!sol.arrancada || sol.accionEnCurso || !j().EnAuto() || j().Partida() != sol.partida) {
        return;
    }
    if (alProcesarEnSolucion_) {
        alProcesarEnSolucion_();
        return;
    }
    azar::comprobar(c_, "en un punto de proceso de la solución");
    if (sol.espera > 0) {
        --sol.espera;
        return;
    }
    if (sol.accionesRestantes <= 0) {
        // Small solutions play out; large ones get a key.
        if (sol.numDiscos > 10 && !j().CancelarAuto()) {
            sol.accionEnCurso = true;
            azar::siguienteAccion();
            anotar("Esc para cancelar la solución larga");
            c_.teclear(QChar(27), Qt::Key_Escape);
            EXIGIR(j().CancelarAuto(), "Esc no canceló la solución");
            // Looked up again through back(), as sol may no longer be valid once events have been
            // handled.
            c_.soluciones.back().accionEnCurso = false;
        }
        return;
    }
    // All the changes through sol are made before unaAccion, since a nested F4 adds to the vector
    // and can move its entries elsewhere.
    --sol.accionesRestantes;
    sol.espera = entre(0, 12);
    sol.accionEnCurso = true;
    ++cifras_.accionesDentro;
    unaAccion(true);
    // The vector may have grown and shrunk meanwhile; the entry is still ours.
    c_.soluciones.back().accionEnCurso = false;
}

// Closes the window in the middle of a solution and requires it to unwind soon, without playing to
// the end. It comes last because the close also ends the program's main loop.
void Casos::cerrarDuranteSolucion() {
    azar::siguienteAccion();
    anotar("cerrar la ventana durante una solución de 20 discos");
    // 20 discs need 1,048,575 moves, so the solution is still far from done when the window
    // closes.
    j().PonerNumDiscos(20);
    j().PonerRetardo(0);
    Solucion final;
    // Read after the number of discs is set, so that a board change made by that call is already
    // counted.
    final.partida = j().Partida() + 1;
    final.numDiscos = 20;
    c_.soluciones.push_back(final);
    int puntos = 0;
    Reloj::time_point cerrada{};
    // Takes the place of the random actions. Comparing for equality closes the window once, at the
    // 300th point, though more points may follow while the solution unwinds.
    alProcesarEnSolucion_ = [&] {
        if (++puntos == 300) {
            cerrada = Reloj::now();
            w().close();
        }
    };
    c_.atajo(Qt::Key_F4);
    const auto tras = Reloj::now();
    // The function refers to local variables of this method, so it is removed before they go.
    alProcesarEnSolucion_ = nullptr;
    c_.soluciones.pop_back();
    // Without this the close time might never have been set, and the time measured below would
    // mean nothing.
    EXIGIR(puntos >= 300, "la solución terminó antes de poder cerrar la ventana");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tras - cerrada).count();
    std::printf("la solución volvió %lld ms después de cerrar la ventana, con %lld movimientos\n",
                static_cast<long long>(ms), static_cast<long long>(j().Movimientos()));
    // Far below the minutes the rest of the solution would take, and far
    // above what a loaded machine needs to unwind it.
    EXIGIR(ms < 20000, "la solución no terminó pronto tras cerrar la ventana");
    EXIGIR(!j().EnAuto() && j().Terminando(), "cerrar la ventana no dio la solución por terminada");
    EXIGIR(j().Movimientos() < MinimoMovimientos(20),
           "la solución siguió hasta el final tras cerrar");
    EXIGIR(!w().isVisible(), "la ventana sigue visible tras cerrarla");
}

void Casos::escenario(long acciones) {
    anotar("arranque");
    w().show();
    w().activateWindow();
    // Shortcuts and keys reach the game only in an active window.
    EXIGIR(QTest::qWaitForWindowActive(&w()), "la ventana del juego no se activa");
    // Taken before the first action, while no button is pressed, as the pictures that later checks
    // compare with.
    c_.recordarImagenes();
    azar::comprobar(c_, "al empezar");
    // Actions inside solutions go through siguienteAccion too, so one turn of this loop can
    // advance the count by several and pass the target.
    while (azar::accionesHechas() < acciones) {
        unaAccion(false);
    }
    if (const char* ruta = std::getenv("HANOI_CAPTURA"); ruta && *ruta) {
        // To look at the board the run left behind.
        w().grab().save(QString::fromLocal8Bit(ruta));
    }
    cerrarDuranteSolucion();
}

// An unset or empty variable gives the default. Text that does not start with a number reads as 0,
// which for HANOI_ACCIONES means going straight to the ending.
std::uint64_t leerEntorno(const char* nombre, std::uint64_t porDefecto) {
    const char* valor = std::getenv(nombre);
    if (!valor || !*valor) {
        return porDefecto;
    }
    return std::strtoull(valor, nullptr, 10);
}

// The offscreen platform warns about every window it cannot size from its
// hints; thousands of resizes would bury the seed under those lines.
QtMessageHandler avisosDeQt = nullptr;

void filtrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    // Everything else goes to the handler that was in place before, or to stderr when there was
    // none.
    if (avisosDeQt) {
        avisosDeQt(tipo, contexto, texto);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Installed before the QApplication, so that messages from its start pass through the filter
    // as well.
    avisosDeQt = qInstallMessageHandler(filtrarAvisos);
    QApplication app(argc, argv);

    // Seeded before anything is drawn, so that a given seed replays the same picks.
    azar::sembrar(semillaDePrueba());
    const long acciones = static_cast<long>(leerEntorno("HANOI_ACCIONES", 10000));
    std::printf("%ld acciones\n", acciones);
    std::fflush(stdout);

    // Declared before casos and so destroyed after it, as the destructor of Casos still uses it.
    Conductor conductor;
    Casos casos(conductor);

    const auto inicio = Reloj::now();
    int resultado = -1;
    Reloj::time_point finEscenario{};
    azar::avanzar();
    {
        // The block ends the watch as soon as the main loop returns.
        azar::Vigia vigia(60000);
        // The play has to happen inside exec: a request to quit made before the loop runs would be
        // lost, and exec would then not return.
        QTimer::singleShot(0, &app, [&] {
            casos.escenario(acciones);
            finEscenario = Reloj::now();
        });
        // Closing the window asked the program to end: exec returns.
        resultado = app.exec();
    }
    const auto salida = Reloj::now();
    // The time is still the default one if the loop was left before the scenario came to its end.
    EXIGIR(finEscenario != Reloj::time_point{},
           "el bucle principal terminó antes de acabar las acciones");
    EXIGIR(resultado == 0, "el bucle principal no terminó con 0 tras cerrar la ventana");
    const auto msSalida =
        std::chrono::duration_cast<std::chrono::milliseconds>(salida - finEscenario).count();
    // Measured from the end of the scenario, so it covers just what the main loop needs to finish
    // after the close.
    EXIGIR(msSalida < 20000, "el bucle principal tardó en terminar tras cerrar la ventana");

    const Cifras& cifras = casos.cifras();
    std::printf("%ld acciones (%ld dentro de soluciones) en %.1f s: %ld soluciones (%ld completas, "
                "hasta %zu anidadas), %ld movimientos, %d cajas\n",
                azar::accionesHechas(), cifras.accionesDentro,
                std::chrono::duration<double>(salida - inicio).count(), cifras.solucionesArrancadas,
                cifras.solucionesCompletas, cifras.profundidadMaxima, conductor.movimientosVistos,
                conductor.cajasVistas());
    return 0;
}
