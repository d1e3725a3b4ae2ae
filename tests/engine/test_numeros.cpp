// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Number formats of the status bar and the conversion of typed numbers.
#include "numeros.h"
#include "semilla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>

namespace {

struct CasoFloat {
    double valor;
    const char* texto;
};

void PrintTo(const CasoFloat& c, std::ostream* os) { *os << c.valor << " -> " << c.texto; }

class FormatoVelocidad : public ::testing::TestWithParam<CasoFloat> {};

TEST_P(FormatoVelocidad, CincoCifrasSignificativasConComa) {
    EXPECT_EQ(FloatToStrF(GetParam().valor, ","), GetParam().texto) << GetParam().valor;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FormatoVelocidad,
    ::testing::Values(
        CasoFloat{0.0, "0"}, CasoFloat{-0.0, "0"}, CasoFloat{1.0, "1"}, CasoFloat{2.5, "2,5"},
        CasoFloat{0.25, "0,25"}, CasoFloat{0.0001, "0,0001"}, CasoFloat{0.00005, "5E-5"},
        CasoFloat{0.000123456, "0,00012346"}, CasoFloat{1.03125, "1,0313"},
        // exact ties round up, not to even
        CasoFloat{2.03125, "2,0313"}, CasoFloat{0.5, "0,5"}, CasoFloat{123465.0, "1,2347E5"},
        CasoFloat{12.5, "12,5"}, CasoFloat{99999.0, "99999"}, CasoFloat{99999.4, "99999"},
        CasoFloat{99999.5, "1E5"}, CasoFloat{100000.0, "1E5"}, CasoFloat{123456.0, "1,2346E5"},
        CasoFloat{123455.0, "1,2346E5"}, CasoFloat{1e20, "1E20"}, CasoFloat{1.5e300, "1,5E300"},
        CasoFloat{2.5e-300, "2,5E-300"}, CasoFloat{5e-324, "4,9407E-324"},
        CasoFloat{1.0 / 3.0, "0,33333"}, CasoFloat{2.0 / 3.0, "0,66667"},
        CasoFloat{1.0 / 1.001, "0,999"}, CasoFloat{7.0 / 3.0, "2,3333"}, CasoFloat{-2.5, "-2,5"},
        CasoFloat{-123456.0, "-1,2346E5"}, CasoFloat{0.0000999996, "0,0001"},
        CasoFloat{0.0000999994, "9,9999E-5"}, CasoFloat{10000.5, "10001"},
        CasoFloat{1234.5, "1234,5"}, CasoFloat{10.0, "10"}, CasoFloat{1000.0, "1000"},
        CasoFloat{0.001, "0,001"}));

// As doubles, 1.00005 lies just above its decimal value and 1.00105 just
// below: the rounding follows the exact binary value, not the shortest
// decimal that reads back the same.
TEST(FormatoVelocidad, RedondeaSobreElValorExacto) {
    EXPECT_EQ(FloatToStrF(1.00005, ","), "1,0001");
    EXPECT_EQ(FloatToStrF(1.00105, ","), "1,001");
    EXPECT_EQ(FloatToStrF(1.00115, ","), "1,0011");
    EXPECT_EQ(FloatToStrF(0.0000999995, ","), "9,9999E-5");
}

TEST(FormatoVelocidad, ElSeparadorEsElDelLlamador) {
    EXPECT_EQ(FloatToStrF(2.5, "."), "2.5");
    EXPECT_EQ(FloatToStrF(1.2346e5, "."), "1.2346E5");
    // The Arabic separator U+066B takes two bytes; the digits stay ASCII.
    const std::string arabe = "\xD9\xAB";
    EXPECT_EQ(FloatToStrF(0.00012346, arabe), "0" + arabe + "00012346");
    EXPECT_EQ(FloatToStrF(1.2346e-7, arabe), "1" + arabe + "2346E-7");
    // A separator the status text has no room for is written as a comma.
    EXPECT_EQ(FloatToStrF(2.5, ""), "2,5");
    EXPECT_EQ(FloatToStrF(2.5, std::string(MaxSeparador, '.')), "2........5");
}

// Compares the fast path with a slow reference built on a very long exact
// decimal expansion; prints its seed so a failure can be repeated.
TEST(FormatoVelocidad, CoincideConUnaReferenciaLentaEnValoresAleatorios) {
    const std::uint64_t semilla = semillaDePrueba();
    std::mt19937_64 gen(semilla);
    std::uniform_real_distribution<double> exponente(-12, 12);
    std::uniform_int_distribution<int> entero(1, 2000000);
    for (int i = 0; i < 20000; ++i) {
        double v = (i % 2) ? std::pow(10.0, exponente(gen))
                           : entero(gen) / 1000.0 / (entero(gen) % 97 + 1);
        char exacto[1200];
        std::snprintf(exacto, sizeof exacto, "%.800e", v);
        // Reference: first six digits, round half up by the sixth.
        long d = 0;
        int k = 0;
        for (const char* c = exacto; k < 6; ++c) {
            if (*c >= '0' && *c <= '9') {
                d = d * 10 + (*c - '0');
                ++k;
            }
        }
        int e = std::atoi(std::strchr(exacto, 'e') + 1);
        long r = d / 10 + (d % 10 >= 5 ? 1 : 0);
        if (r == 100000) {
            r = 10000;
            ++e;
        }
        const double redondeado = r * std::pow(10.0, e - 4);
        char ref[64];
        std::snprintf(ref, sizeof ref, "%.5g", redondeado);
        const std::string obtenido = FloatToStrF(v, ".");
        const double leido = std::strtod(obtenido.c_str(), nullptr);
        ASSERT_NEAR(leido, redondeado, std::abs(redondeado) * 1e-12)
            << "semilla " << semilla << " valor " << exacto << " obtenido " << obtenido;
    }
}

struct CasoEntero {
    const char* texto;
    bool ok;
    std::int32_t valor;
};

void PrintTo(const CasoEntero& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class ConversionEntero : public ::testing::TestWithParam<CasoEntero> {};

TEST_P(ConversionEntero, AceptaSoloNumerosCompletos) {
    const CasoEntero& c = GetParam();
    std::int32_t v = -777;
    EXPECT_EQ(StrToInt(c.texto, v), c.ok) << '"' << c.texto << '"';
    EXPECT_EQ(v, c.ok ? c.valor : -777) << '"' << c.texto << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ConversionEntero,
    ::testing::Values(
        CasoEntero{"5", true, 5}, CasoEntero{"60", true, 60}, CasoEntero{"007", true, 7},
        CasoEntero{" 12", true, 12}, CasoEntero{"   -3", true, -3}, CasoEntero{"+4", true, 4},
        CasoEntero{"-1", true, -1}, CasoEntero{"$A", true, 10}, CasoEntero{"$ff", true, 255},
        CasoEntero{"x1F", true, 31}, CasoEntero{"X10", true, 16}, CasoEntero{"0x10", true, 16},
        CasoEntero{"0X1a", true, 26}, CasoEntero{"-$10", true, -16}, CasoEntero{"0", true, 0},
        CasoEntero{"2147483647", true, 2147483647},
        CasoEntero{"-2147483648", true, -2147483647 - 1}, CasoEntero{"$7FFFFFFF", true, 2147483647},
        CasoEntero{"", false, 0}, CasoEntero{" ", false, 0}, CasoEntero{"12 ", false, 0},
        CasoEntero{"abc", false, 0}, CasoEntero{"-", false, 0}, CasoEntero{"+", false, 0},
        CasoEntero{"$", false, 0}, CasoEntero{"0x", false, 0}, CasoEntero{"x", false, 0},
        CasoEntero{"1.5", false, 0}, CasoEntero{"1,5", false, 0}, CasoEntero{"+-1", false, 0},
        CasoEntero{"\t5", false, 0}, CasoEntero{"5a", false, 0}, CasoEntero{"$G", false, 0},
        CasoEntero{"2147483648", false, 0}, CasoEntero{"-2147483649", false, 0},
        CasoEntero{"99999999999999999999", false, 0}, CasoEntero{"$100000000", false, 0},
        CasoEntero{"1 2", false, 0}, CasoEntero{"- 1", false, 0}));

} // namespace
