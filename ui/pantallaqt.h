// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen adapter: what the engine asks of the screen, done on the game
// window's widgets (the board and its shapes, the status bar, the tower
// buttons, the clock, the boxes and what a screen reader is told). The
// window owns it; tests and benchmarks wrap it to watch or time the calls.
#pragma once

#include "pantalla.h"

#include <QElapsedTimer>
#include <QMetaObject>

class Forma;
class TfPrincipal;

class PantallaQt : public Pantalla {
  public:
    explicit PantallaQt(TfPrincipal& ventana) : ventana_(ventana) {}

    void destruirTablero() override;
    void crearTablero() override;
    void tamanoTablero(int& ancho, int& alto) override;
    Figura* crearPalo() override;
    Figura* crearDisco() override;
    void colorear(Figura* f, Color c) override;
    void situar(Figura* f, int left, int top) override;
    void dimensionar(Figura* f, int left, int top, int ancho, int alto) override;
    void ocultar(Figura* f) override;
    void mostrar(Figura* f) override;
    void redimensionar() override;
    void repintar() override;
    void pausa(int ms) override;
    void pitido() override;
    void cronometro(bool activo) override;
    void escribirPanel(PanelEstado panel, std::string_view texto) override;
    void mostrarMensaje(std::string_view texto) override;
    void avisoAuto() override;
    void conectarBotones(bool conectados) override;
    void procesarEventos() override;
    std::uint32_t tick() override;
    void anunciar(std::string_view texto) override;

    // A move of the solution waits in its pause.
    bool enPausa() const { return enPausa_; }

  private:
    Forma* crearForma(bool redondeada);
    bool textosAlDia();

    TfPrincipal& ventana_;
    QMetaObject::Connection clics_[3];
    bool botonesConectados_ = false;
    bool enPausa_ = false;
    QElapsedTimer ultimoRepintado_; // the last repaint at pause 0 on Wayland
};
