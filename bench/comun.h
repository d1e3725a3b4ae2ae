// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark of the windows shares: start-up as the program does it, clock, memory.
#pragma once

#include "arranque.h"
#include "uHanoi.h"

#include "plataforma/mensajes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {

inline double segundosDesde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Events for the given time, so whatever the window manager still has to
// say about a window (maximising, frame extents) has been said.
inline void procesarDurante(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Shows a window maximised and active, as a person plays in it, and returns
// once it is exposed, active and its size has held still for a while: a
// window manager maximises after the first map, and may leave a window that
// comes back after another one unfocused. A window that is not active costs
// Qt more at every paint (each palette lookup asks the style whether
// activation is shared), so a round in one would not be the game as played.
inline bool mostrarMaximizada(QWidget* w, int limiteMs = 5000) {
    w->showMaximized();
    w->raise();
    w->activateWindow();
    QElapsedTimer t;
    t.start();
    QSize ultimo;
    qint64 estableDesde = 0;
    while (t.elapsed() < limiteMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const bool expuesta = w->windowHandle() && w->windowHandle()->isExposed();
        if (w->size() != ultimo) {
            ultimo = w->size();
            estableDesde = t.elapsed();
        }
        if (expuesta && w->isActiveWindow() && w->isMaximized() &&
            t.elapsed() - estableDesde > 300) {
            return true;
        }
    }
    return false;
}

// Closes every notice box as soon as it is shown.
inline void cerrarAvisos() {
    Aplicacion::setObservadorMensajes([](QMessageBox* caja) { caja->done(0); });
}

// The program's start-up minus the splash, so the game window shows at once
// instead of 1.5 s later, maximised, with every notice closed as it opens. A
// benchmark may hand in a game window of its own, whose screen adapter it
// wraps to time the engine's calls.
inline void arrancar(TfPrincipal* principal = nullptr) {
    CrearVentanas(Splash::Sin, principal);
    cerrarAvisos();
    if (!mostrarMaximizada(fPrincipal)) {
        std::printf("(!) la ventana del juego no llegó a mostrarse maximizada y activa\n");
    }
}

struct Memoria {
    long picoKiB = -1;      // VmHWM: the most this process ever held resident
    long residenteKiB = -1; // VmRSS: what it holds now
};

inline Memoria leerMemoria() {
    Memoria m;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) {
        return m;
    }
    char linea[256];
    while (std::fgets(linea, sizeof linea, f)) {
        if (std::strncmp(linea, "VmHWM:", 6) == 0) {
            m.picoKiB = std::atol(linea + 6);
        } else if (std::strncmp(linea, "VmRSS:", 6) == 0) {
            m.residenteKiB = std::atol(linea + 6);
        }
    }
    std::fclose(f);
    return m;
}

inline QString plataforma() { return QGuiApplication::platformName(); }

} // namespace bench
