// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "registro.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

namespace azar {
namespace {

std::uint64_t semillaDeLaPrueba = 0;
std::mt19937_64 generador;
long numeroAccion = 0;
std::mutex cerrojo;              // the watchdog reads what the GUI thread writes
std::string accionActual;        // guarded by cerrojo
std::deque<std::string> ultimas; // the last few actions, for the report
// Atomic because avanzar writes it without a lock while the watchdog's thread reads it.
std::atomic<std::int64_t> ultimoAvanceMs{0};

std::int64_t ahoraMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes cerrojo, which is not recursive, so no caller may already hold it.
void informe(const std::string& que) {
    std::lock_guard<std::mutex> g(cerrojo);
    std::fprintf(stderr, "\nFALLO con semilla %llu en la acción %s:\n  %s\nÚltimas acciones:\n",
                 static_cast<unsigned long long>(semillaDeLaPrueba), accionActual.c_str(),
                 que.c_str());
    for (const std::string& a : ultimas) {
        std::fprintf(stderr, "  %s\n", a.c_str());
    }
    std::fprintf(stderr, "Repetir con HANOI_SEMILLA=%llu\n",
                 static_cast<unsigned long long>(semillaDeLaPrueba));
    // std::_Exit does not flush stdio, so text still buffered would be lost without these two
    // calls.
    std::fflush(stderr);
    std::fflush(stdout);
}

} // namespace

void sembrar(std::uint64_t semilla) {
    semillaDeLaPrueba = semilla;
    generador.seed(semilla);
    // Starts the watchdog's count; left at 0, the last progress would look as old as the steady
    // clock itself.
    avanzar();
}

// Both ends are included and a must not exceed b: entre(1, 3) gives 1, 2 or 3.
int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(generador); }
bool moneda(int enCuantos) { return entre(1, enCuantos) == 1; }

long siguienteAccion() { return ++numeroAccion; }
long accionesHechas() { return numeroAccion; }

void anotar(const std::string& accion) {
    std::lock_guard<std::mutex> g(cerrojo);
    accionActual = "#" + std::to_string(numeroAccion) + " " + accion;
    ultimas.push_back(accionActual);
    if (ultimas.size() > 25) {
        ultimas.pop_front();
    }
}

void avanzar() { ultimoAvanceMs = ahoraMs(); }

void fallar(const std::string& que) {
    informe(que);
    std::_Exit(1);
}

// hilo_ is the last member declared, so the thread starts when everything vigilar uses has been
// built.
Vigia::Vigia(int limiteMs) : limite_(limiteMs), hilo_([this] { vigilar(); }) {}

Vigia::~Vigia() {
    {
        // Set under m_ so the change cannot fall between the thread's test of fin_ and its sleep,
        // where the wake-up would be missed.
        std::lock_guard<std::mutex> g(m_);
        fin_ = true;
    }
    cv_.notify_all();
    hilo_.join();
}

void Vigia::vigilar() {
    std::unique_lock<std::mutex> g(m_);
    // Yields false after each 500 ms without fin_, which is when the age of the last progress is
    // looked at.
    while (!cv_.wait_for(g, std::chrono::milliseconds(500), [this] { return fin_; })) {
        if (ahoraMs() - ultimoAvanceMs.load() > limite_) {
            informe("el programa no avanza desde hace " + std::to_string(limite_ / 1000) +
                    " s (¿colgado?)");
            std::_Exit(1);
        }
    }
}

} // namespace azar
