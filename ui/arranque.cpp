// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the four windows in their order.
#include "arranque.h"

#include "uAcercaDe.h"
#include "uConfig.h"
#include "uHanoi.h"
#include "uSplash.h"

#include "plataforma/botonimagen.h"
#include "plataforma/letra.h"
#include "plataforma/mensajes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>

void CrearVentanas(Splash splash, TfPrincipal* principal, const QFont* escritorio) {
    Aplicacion::setTitulo(QString::fromUtf8(TituloAplicacion));
    // Before any window is made: each lays itself out at the factor taken
    // from the desktop's text. A game window the caller made already gets
    // the face through Qt, as its children do.
    PonerLetraDelPrograma(escritorio ? *escritorio
                                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The splash stays the application's main window while hidden; ending
    // is always asked for explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    // Docks match windows to the desktop entry: by app_id on Wayland, by
    // the WM_CLASS class (StartupWMClass) on X11, whatever the program's
    // file is called.
    QApplication::setApplicationName(QStringLiteral("hanoi"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.dazivazurov.Hanoi"));
    QApplication::setWindowIcon(IconoPrograma());
    if (splash == Splash::Con) {
        fSplash = new TfSplash;
    }
    fPrincipal = principal ? principal : new TfPrincipal;
    fConfig = new TfConfig(fPrincipal->juego);
    AboutBox = new TAboutBox;
}

void DestruirVentanas() {
    delete AboutBox;
    AboutBox = nullptr;
    delete fConfig;
    fConfig = nullptr;
    delete fPrincipal;
    fPrincipal = nullptr;
    delete fSplash;
    fSplash = nullptr;
}
