// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts: the status panels, the messages and what a screen
// reader says. The numbers in them come from numeros.h.
#include "textos.h"

#include "juego.h"
#include "numeros.h"

#include <cstring>

namespace {

// Writes no terminator and checks no room, so the caller must have space for s.size() bytes.
// Returning the end of the copy lets the next piece be written straight after it.
char* Copiar(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

} // namespace

// The shift is done on an unsigned 64-bit one, so n = 63 still works and gives the largest
// std::int64_t; n = 64 would be an undefined shift. Five discs give 32 - 1 = 31.
std::int64_t MinimoMovimientos(int n) { return static_cast<std::int64_t>((1ULL << n) - 1); }

// `tiempo` goes in as received, so it must already be formatted, unit included.
std::string TextoNivelCompletado(std::string_view tiempo, std::int64_t movimientos,
                                 std::int64_t puntuacion) {
    return "Completado en: " + std::string(tiempo) + "\n" + " y " + IntToStr(movimientos) +
           " movimientos." + "\n" + "\n" + "Tu puntuación hasta el" + "\n" +
           "momento es de: " + IntToStr(puntuacion);
}

std::string TextoRangoDiscos() {
    return "El número de discos debe estar entre " + IntToStr(MinDiscos) + " y " +
           IntToStr(MaxDiscos);
}

std::string TextoRangoVelocidad() {
    return "La velocidad debe estar entre 0 y " + IntToStr(VelocidadMaxima);
}

std::string TextoDiscos(int n) {
    return IntToStr(n) + " discos, mín. en " + IntToStr(MinimoMovimientos(n)) + " Movimientos";
}

// Needs at most 39 characters: 7 of prefix, up to 20 of number and 12 of suffix. The buffer is not
// terminated; only the returned length marks the end.
std::size_t EscribirMovimientos(char* buf, std::int64_t movimientos) {
    char* p = Copiar(buf, "Llevas ");
    p = EscribirEntero(p, movimientos);
    p = Copiar(p, " movimientos");
    return static_cast<std::size_t>(p - buf);
}

std::size_t EscribirTiempo(char* buf, std::uint32_t ms) {
    const std::uint32_t segundos = ms / 1000;
    // Hundredths left over after the whole seconds, cut off rather than rounded: 5039 ms gives 503
    // - 500 = 3, written "5.03s". The result stays within 0..99, so two digits are enough.
    const std::uint32_t centesimas = ms / 10 - segundos * 100;
    char* p = EscribirEntero(buf, segundos);
    *p++ = '.';
    *p++ = static_cast<char>('0' + centesimas / 10);
    *p++ = static_cast<char>('0' + centesimas % 10);
    *p++ = 's';
    return static_cast<std::size_t>(p - buf);
}

std::size_t EscribirVelocidad(char* buf, double v, std::string_view sep) {
    char* p = Copiar(buf, "Velocidad: ");
    // EscribirFloat returns a length where EscribirEntero returns the end pointer, hence the
    // addition.
    p += EscribirFloat(p, v, sep);
    p = Copiar(p, " mov/s");
    return static_cast<std::size_t>(p - buf);
}

std::string TextoMovimientos(std::int64_t movimientos) {
    char buf[64];
    // The writer runs before the constructor reads `buf`, and its length is required because no
    // terminator is written.
    return std::string(buf, EscribirMovimientos(buf, movimientos));
}

std::string TextoTiempo(std::uint32_t ms) {
    char buf[64];
    return std::string(buf, EscribirTiempo(buf, ms));
}

std::string TextoVelocidad(double v, std::string_view sep) {
    char buf[64];
    return std::string(buf, EscribirVelocidad(buf, v, sep));
}

namespace {

std::string NombreTorre(int t) { return "Torre " + IntToStr(t); }

// Singular for exactly 1, so zero reads "0 discos".
std::string CuentaDiscos(std::int64_t n) { return IntToStr(n) + (n == 1 ? " disco" : " discos"); }

std::string CuentaMovimientos(std::int64_t n) {
    return IntToStr(n) + (n == 1 ? " movimiento" : " movimientos");
}

} // namespace

std::string TextoArriba(const int arriba[4]) {
    std::string texto = "Arriba ";
    for (int t = 1; t <= 3; ++t) {
        if (t > 1) {
            texto += ", ";
        }
        // A size of zero or less stands for an empty tower; disc counts play no part here.
        texto += arriba[t] > 0 ? IntToStr(arriba[t]) : std::string("vacía");
    }
    return texto + ".";
}

namespace {

std::string TextoElegida(int origen) {
    // Any value outside 1..3 yields an empty string. The sentence brings its own leading space, so
    // callers can append it unconditionally without leaving a double space.
    return origen >= 1 && origen <= 3 ? " Elegida la " + NombreTorre(origen) + "." : std::string();
}

} // namespace

std::string TextoEstado(int discos, const int arriba[4], int origen) {
    return CuentaDiscos(discos) + ". " + TextoArriba(arriba) + TextoElegida(origen);
}

std::string TextoTablero(const int cuenta[4], const int arriba[4], int origen,
                         std::int64_t movimientos) {
    std::string texto;
    for (int t = 1; t <= 3; ++t) {
        if (t > 1) {
            texto += " ";
        }
        texto += NombreTorre(t);
        // Emptiness is decided by the count, so `arriba[t]` is not read for an empty tower.
        if (cuenta[t] <= 0) {
            texto += " vacía.";
        } else {
            texto += ", " + CuentaDiscos(cuenta[t]) + ", arriba el " + IntToStr(arriba[t]) + ".";
        }
    }
    return texto + TextoElegida(origen) + " Llevas " + CuentaMovimientos(movimientos) + ".";
}

std::string TextoPartidaNueva(int n) {
    return "Partida nueva de " + CuentaDiscos(n) + " en la " + NombreTorre(1) + ".";
}

std::string TextoOrigenElegido(int torre, int disco) {
    return "Elegida la " + NombreTorre(torre) + ", disco " + IntToStr(disco) + ".";
}

std::string TextoTorreVacia(int torre) { return "La " + NombreTorre(torre) + " está vacía."; }

std::string TextoMismaTorre() { return "No válido, es la misma torre."; }

std::string TextoNoCabe(int disco, int debajo) {
    return "No válido, el disco " + IntToStr(disco) + " no cabe sobre el " + IntToStr(debajo) + ".";
}

std::string TextoMovimiento(int disco, int destino) {
    return "Disco " + IntToStr(disco) + " a la " + NombreTorre(destino) + ".";
}

std::string TextoCompletado(std::int64_t movimientos) {
    return "Completado en " + CuentaMovimientos(movimientos) + ".";
}

std::string TextoProgresoAuto(std::int64_t hechos, std::int64_t total) {
    // Beyond a thousand moves the numbers alone take longer to say than the
    // solution leaves between two lines.
    if (total < 1000) {
        return "Movimiento " + IntToStr(hechos) + " de " + IntToStr(total) + ".";
    }
    // A whole percentage, truncated: 600 of 1023 is 58.65 and says 58. Working in double keeps
    // hechos * 100 from overflowing 64 bits in games near 60 discs, and `total` is at least 1000
    // here, so the division is never by zero.
    const auto centesimas =
        static_cast<std::int64_t>(static_cast<double>(hechos) * 100.0 / static_cast<double>(total));
    return "Solución al " + IntToStr(centesimas) + " por ciento.";
}

std::string TextoAutoCancelada(std::int64_t movimientos) {
    return "Solución cancelada tras " + CuentaMovimientos(movimientos) + ".";
}
