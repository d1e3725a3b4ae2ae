// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the four windows in their order, then the event loop.
#include "arranque.h"
#include "escritorio.h"
#include "uSplash.h"

#include "plataforma/entornoqt.h"

#include <QApplication>

int main(int argc, char** argv) {
    PrepararEntornoQt();
    // The program takes no arguments: Qt sees only the program's name.
    static char nombre[] = "hanoi";
    int qargc = 1;
    char* qargv[] = {argc > 0 && argv[0] ? argv[0] : nombre, nullptr};
    if (!HayEscritorio())
        return SinEscritorio();
    VigilarArranque();
    QApplication app(qargc, qargv);
    FinArranque();
    CrearVentanas(Splash::Con);
    fSplash->show();
    const int resultado = app.exec();

    DestruirVentanas();
    return resultado;
}
