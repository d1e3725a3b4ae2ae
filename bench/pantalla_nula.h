// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// A display that draws nothing: what is left of a move is the engine's own work
// (the engine benchmark), or the engine's answer alone (the random play's model).
#pragma once

#include "pantalla.h"

#include "plataforma/forma.h"

class PantallaNula : public Pantalla {
  public:
    // A still tick leaves every elapsed time at 0, so no speed is computed:
    // the difference to a moving tick is the cost of the speed text.
    explicit PantallaNula(bool tickQuieto = false) : paso_(tickQuieto ? 0 : 1) {}

    void destruirTablero() override {}
    void crearTablero() override {}
    void tamanoTablero(int& ancho, int& alto) override {
        ancho = 1280;
        alto = 850;
    }
    // The engine never looks inside a shape, so one object stands for all.
    Figura* crearPalo() override { return &figura_; }
    Figura* crearDisco() override { return &figura_; }
    void colorear(Figura*, Color) override {}
    void situar(Figura*, int, int) override {}
    void dimensionar(Figura*, int, int, int, int) override {}
    void ocultar(Figura*) override {}
    void mostrar(Figura*) override {}
    void redimensionar() override {}
    void repintar() override {}
    void pausa(int) override {}
    void pitido() override {}
    void cronometro(bool) override {}
    void escribirPanel(PanelEstado, std::string_view) override {}
    void mostrarMensaje(std::string_view) override {}
    void avisoAuto() override {}
    void conectarBotones(bool) override {}
    void procesarEventos() override {}
    // A tick that moves on every reading, so every move computes and writes
    // its speed, as it does on a real clock once a millisecond has passed.
    std::uint32_t tick() override { return tick_ += paso_; }

  private:
    Figura figura_;
    std::uint32_t paso_;
    std::uint32_t tick_ = 0;
};
