// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: the board, the three tower buttons, the menu, the status
// bar and the keyboard. It owns the engine and shows what the engine asks.
#pragma once

#include "juego.h"
#include "plataforma/anunciador.h"
#include "plataforma/botonimagen.h"
#include "plataforma/tablero.h"

#include <QElapsedTimer>
#include <QMainWindow>

class BarraEstado;
class BotonImagen;
class Forma;
class QAction;
class QFrame;

class QMenu;
class QTimer;

class TfPrincipal : public QMainWindow, public Pantalla {
    Q_OBJECT
  public:
    explicit TfPrincipal(QWidget* padre = nullptr);
    ~TfPrincipal() override;

    Juego juego{*this};

    // Controls, named as the rest of the program knows them.
    // The area under the menu, above the status bar. It holds the keyboard
    // focus for the whole game and tells a screen reader what the board holds.
    Anunciador* cliente = nullptr;
    Tablero* pTablero = nullptr;  // created anew for every game
    QFrame* pControles = nullptr; // bottom panel with the tower buttons
    BotonImagen* sb1 = nullptr;
    BotonImagen* sb2 = nullptr;
    BotonImagen* sb3 = nullptr;
    SoporteImagen sb1alt; // holders of the pressed pictures
    SoporteImagen sb2alt;
    SoporteImagen sb3alt;
    SoporteImagen sbTemp;
    BarraEstado* sbStatus = nullptr;
    QTimer* tCrono = nullptr;

    QMenu* Archivo1 = nullptr;
    QAction* Nuevojuego1 = nullptr;
    QAction* ModoCompeticion1 = nullptr;
    QAction* Configuracin1 = nullptr;
    QAction* Salir1 = nullptr;
    QMenu* Ayuda1 = nullptr;
    QAction* Ayuda2 = nullptr;
    QAction* Auto1 = nullptr;
    QAction* Acercade1 = nullptr;

    static const char* const TextoAyuda;
    // The keys as a player with a screen reader uses them: said when the
    // board first gets the focus, and with the help box.
    static const char* const TextoAyudaLector;

    void FormResize();
    void FormKeyPress(QChar tecla);
    void Nuevojuego1Click();
    void ModoCompeticion1Click();
    void Configuracin1Click();
    void Salir1Click();
    void Ayuda2Click();
    void Auto1Click();
    void Acercade1Click();
    void sb1MouseDown(Qt::MouseButton boton);
    void sb2MouseDown(Qt::MouseButton boton);
    void sb3MouseDown(Qt::MouseButton boton);

    // Pantalla: what the engine asks of the window.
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
    void escribirPanel(int panel, std::string_view texto) override;
    void mostrarMensaje(std::string_view texto) override;
    void avisoAuto() override;
    void conectarBotones(bool conectados) override;
    void procesarEventos() override;
    std::uint32_t tick() override;
    void anunciar(std::string_view texto) override;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void createActions();
    void createMenus();
    void createControls();
    void createStatusBar();
    void sueloDeAltura();
    void cambiarImagenes(BotonImagen* boton, SoporteImagen& alterno);
    BotonImagen* crearBotonTorre(int tag, const char* imagen);
    Forma* crearForma(bool redondeada);
    bool textosAlDia();
    bool unaVezPorRefresco() const;

    QMetaObject::Connection clics_[3];
    bool botonesConectados_ = false;
    bool redimensionando_ = false;
    bool enPausa_ = false;          // a move of the solution waits in Sleep
    QElapsedTimer ultimoRepintado_; // the last repaint at pause 0 on Wayland
    bool wayland_ = false;
};

extern TfPrincipal* fPrincipal;
