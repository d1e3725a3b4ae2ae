// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up times of the game seen from the X server: starts the program and watches its splash and
// its main window appear, mapped first and then with their own pixels on the screen.
#include "arranque.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Measures how long a program takes to put its splash and main window on an X screen. main calls
// medir once per run; medir forks the program, picks its windows out of the event stream and
// compares screen captures with one taken when each window was found mapped. Times count from just
// before the fork, and -1 means not seen. The medians are checked against fixed targets, and the
// exit code is 0 only if both windows were seen painted in every run.
constexpr int AnchoSplash = 287;
constexpr int AltoSplash = 401;

double msDesde(Reloj::time_point t0, Reloj::time_point t) {
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

// One of the two windows we wait for.
struct Vigilada {
    Window ventana = 0;
    double mapeada = -1;                   // ms from start to MapNotify
    double expuesta = -1;                  // ms to the first Expose
    double pintada = -1;                   // ms until its pixels differ from what was there before
    double oculta = -1;                    // ms to UnmapNotify
    int x = 0, y = 0, ancho = 0, alto = 0; // sampled area, root coordinates
    std::vector<char> antes;
};

struct Medida {
    Vigilada splash, principal;
};

// Returns the _NET_WM_PID that the window declares, or -1 when the property is missing or has
// another type.
long pidDe(Display* d, Window w) {
    static const Atom atomoPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char* datos = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, atomoPid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n, &resto,
                           &datos) == Success &&
        datos && n == 1) {
        // Xlib hands back 32-bit properties as an array of longs, so the value is read as one even
        // where long has 64 bits.
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(datos));
    }
    if (datos) {
        XFree(datos);
    }
    return pid;
}

std::string nombreDe(Display* d, Window w) {
    char* nombre = nullptr;
    std::string s;
    if (XFetchName(d, w, &nombre) && nombre) {
        s = nombre;
        XFree(nombre);
    }
    return s;
}

bool capturar(Display* d, const Vigilada& v, std::vector<char>& datos) {
    // Reads the root window, so other windows over the area count too. The rectangle must lie
    // inside the root or the server rejects the request; prepararMuestra clamps it.
    XImage* img = XGetImage(d, DefaultRootWindow(d), v.x, v.y, v.ancho, v.alto, AllPlanes, ZPixmap);
    if (!img) {
        return false;
    }
    // Copied before XDestroyImage frees the pixel data; bytes_per_line includes each row's
    // padding.
    datos.assign(img->data, img->data + static_cast<size_t>(img->bytes_per_line) * img->height);
    XDestroyImage(img);
    return true;
}

// The area to watch: the whole splash, or the middle of the main window
// (enough of the board to see it drawn, small enough to poll every ms).
void prepararMuestra(Display* d, Vigilada& v, bool entera) {
    XWindowAttributes a;
    XGetWindowAttributes(d, v.ventana, &a);
    Window hijo;
    int rx = 0, ry = 0;
    // A window manager may have reparented the window, which makes a.x and a.y relative to its
    // frame; translating the origin gives root coordinates.
    XTranslateCoordinates(d, v.ventana, DefaultRootWindow(d), 0, 0, &rx, &ry, &hijo);
    const int sw = DisplayWidth(d, DefaultScreen(d));
    const int sh = DisplayHeight(d, DefaultScreen(d));
    int w = a.width, h = a.height;
    if (!entera) {
        // An 800x600 window at (100, 50) is sampled from (372, 222), 256 pixels each way.
        rx += w / 2 - 128;
        ry += h / 2 - 128;
        w = h = 256;
    }
    // The origin is clamped first and the size then cut to what is left: on a screen 1920 wide, rx
    // 1800 with w 256 gives ancho 120.
    v.x = std::clamp(rx, 0, sw - 1);
    v.y = std::clamp(ry, 0, sh - 1);
    v.ancho = std::max(1, std::min(w, sw - v.x));
    v.alto = std::max(1, std::min(h, sh - v.y));
    capturar(d, v, v.antes);
}

