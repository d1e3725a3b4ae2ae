// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the status panels.
#include "numeros.h"
#include "textos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The speed panel writes its number with the caller's separator, the
// Arabic one of two bytes too, and a comma for one it has no room for.
TEST(Textos, LaVelocidadLlevaElSeparadorDelLlamador) {
    EXPECT_EQ(TextoVelocidad(0.25, ","), "Velocidad: 0,25 mov/s");
    const std::string arabe = "\xD9\xAB";
    EXPECT_EQ(TextoVelocidad(1234.5, arabe), "Velocidad: 1234" + arabe + "5 mov/s");
    EXPECT_EQ(TextoVelocidad(-1.2346e-300, std::string(MaxSeparador + 1, '.')),
              "Velocidad: -1,2346E-300 mov/s");
}

TEST(Textos, PanelesDeLaBarraDeEstado) {
    EXPECT_EQ(TextoDiscos(2), "2 discos, mín. en 3 Movimientos");
    // The minimum is 2^60 - 1, which a double cannot hold exactly, so it must stay in 64-bit
    // integers.
    EXPECT_EQ(TextoDiscos(60), "60 discos, mín. en 1152921504606846975 Movimientos");
    EXPECT_EQ(TextoMovimientos(0), "Llevas 0 movimientos");
    EXPECT_EQ(TextoMovimientos(1234567890123LL), "Llevas 1234567890123 movimientos");
    EXPECT_EQ(TextoMovimientos(-2), "Llevas -2 movimientos");
    EXPECT_EQ(TextoTiempo(0), "0.00s");
    EXPECT_EQ(TextoTiempo(5030), "5.03s");
    // Milliseconds are cut to hundredths, not rounded: 12345 gives 12.34.
    EXPECT_EQ(TextoTiempo(12345), "12.34s");
    EXPECT_EQ(TextoTiempo(1000), "1.00s");
    // The largest 32-bit unsigned count, 4294967.295 seconds, is cut the same way; a signed 32-bit
    // value would turn negative.
    EXPECT_EQ(TextoTiempo(4294967295u), "4294967.29s");
    EXPECT_EQ(MinimoMovimientos(60), 1152921504606846975LL);
}

} // namespace
