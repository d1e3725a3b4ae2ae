// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of the random play: the real game window with the engine's
// calls on its shapes watched through its screen adapter, the solutions
// running inside each other, the boxes answered, and the ways a player's
// keys and shortcuts reach the game.
#pragma once

#include "uHanoi.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BotonImagen;
class QMessageBox;

namespace azar {

// One automatic solution under way; the innermost is the last.
struct Solucion {
    std::uint64_t partida = 0; // the board it starts on
    bool arrancada = false;    // its notice has been closed
    int accionesRestantes = 0; // actions still to fire from inside it
    int espera = 0;            // event-processing points until the next one
    bool accionEnCurso = false;
    int numDiscos = 0;
};

class Conductor {
  public:
    // Creates the windows as the program does, with the game window watched,
    // and answers every box from now on.
    Conductor();
    ~Conductor();
    Conductor(const Conductor&) = delete;
    Conductor& operator=(const Conductor&) = delete;

    TfPrincipal& ventana() const { return *ventana_; }
    Juego& juego() const;
    BotonImagen* boton(int t) const;

    // The shapes of the board on screen, as Figura pointers: a shape of an
    // old board is only ever compared, never looked into.
    QSet<Figura*> figurasDelTablero() const;

    // Shortcuts go to the active window, which on the offscreen platform
    // does not come back by itself after a modal box. A dialog the key opens
    // is answered by `alAbrir`, run from inside its modal loop; it is queued
    // only after the wait for activation, which runs events of its own.
    void atajo(Qt::Key tecla, std::function<void()> alAbrir = {});
    // A typed character, as the window system delivers it.
    void teclear(QChar c, int tecla);

    // The pictures of the three buttons at rest, taken once the window shows.
    void recordarImagenes();
    void comprobarImagenes(const char* cuando) const;
    qint64 imagenNormal(int t) const { return imagenNormal_[t]; }

    // Solutions under way, innermost last.
    std::vector<Solucion> soluciones;
    // Run at the solution's own event processing, after every second move:
    // the place where a player's actions reach a running solution. Not a
    // timer: Qt never runs a timer inside its own timeout, so a solution
    // started from one would get no actions of its own.
    std::function<void()> alProcesar;

    // The texts of the boxes shown, and how many.
    QStringList cajas;
    int cajasVistas() const { return static_cast<int>(cajas.size()); }
    // Moves the engine made on the window.
    long movimientosVistos = 0;

  private:
    class PantallaVigilada;
    void responderCaja(QMessageBox* caja);

    TfPrincipal* ventana_ = nullptr;
    qint64 imagenNormal_[4] = {};
};

} // namespace azar
