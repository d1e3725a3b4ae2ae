// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam between the puzzle and whatever shows it: the game window's
// screen adapter (PantallaQt) implements it with real widgets, the engine
// tests with a recording fake, the benchmarks with a display that draws
// nothing; the UI tests and the benchmarks wrap the adapter in a
// PantallaDelegada to watch or time the calls.
#pragma once

#include <cstdint>
#include <string_view>

// A peg or disc shape on the board. Opaque to the engine: the display owns
// the shapes and hands out pointers that stay valid until the board they
// were created on is destroyed.
class Figura;

// Colours by role. What each looks like is decided here, once; the display
// only turns it into its own kind of colour.
enum class Color : std::uint8_t {
    Palo,         // the pegs
    Disco,        // discs at rest
    DiscoElegido, // the selected or moving disc
};

// The four panels of the status bar, left to right.
enum class PanelEstado : std::uint8_t {
    Discos,      // the disc count and its minimum of moves
    Movimientos, // the moves made
    Tiempo,      // the time of the game
    Velocidad,   // moves per second
};
constexpr int NumPanelesEstado = 4;

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb RgbDe(Color c) {
    switch (c) {
    case Color::Palo:
        return {0, 0, 0}; // black
    case Color::DiscoElegido:
        return {0, 128, 0}; // green
    case Color::Disco:
    default:
        return {128, 0, 0}; // maroon
    }
}

class Pantalla {
  public:
    virtual ~Pantalla() = default;

    // Board panel: destroyed with every shape on it, then created anew,
    // filling the client area left by the button panel and the status bar.
    virtual void destruirTablero() = 0;
    virtual void crearTablero() = 0;
    // Width and height of the current board panel in pixels.
    virtual void tamanoTablero(int& ancho, int& alto) = 0;

    // Shapes, parented to the current board and shown. A peg is a rectangle
    // in the colour of Color::Palo; a disc is a rounded rectangle in that of
    // Color::Disco.
    virtual Figura* crearPalo() = 0;
    virtual Figura* crearDisco() = 0;
    virtual void colorear(Figura* f, Color c) = 0;
    virtual void situar(Figura* f, int left, int top) = 0;
    virtual void dimensionar(Figura* f, int left, int top, int ancho, int alto) = 0;
    virtual void ocultar(Figura* f) = 0;
    virtual void mostrar(Figura* f) = 0;

    // The main window's resize handling (buttons, status panel widths and
    // then Juego::ColocarPiezas).
    virtual void redimensionar() = 0;
    // Bring what changed on the window to the screen before returning.
    virtual void repintar() = 0;
    virtual void pausa(int ms) = 0;
    virtual void pitido() = 0;
    virtual void cronometro(bool activo) = 0;
    virtual void escribirPanel(PanelEstado panel, std::string_view texto) = 0;
    // Modal box with the application title as caption and one OK button.
    virtual void mostrarMensaje(std::string_view texto) = 0;
    // The notice "Pulsa ESC para cancelar" shown before the automatic
    // solution; returns once it is closed, whatever the way.
    virtual void avisoAuto() = 0;
    // Attach or detach the click handlers of the three tower buttons.
    virtual void conectarBotones(bool conectados) = 0;
    // Run every pending window event, then return.
    virtual void procesarEventos() = 0;
    // Millisecond counter; 32 bits, wraps.
    virtual std::uint32_t tick() = 0;
    // What a screen reader should say now: what just happened on the board
    // and what every tower holds. Displays that nobody listens to ignore it.
    virtual void anunciar(std::string_view texto) { (void)texto; }
};

// A display that passes every call on to another one. Tests and benchmarks
// derive from it to watch or time what the engine asks of a real display,
// overriding only the calls they look at.
class PantallaDelegada : public Pantalla {
  public:
    explicit PantallaDelegada(Pantalla& destino) : destino_(destino) {}

    void destruirTablero() override { destino_.destruirTablero(); }
    void crearTablero() override { destino_.crearTablero(); }
    void tamanoTablero(int& ancho, int& alto) override { destino_.tamanoTablero(ancho, alto); }
    Figura* crearPalo() override { return destino_.crearPalo(); }
    Figura* crearDisco() override { return destino_.crearDisco(); }
    void colorear(Figura* f, Color c) override { destino_.colorear(f, c); }
    void situar(Figura* f, int left, int top) override { destino_.situar(f, left, top); }
    void dimensionar(Figura* f, int left, int top, int ancho, int alto) override {
        destino_.dimensionar(f, left, top, ancho, alto);
    }
    void ocultar(Figura* f) override { destino_.ocultar(f); }
    void mostrar(Figura* f) override { destino_.mostrar(f); }
    void redimensionar() override { destino_.redimensionar(); }
    void repintar() override { destino_.repintar(); }
    void pausa(int ms) override { destino_.pausa(ms); }
    void pitido() override { destino_.pitido(); }
    void cronometro(bool activo) override { destino_.cronometro(activo); }
    void escribirPanel(PanelEstado panel, std::string_view texto) override {
        destino_.escribirPanel(panel, texto);
    }
    void mostrarMensaje(std::string_view texto) override { destino_.mostrarMensaje(texto); }
    void avisoAuto() override { destino_.avisoAuto(); }
    void conectarBotones(bool conectados) override { destino_.conectarBotones(conectados); }
    void procesarEventos() override { destino_.procesarEventos(); }
    std::uint32_t tick() override { return destino_.tick(); }
    void anunciar(std::string_view texto) override { destino_.anunciar(texto); }

  private:
    Pantalla& destino_;
};
