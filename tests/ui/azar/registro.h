// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The random play's seed, its history of actions and its way out on the
// first fault, and the watchdog that reports a run that stops moving.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace azar {

// Seeds the generator; every choice of the run comes from it.
void sembrar(std::uint64_t semilla);
int entre(int a, int b);
bool moneda(int enCuantos);

// Numbers the next action and notes what it is: the report of a fault shows
// the last few.
long siguienteAccion();
long accionesHechas();
void anotar(const std::string& accion);
// The GUI thread is still making progress.
void avanzar();

// Ends the run at once: after a broken invariant nothing further would mean
// anything, and unwinding through a solution or a modal loop could hide it.
[[noreturn]] void fallar(const std::string& que);

// Reports a hang: the GUI thread has made no progress for `limiteMs`.
class Vigia {
  public:
    explicit Vigia(int limiteMs);
    ~Vigia();
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

  private:
    void vigilar();
    int limite_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::thread hilo_;
};

} // namespace azar

#define EXIGIR(cond, texto)                                                                        \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            ::azar::fallar(std::string(texto) + "  [" #cond "]");                                  \
        }                                                                                          \
    } while (0)
