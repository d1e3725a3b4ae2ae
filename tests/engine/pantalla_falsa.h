// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// A display that records what the engine asks of it, reads every move off
// those calls, and has a clock the test sets by hand.
#pragma once

#include "juego.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Figura {
  public:
    int id = 0;
    bool palo = false;
    Color color = Color::Disco;
    int left = 0;
    int top = 0;
    int ancho = 65;
    int alto = 65;
    bool visible = true;
    bool viva = true;
};

class PantallaFalsa : public Pantalla {
  public:
    Juego* juego = nullptr;
    int anchoTablero = 800;
    int altoTablero = 400;
    std::uint32_t ahora = 0;
    // Added to the clock after every reading, to see which reading a text used.
    std::uint32_t pasoTick = 0;
    bool registrar = true;
    std::vector<std::string> llamadas;
    std::string paneles[NumPanelesEstado];
    std::string& Panel(PanelEstado p) { return paneles[static_cast<int>(p)]; }
    std::vector<std::string> mensajes;
    // Kept apart from `llamadas`: what a screen reader is told, and the board's
    // line at that moment, as the window names the board with it.
    std::vector<std::string> anuncios;
    std::vector<std::string> estados;
    int pitidos = 0;
    int eventos = 0;
    bool cronometroActivo = false;
    bool botonesConectados = true;
    int tablerosDestruidos = 0;
    std::vector<std::unique_ptr<Figura>> figuras; // every shape ever made
    std::vector<Figura*> delTablero;              // shapes of the live board
    // Every move made, as (source, destination), and how many moves had been
    // made at each event pass.
    std::vector<std::pair<int, int>> jugadas;
    std::vector<std::size_t> eventosTras;
    std::function<void()> alProcesarEventos;
    std::function<void()> alAvisar;
    std::function<void(const std::string&)> alMostrarMensaje;

    void destruirTablero() override {
        for (Figura* f : delTablero) {
            f->viva = false;
        }
        delTablero.clear();
        ++tablerosDestruidos;
        Anotar("destruirTablero");
    }
    void crearTablero() override { Anotar("crearTablero"); }
    void tamanoTablero(int& ancho, int& alto) override {
        ancho = anchoTablero;
        alto = altoTablero;
    }
    Figura* crearPalo() override { return Crear(true); }
    Figura* crearDisco() override { return Crear(false); }
    void colorear(Figura* f, Color c) override {
        ComprobarViva(f);
        f->color = c;
        Anotar("colorear " + Nombre(f) +
               (c == Color::DiscoElegido ? " verde"
                : c == Color::Disco      ? " granate"
                                         : " negro"));
    }
    // ...then places it on its destination's peg.
    void situar(Figura* f, int left, int top) override {
        ComprobarViva(f);
        f->left = left;
        f->top = top;
        Anotar("situar " + Nombre(f) + " " + std::to_string(left) + "," + std::to_string(top));
        const int sexto = anchoTablero / 6;
        const int destino = sexto > 0 ? ((left + f->ancho / 2) / sexto + 1) / 2 : 0;
        jugadas.emplace_back(origen_, destino);
    }
    void dimensionar(Figura* f, int left, int top, int ancho, int alto) override {
        ComprobarViva(f);
        f->left = left;
        f->top = top;
        f->ancho = ancho;
        f->alto = alto;
    }
    // A move hides the top disc of its source first...
    void ocultar(Figura* f) override {
        ComprobarViva(f);
        f->visible = false;
        Anotar("ocultar " + Nombre(f));
        origen_ = 0;
        for (int t = 1; juego && t <= 3; ++t) {
            const int c = juego->Torres(t).Cuenta;
            if (c > 0 && juego->Discos(t, c).Forma == f) {
                origen_ = t;
            }
        }
    }
    void mostrar(Figura* f) override {
        ComprobarViva(f);
        f->visible = true;
        Anotar("mostrar " + Nombre(f));
    }
    void redimensionar() override {
        Anotar("redimensionar");
        if (juego) {
            juego->ColocarPiezas();
        }
    }
    void repintar() override { Anotar("repintar"); }
    void pausa(int ms) override { Anotar("pausa " + std::to_string(ms)); }
    void pitido() override {
        ++pitidos;
        Anotar("pitido");
    }
    void cronometro(bool activo) override {
        cronometroActivo = activo;
        Anotar(activo ? "cronometro on" : "cronometro off");
    }
    void escribirPanel(PanelEstado p, std::string_view texto) override {
        Panel(p) = std::string(texto);
        Anotar("panel " + std::to_string(static_cast<int>(p)) + " " + Panel(p));
    }
    void mostrarMensaje(std::string_view texto) override {
        mensajes.emplace_back(texto);
        Anotar("mensaje");
        if (alMostrarMensaje) {
            alMostrarMensaje(mensajes.back());
        }
    }
    void avisoAuto() override {
        Anotar("aviso");
        if (alAvisar) {
            alAvisar();
        }
    }
    void conectarBotones(bool c) override {
        botonesConectados = c;
        Anotar(c ? "botones on" : "botones off");
    }
    void procesarEventos() override {
        eventosTras.push_back(jugadas.size());
        ++eventos;
        Anotar("eventos");
        if (alProcesarEventos) {
            alProcesarEventos();
        }
    }
    void anunciar(std::string_view texto) override {
        anuncios.emplace_back(texto);
        if (juego) {
            estados.push_back(juego->EstadoTablero());
        }
    }
    std::uint32_t tick() override {
        const std::uint32_t t = ahora;
        ahora += pasoTick;
        return t;
    }

    std::string Nombre(const Figura* f) const {
        return (f->palo ? "p" : "d") + std::to_string(f->id);
    }
    void Limpiar() { llamadas.clear(); }

  private:
    Figura* Crear(bool palo) {
        auto f = std::make_unique<Figura>();
        f->palo = palo;
        f->color = palo ? Color::Palo : Color::Disco;
        int cuenta = 0;
        for (Figura* g : delTablero) {
            cuenta += g->palo == palo ? 1 : 0;
        }
        f->id = cuenta + 1;
        delTablero.push_back(f.get());
        figuras.push_back(std::move(f));
        return figuras.back().get();
    }
    void ComprobarViva(const Figura* f) const {
        if (f == nullptr || !f->viva) {
            throw std::logic_error("shape used after its board was destroyed");
        }
    }
    int origen_ = 0;

    void Anotar(const std::string& s) {
        if (registrar) {
            llamadas.push_back(s);
        }
    }
};
