// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the game window after start-up, after many new games and after a long
// automatic solution: a board that leaks its shapes or a solution that grows shows up here.
#include "comun.h"

#include <algorithm>
#include <random>

namespace {

struct Opciones {
    int partidas = 1000;
    int discosSolucion = 20;
    unsigned semilla = 20240611;
};

Opciones leerOpciones(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string clave = argv[i];
        if (clave == "--partidas") {
            o.partidas = std::max(1, std::atoi(argv[i + 1]));
        } else if (clave == "--discos-solucion") {
            o.discosSolucion = std::clamp(std::atoi(argv[i + 1]), 2, 26);
        } else if (clave == "--semilla") {
            o.semilla = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
    }
    return o;
}

void imprimir(const char* momento, const bench::Memoria& m) {
    std::printf("%-40s VmHWM %8ld KiB   VmRSS %8ld KiB\n", momento, m.picoKiB, m.residenteKiB);
}

void imprimirCrecimiento(const char* que, const bench::Memoria& antes,
                         const bench::Memoria& despues, bool conObjetivo = true) {
    const long pico = despues.picoKiB - antes.picoKiB;
    const long rss = despues.residenteKiB - antes.residenteKiB;
    std::printf("%-40s VmHWM %+8ld KiB   VmRSS %+8ld KiB   %s\n", que, pico, rss,
                !conObjetivo                  ? "(una sola vez: la primera caja de aviso)"
                : std::max(pico, rss) <= 1024 ? "objetivo <= 1024 KiB: cumplido"
                                              : "objetivo <= 1024 KiB: NO cumplido");
}

} // namespace

int main(int argc, char** argv) {
    // Line by line, so a long run shows its figures as they come.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Opciones op = leerOpciones(argc, argv);
    int qargc = 1;
    QApplication app(qargc, argv);
    bench::arrancar();
    bench::procesarDurante(200);
    std::printf("plataforma %s, ventana %dx%d, semilla %u\n\n", qPrintable(bench::plataforma()),
                fPrincipal->width(), fPrincipal->height(), op.semilla);

    const bench::Memoria arranque = bench::leerMemoria();
    imprimir("tras el arranque", arranque);

    // Disc counts over the whole range in no particular order, each game
    // painted before the next replaces it.
    std::mt19937 azar(op.semilla);
    std::uniform_int_distribution<int> discos(2, MaxDiscos);
    const int calentamiento = std::min(100, op.partidas);
    bench::Memoria tras100;
    for (int i = 1; i <= op.partidas; ++i) {
        fPrincipal->juego.PonerNumDiscos(discos(azar));
        fPrincipal->Nuevojuego1Click();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (i == calentamiento) {
            tras100 = bench::leerMemoria();
        }
    }
    bench::procesarDurante(100);
    const bench::Memoria partidas = bench::leerMemoria();
    char texto[64];
    std::snprintf(texto, sizeof texto, "tras %d partidas nuevas", calentamiento);
    imprimir(texto, tras100);
    std::snprintf(texto, sizeof texto, "tras %d partidas nuevas", op.partidas);
    imprimir(texto, partidas);

    // A short solution first: the first notice box loads the message box's
    // icon and style once, which is no growth of the solution itself.
    Juego& juego = fPrincipal->juego;
    juego.PonerRetardo(0);
    juego.PonerNumDiscos(3);
    fPrincipal->Auto1Click();
    bench::procesarDurante(100);
    const bench::Memoria corta = bench::leerMemoria();
    imprimir("tras una solución de 7 movimientos", corta);

    juego.PonerNumDiscos(op.discosSolucion);
    const auto t0 = std::chrono::steady_clock::now();
    fPrincipal->Auto1Click();
    const double s = bench::segundosDesde(t0);
    bench::procesarDurante(100);
    const bench::Memoria solucion = bench::leerMemoria();
    std::snprintf(texto, sizeof texto, "tras una solución de %lld movimientos",
                  static_cast<long long>(juego.Movimientos()));
    imprimir(texto, solucion);
    std::printf("  (%d discos, %.1f s, %.0f mov/s)\n\n", op.discosSolucion, s,
                juego.Movimientos() / s);

    std::snprintf(texto, sizeof texto, "crecimiento por %d partidas", op.partidas);
    imprimirCrecimiento(texto, arranque, partidas);
    std::snprintf(texto, sizeof texto, "  de ellas, las %d últimas", op.partidas - calentamiento);
    imprimirCrecimiento(texto, tras100, partidas);
    imprimirCrecimiento("crecimiento por la primera solución", partidas, corta, false);
    imprimirCrecimiento("crecimiento por la solución larga", corta, solucion);

    const bool completa = juego.Torres(3).Cuenta == op.discosSolucion;
    Aplicacion::setObservadorMensajes({});
    DestruirVentanas();
    return completa ? 0 : 1;
}
