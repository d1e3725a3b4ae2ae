// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conductor.h"

#include "arranque.h"
#include "control.h"
#include "registro.h"

#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"
#include "plataforma/mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>

namespace azar {

// The window's screen as the engine sees it, with the engine's calls on the
// shapes checked against the board on screen and the solution's own points
// of event processing handed to the cases.
class Conductor::PantallaVigilada : public PantallaDelegada {
  public:
    PantallaVigilada(Pantalla& propia, Conductor& conductor)
        : PantallaDelegada(propia), conductor_(conductor) {}

    // The check comes before the forwarding here and in the three overrides below, so a stale
    // shape is reported before the real screen is asked to use it.
    void colorear(Figura* f, Color c) override {
        vigilar(f, "colorear");
        PantallaDelegada::colorear(f, c);
    }
    void ocultar(Figura* f) override {
        vigilar(f, "ocultar");
        PantallaDelegada::ocultar(f);
    }
    void situar(Figura* f, int left, int top) override {
        vigilar(f, "situar");
        // Only a move places a single disc; during a solution it must be the
        // innermost solution's own, on the board that solution started.
        if (!conductor_.soluciones.empty()) {
            // `arrancada` is set by `avisoAuto`, so a move made before the notice closes fails
            // here. With nested solutions only the last entry is consulted, and a move belonging
            // to an outer one shows up as a different `Partida()`.
            const Solucion& s = conductor_.soluciones.back();
            const Juego& j = conductor_.juego();
            EXIGIR(s.arrancada && !s.accionEnCurso && j.EnAuto() && j.Partida() == s.partida,
                   "un disco se mueve durante una solución sin ser de la solución en curso sobre "
                   "su propio tablero");
        }
        ++conductor_.movimientosVistos;
        PantallaDelegada::situar(f, left, top);
    }
    void mostrar(Figura* f) override {
        vigilar(f, "mostrar");
        PantallaDelegada::mostrar(f);
    }
    // The pending events run first and the hook second, so an action started by the hook finds
    // them already handled. An empty hook is skipped.
    void procesarEventos() override {
        PantallaDelegada::procesarEventos();
        if (conductor_.alProcesar) {
            conductor_.alProcesar();
        }
    }
    void avisoAuto() override {
        PantallaDelegada::avisoAuto();
        // `back()` is read only after the notice call has returned, so the mark goes to whichever
        // solution is innermost at that moment.
        if (!conductor_.soluciones.empty()) {
            conductor_.soluciones.back().arrancada = true;
        }
    }

  private:
    // The set holds addresses and `f` is only looked up in it, so a pointer to a destroyed shape
    // can be tested without reading through it. Null fails first.
    void vigilar(Figura* f, const char* llamada) {
        EXIGIR(f && conductor_.figurasDelTablero().contains(f),
               std::string("el motor toca (") + llamada +
                   ") un disco que no es del tablero actual");
    }
    Conductor& conductor_;
};

Conductor::Conductor() {
    // Up to eight nested entries fit without reallocation; growing past that would invalidate
    // references to the outer ones.
    soluciones.reserve(8);
    // The factory just stores a reference to this object, so it does not depend on `ventana_`,
    // which stays null until the `TfPrincipal` constructor returns.
    ventana_ = new TfPrincipal(nullptr, [this](Pantalla& propia) {
        return std::make_unique<PantallaVigilada>(propia, *this);
    });
    CrearVentanas(Splash::Sin, ventana_);
    Aplicacion::setObservadorMensajes([this](QMessageBox* caja) { responderCaja(caja); });
}

Conductor::~Conductor() {
    // The observer captures `this`, so it is detached, and the hook emptied, before the windows
    // are torn down; otherwise closing them could call back into an object being destroyed.
    alProcesar = nullptr;
    Aplicacion::setObservadorMensajes({});
    DestruirVentanas();
}

Juego& Conductor::juego() const { return ventana_->juego; }

// Any number other than 1 or 2 yields the third button, so callers must keep to 1..3.
BotonImagen* Conductor::boton(int t) const {
    return t == 1   ? control<BotonImagen>(ventana_, "sb1")
           : t == 2 ? control<BotonImagen>(ventana_, "sb2")
                    : control<BotonImagen>(ventana_, "sb3");
}

// Built anew on each call, because a new board brings new shapes. With no board the set is empty,
// and `vigilar` then rejects every shape.
QSet<Figura*> Conductor::figurasDelTablero() const {
    QSet<Figura*> figuras;
    if (control<Tablero>(ventana_, "pTablero")) {
        for (Forma* c : control<Tablero>(ventana_, "pTablero")
                            ->findChildren<Forma*>(Qt::FindDirectChildrenOnly)) {
            figuras.insert(static_cast<Figura*>(c));
        }
    }
    return figuras;
}

void Conductor::atajo(Qt::Key tecla, std::function<void()> alAbrir) {
    TfPrincipal* w = ventana_;
    if (QApplication::activeWindow() != w) {
        w->activateWindow();
        // The game window itself: Qt counts it as active while a box it owns is.
        EXIGIR(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }),
               "la ventana del juego no se activa");
    }
    // Queued before the key is sent, since `keyClick` does not return while a dialog opened by the
    // key runs its modal loop. Passing `w` as context drops the call if the window is gone.
    if (alAbrir) {
        QTimer::singleShot(0, w, std::move(alAbrir));
    }
    QTest::keyClick(w, tecla);
}

void Conductor::teclear(QChar c, int tecla) {
    QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(ventana_, &pulsar);
    QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(ventana_, &soltar);
}

void Conductor::recordarImagenes() {
    for (int t = 1; t <= 3; ++t) {
        imagenNormal_[t] = boton(t)->glyph().cacheKey();
    }
}

void Conductor::comprobarImagenes(const char* cuando) const {
    for (int t = 1; t <= 3; ++t) {
        // Cache keys identify the image data rather than compare pixels, so an identical picture
        // built separately would still differ. `recordarImagenes` must have run before, or the
        // keys compared against are zero.
        EXIGIR(boton(t)->glyph().cacheKey() == imagenNormal_[t],
               std::string("el botón ") + std::to_string(t) + " no volvió a su imagen normal (" +
                   cuando + ")");
    }
}

void Conductor::responderCaja(QMessageBox* caja) {
    cajas << caja->text();
    switch (entre(0, 3)) {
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
    // If the chosen answer left the box open, it is closed by force, since its modal loop would
    // otherwise keep the run waiting.
    if (caja->isVisible()) {
        caja->done(QMessageBox::Ok);
    }
}

} // namespace azar
