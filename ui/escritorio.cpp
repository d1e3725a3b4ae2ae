// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "escritorio.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kSinEscritorio = "hanoi: este juego necesita un escritorio gráfico (X11 o "
                                   "Wayland) y no se ha encontrado ninguno.";

QtMessageHandler anterior = nullptr;

bool definida(const char* variable) {
    const char* valor = std::getenv(variable);
    return valor && *valor;
}

void avisoArranque(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtFatalMsg) {
        anterior(tipo, contexto, texto);
        return;
    }
    // Returning would let Qt abort. Nothing has been built yet that needs
    // an orderly end.
    std::_Exit(SinEscritorio());
}

} // namespace

bool HayEscritorio() {
    return definida("DISPLAY") || definida("WAYLAND_DISPLAY") || definida("QT_QPA_PLATFORM");
}

int SinEscritorio() {
    std::fprintf(stderr, "%s\n", kSinEscritorio);
    std::fflush(stderr);
    return 1;
}

void VigilarArranque() { anterior = qInstallMessageHandler(avisoArranque); }

void FinArranque() { qInstallMessageHandler(anterior); }
