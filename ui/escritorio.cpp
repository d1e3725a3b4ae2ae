// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
#include "escritorio.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>

namespace {

const char* const TextoSinEscritorio = "hanoi: este juego necesita un escritorio gráfico (X11 o "
                                       "Wayland) y no se ha encontrado ninguno.";

QtMessageHandler anterior = nullptr;

bool definida(const char* variable) {
    const char* valor = std::getenv(variable);
    return valor && *valor;
}

// Qt tries its Wayland platform by itself in a Wayland session also when WAYLAND_DISPLAY is
// not set, and only there; the Wayland library then takes the connection a compositor handed
// over in WAYLAND_SOCKET, or else the default display, "wayland-0" in the runtime folder.
bool sesionWaylandSinNombre() {
    const char* tipo = std::getenv("XDG_SESSION_TYPE");
    if (!tipo || std::strcmp(tipo, "wayland") != 0) {
        return false;
    }
    if (definida("WAYLAND_SOCKET")) {
        return true;
    }
    const char* carpeta = std::getenv("XDG_RUNTIME_DIR");
    if (!carpeta || !*carpeta) {
        return false;
    }
    const std::string enchufe = std::string(carpeta) + "/wayland-0";
    struct stat datos {};
    return ::stat(enchufe.c_str(), &datos) == 0 && S_ISSOCK(datos.st_mode);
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
    return definida("DISPLAY") || definida("WAYLAND_DISPLAY") || definida("QT_QPA_PLATFORM") ||
           sesionWaylandSinNombre();
}

int SinEscritorio() {
    std::fprintf(stderr, "%s\n", TextoSinEscritorio);
    std::fflush(stderr);
    return 1;
}

void VigilarArranque() { anterior = qInstallMessageHandler(avisoArranque); }

void FinArranque() { qInstallMessageHandler(anterior); }