bool medir(const char* programa, Medida& m, double limiteMs) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no hay servidor X en DISPLAY\n");
        return false;
    }
    const Window raiz = DefaultRootWindow(d);
    // Selected, and pushed to the server by XSync, before the fork; a window created ahead of the
    // selection would go unnoticed.
    XSelectInput(d, raiz, SubstructureNotifyMask);
    XSync(d, False);

    const auto t0 = Reloj::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programa, programa, static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }

    std::map<Window, bool> vistas; // every top-level created since the start
    const auto mapear = [&](Window w, double t) {
        if (pidDe(d, w) != pid) {
            return;
        }
        XWindowAttributes a;
        XGetWindowAttributes(d, w, &a);
        Vigilada* v = nullptr;
        if (nombreDe(d, w) == TituloPrincipal) {
            v = &m.principal;
        } else if (a.width == AnchoSplash && a.height == AltoSplash) {
            // The splash is known by its exact size, tried only when the title is not the main
            // window's.
            v = &m.splash;
        }
        // The root and window selections can both report one mapping; the first report fixes the
        // time and the reference capture.
        if (!v || v->mapeada >= 0) {
            return;
        }
        v->ventana = w;
        v->mapeada = t;
        prepararMuestra(d, *v, v == &m.splash);
    };

    const int fd = ConnectionNumber(d);
    bool fin = false;
    while (!fin && msDesde(t0, Reloj::now()) < limiteMs) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            const double t = msDesde(t0, Reloj::now());
            switch (e.type) {
            case CreateNotify:
                if (e.xcreatewindow.parent == raiz && !vistas.count(e.xcreatewindow.window)) {
                    vistas[e.xcreatewindow.window] = true;
                    // Selected on the window itself, so its events keep coming after a window
                    // manager moves it out of the root.
                    XSelectInput(d, e.xcreatewindow.window, StructureNotifyMask | ExposureMask);
                    // Mapped before we could ask to be told: take it as mapped now.
                    XWindowAttributes a;
                    if (XGetWindowAttributes(d, e.xcreatewindow.window, &a) &&
                        a.map_state == IsViewable) {
                        mapear(e.xcreatewindow.window, t);
                    }
                }
                break;
            case MapNotify:
                if (vistas.count(e.xmap.window)) {
                    mapear(e.xmap.window, t);
                }
                break;
            case UnmapNotify:
                if (e.xunmap.window == m.splash.ventana && m.splash.oculta < 0) {
                    m.splash.oculta = t;
                }
                break;
            case Expose:
                for (Vigilada* v : {&m.splash, &m.principal}) {
                    // ventana stays 0 until mapear identifies the window, so an Expose of an
                    // unrelated window matches neither.
                    if (e.xexpose.window == v->ventana && v->expuesta < 0) {
                        v->expuesta = t;
                    }
                }
                break;
            default:
                break;
            }
        }
        // The events selected here do not tell when pixels change, so each pass captures every
        // mapped but unpainted window again.
        for (Vigilada* v : {&m.splash, &m.principal}) {
            if (v->mapeada >= 0 && v->pintada < 0) {
                std::vector<char> ahora;
                if (capturar(d, *v, ahora) && ahora != v->antes) {
                    v->pintada = msDesde(t0, Reloj::now());
                }
            }
        }
        // Only the main window ends the wait early; a splash not seen painted by then keeps its
        // -1.
        fin = m.principal.pintada >= 0;
        if (!fin) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            // Waits at most 500 microseconds, less if X data arrives. The set and the timeout are
            // rebuilt on each pass because select may modify both.
            timeval espera{0, 500};
            select(fd + 1, &fds, nullptr, nullptr, &espera);
        }
    }
    kill(pid, SIGTERM);
    int estado = 0;
    waitpid(pid, &estado, 0);
    XCloseDisplay(d);
    return fin;
}

// Sorts its own copy, leaving the caller's order alone. {100, 120, 140, 200} gives 130; an empty
// list gives -1.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    // Line by line, so a long run shows its figures as they come.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int veces = 5;
    const char* programa = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--veces") == 0 && i + 1 < argc) {
            veces = std::max(1, std::atoi(argv[++i]));
        } else {
            programa = argv[i];
        }
    }
    if (!programa) {
        std::fprintf(stderr, "uso: vigia_arranque [--veces N] RUTA_DEL_JUEGO\n");
        return 2;
    }

    std::printf("ms desde el arranque del proceso      splash: mapeado expuesto en pantalla"
                " | principal: mapeada en pantalla | principal - splash\n");
    std::vector<double> splash, principal, intervalo;
    bool completas = true;
    for (int i = 1; i <= veces; ++i) {
        Medida m;
        const bool ok = medir(programa, m, 15000);
        completas = completas && ok && m.splash.pintada >= 0;
        const double dif = (m.splash.pintada >= 0 && m.principal.pintada >= 0)
                               ? m.principal.pintada - m.splash.pintada
                               : -1;
        std::printf("vez %-2d %40.1f %8.1f %10.1f | %19.1f %10.1f | %10.1f\n", i, m.splash.mapeada,
                    m.splash.expuesta, m.splash.pintada, m.principal.mapeada, m.principal.pintada,
                    dif);
        if (m.splash.pintada >= 0) {
            splash.push_back(m.splash.pintada);
        }
        if (m.principal.pintada >= 0) {
            principal.push_back(m.principal.pintada);
        }
        // Leaves out the -1 of an incomplete run, which would drag the median down.
        if (dif >= 0) {
            intervalo.push_back(dif);
        }
        usleep(200000);
    }
    const double s = mediana(splash);
    const double p = mediana(principal);
    const double iv = mediana(intervalo);
    // The s >= 0 test keeps the -1 of an empty list from passing as under 150 ms.
    std::printf("\nmedianas: splash en pantalla %.1f ms (objetivo < 150: %s); principal en pantalla"
                " %.1f ms;\n          principal - splash %.1f ms (objetivo 1500 +- 30: %s)\n",
                s, s >= 0 && s < 150 ? "cumplido" : "NO cumplido", p, iv,
                iv >= 1470 && iv <= 1530 ? "cumplido" : "NO cumplido");
    return completas ? 0 : 1;
}
