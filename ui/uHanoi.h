// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: the board, the three tower buttons, the menu, the status
// bar and the keyboard. It owns the engine and the screen adapter
// (PantallaQt) through which the engine shows what it asks.
#pragma once

#include "juego.h"
#include "plataforma/anunciador.h"
#include "plataforma/botonimagen.h"
#include "plataforma/tablero.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class BarraEstado;
class BotonImagen;
class Forma;
class PantallaQt;
class QAction;
class QFrame;

class QMenu;
class QTimer;

// What the engine is to talk to instead of the window's own screen adapter,
// made from it: a test or a benchmark wraps the adapter to watch or time the
// engine's calls, passing them on.
using EnvolverPantalla = std::function<std::unique_ptr<Pantalla>(Pantalla& propia)>;

class TfPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfPrincipal(QWidget* padre = nullptr, EnvolverPantalla envolver = {});
    ~TfPrincipal() override;

  private:
    // Made before the engine, which keeps a reference to the one it talks to.
    std::unique_ptr<PantallaQt> pantallaQt_;
    std::unique_ptr<Pantalla> envoltorio_;

  public:
    Juego juego;
    // The screen the engine talks to: the adapter, or what wraps it.
    Pantalla& pantalla();

    // Height of the bottom panel with the tower buttons.
    static constexpr int AltoControles = 115;

    // The pressed picture of tower t's button, while it is not shown.
    QPixmap imagenAlterna(int t) const;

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

    friend class PantallaQt;
    bool redimensionando_ = false;

    // Controls, named as the rest of the program knows them, and found by
    // tests under the same names (objectName).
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
};

extern TfPrincipal* fPrincipal;
