// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The number runtime: decimal formats and the conversion of typed numbers.
#include "numeros.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

using U128 = unsigned __int128;

// The index is the exponent, 0 to 19; 10^19 is the largest power of ten that an unsigned 64-bit
// integer holds.
constexpr std::uint64_t Potencias10[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// Takes k from 0 to 38. From 20 on the product of two table entries is formed in 128 bits: k = 25
// gives 10^19 * 10^6. A k of 39 would read past the table.
U128 Potencia10(int k) {
    if (k < 20) {
        return Potencias10[k];
    }
    return static_cast<U128>(Potencias10[19]) * Potencias10[k - 19];
}

// Five significant digits of a positive finite double, rounded half up on
// its exact value: a * 10^(4 - exp) rounds to `digitos` in 10000..99999.
struct Redondeo {
    // The leading digit is never zero: 1234.5 is kept as 12345 with exponent 3.
    std::uint32_t digitos;
    // Decimal exponent of the first digit, so the rounded value is digitos * 10^(exponente - 4).
    int exponente;
};

// Exact path: a = m * 2^e with m < 2^53; the quotient is formed in 128-bit
// integers whenever both sides fit, which covers every speed the game
// can produce. Returns false when the value is too large or too small.
bool RedondearExacto(double a, Redondeo& r) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int expBin = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((1ULL << 52) - 1);
    int e;
    if (expBin == 0) {
        return false; // subnormal: leave it to the digit-string path
    }
    // A normal double stores its leading 1 bit only by implication. With it restored, m is a whole
    // number, and 1075 (bias 1023 plus 52 fraction bits) makes the value exactly m * 2^e.
    m |= 1ULL << 52;
    e = expBin - 1075;
    // Decimal exponent of the leading digit, possibly one too low.
    int exp10 = static_cast<int>(std::floor((e + 52) * 0.30102999566398120));
    // The estimate comes from the power of two alone, so it can need a correction. For 12.0 it
    // starts from 8 and gives exponent 0; the quotient 120000 is too long, and the second pass
    // with exponent 1 gives 12000.
    for (int intento = 0; intento < 3; ++intento) {
        const int s = 4 - exp10;
        // Bit budgets for P = m * 10^s+ * 2^e+ and Q = 10^s- * 2^e-.
        const int bitsP = 53 + (s > 0 ? 4 * s : 0) + (e > 0 ? e : 0);
        // Each power of ten is charged 4 bits, since 10 < 2^4. The limit of 126 keeps every shift
        // below 128 and leaves room to double a remainder.
        const int bitsQ = 1 + (s < 0 ? 4 * -s : 0) + (e < 0 ? -e : 0);
        if (bitsP > 126 || bitsQ > 126 || s > 38 || s < -38) {
            return false;
        }
        U128 p = m;
        if (s > 0) {
            p *= Potencia10(s);
        }
        if (e > 0) {
            p <<= e;
        }
        U128 cociente;
        bool arriba;
        if (s >= 0) {
            if (e >= 0) {
                cociente = p;
                arriba = false;
            } else {
                // Dividing by 2^desp is a shift, and the bits shifted out are the remainder. Half
                // the divisor is 2^(desp - 1), valid because desp is at least 1 here.
                const int desp = -e;
                cociente = p >> desp;
                const U128 resto = p & ((static_cast<U128>(1) << desp) - 1);
                arriba = resto >= (static_cast<U128>(1) << (desp - 1));
            }
        } else {
            U128 q = Potencia10(-s);
            if (e < 0) {
                q <<= -e;
            }
            // When both sides fit in 64 bits the cheaper division is enough; the remainder is
            // still doubled in 128 bits, where it can't overflow.
            if ((p >> 64) == 0 && (q >> 64) == 0) {
                const auto p64 = static_cast<std::uint64_t>(p);
                const auto q64 = static_cast<std::uint64_t>(q);
                cociente = p64 / q64;
                arriba = 2 * static_cast<U128>(p64 % q64) >= q64;
            } else {
                cociente = p / q;
                arriba = 2 * (p % q) >= q;
            }
        }
        if (cociente >= 100000) {
            ++exp10;
            continue;
        }
        if (cociente < 10000) {
            --exp10;
            continue;
        }
        auto d = static_cast<std::uint32_t>(cociente) + (arriba ? 1 : 0);
        // Rounding can carry into a sixth digit: 9.99996 gives 99999 rounded up to 100000, kept as
        // 10000 with the exponent one higher.
        if (d == 100000) {
            d = 10000;
            ++exp10;
        }
        r = {d, exp10};
        return true;
    }
    return false;
}

// Any finite positive double: its exact decimal expansion has at most 767
// significant digits, so printing that many loses nothing, and the sixth
// digit alone decides the rounding.
Redondeo RedondearPorCadena(double a) {
    char buf[900];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 770);
    *res.ptr = '\0';
    // buf: d.dddd...e[+-]XX
    std::uint32_t d = static_cast<std::uint32_t>(buf[0] - '0');
    // buf[1] is the decimal point, so the second to fifth digits are at 2..5 and the sixth at 6.
    for (int i = 2; i <= 5; ++i) {
        d = d * 10 + static_cast<std::uint32_t>(buf[i] - '0');
    }
    const bool arriba = buf[6] >= '5';
    const char* pe = std::strchr(buf, 'e');
    int exp10 = 0;
    // from_chars accepts a minus sign but not a plus, so only the plus is skipped.
    std::from_chars(pe + (pe[1] == '+' ? 2 : 1), res.ptr, exp10);
    if (arriba) {
        ++d;
        if (d == 100000) {
            d = 10000;
            ++exp10;
        }
    }
    return {d, exp10};
}

char* Copiar(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

} // namespace

// Needs 24 writable bytes at buf, though the longest value takes 20 characters. Returns the end of
// the text and adds no terminator.
char* EscribirEntero(char* buf, std::int64_t valor) {
    return std::to_chars(buf, buf + 24, valor).ptr;
}

// Returns the length written, without a terminator. NaN, infinity and zero are settled before
// rounding, which needs a positive finite value.
std::size_t EscribirFloat(char* buf, double valor, std::string_view sep) {
    if (sep.empty() || sep.size() > MaxSeparador) {
        sep = ",";
    }
    char* p = buf;
    if (std::isnan(valor)) {
        return static_cast<std::size_t>(Copiar(p, "NAN") - buf);
    }
    if (valor < 0) {
        *p++ = '-';
        valor = -valor;
    }
    if (std::isinf(valor)) {
        return static_cast<std::size_t>(Copiar(p, "INF") - buf);
    }
    if (valor == 0) {
        // A negative zero is written like zero.
        p = buf;
        *p++ = '0';
        return 1;
    }
    Redondeo r;
    if (!RedondearExacto(valor, r)) {
        r = RedondearPorCadena(valor);
    }
    char dig[5];
    std::uint32_t d = r.digitos;
    for (int i = 4; i >= 0; --i) {
        dig[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    int largo = 5;
    // Trailing zeros are dropped but one digit stays: 2.5 arrives as 25000 and leaves as 2,5.
    while (largo > 1 && dig[largo - 1] == '0') {
        --largo;
    }
    const int e = r.exponente;
    // Exponents -4 to 4 are written in full, others with E: 0.00123 gives 0,00123, and 123456
    // gives 1,2346E5.
    if (e >= -4 && e <= 4) {
        if (e >= 0) {
            for (int i = 0; i <= e; ++i) {
                *p++ = i < largo ? dig[i] : '0';
            }
            if (largo > e + 1) {
                p = Copiar(p, sep);
                for (int i = e + 1; i < largo; ++i) {
                    *p++ = dig[i];
                }
            }
        } else {
            *p++ = '0';
            p = Copiar(p, sep);
            for (int i = 0; i < -e - 1; ++i) {
                *p++ = '0';
            }
            for (int i = 0; i < largo; ++i) {
                *p++ = dig[i];
            }
        }
    } else {
        *p++ = dig[0];
        if (largo > 1) {
            p = Copiar(p, sep);
            for (int i = 1; i < largo; ++i) {
                *p++ = dig[i];
            }
        }
        *p++ = 'E';
        p = EscribirEntero(p, e);
    }
    return static_cast<std::size_t>(p - buf);
}

std::string FloatToStrF(double valor, std::string_view separadorDecimal) {
    char buf[64];
    return std::string(buf, EscribirFloat(buf, valor, separadorDecimal));
}

// Leading spaces, one sign and then a hexadecimal prefix ($, x or 0x) are accepted; trailing
// spaces are not. On failure valor is left untouched.
bool StrToInt(std::string_view texto, std::int32_t& valor) {
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ') {
        ++i;
    }
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && texto[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && (texto[i] == 'x' || texto[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses empty text, a lone sign and a prefix without digits.
    if (i >= n) {
        return false;
    }
    // The negative side reaches one further. Hexadecimal obeys the same limits, so $FFFFFFFF is
    // refused rather than read as -1.
    const std::int64_t limite = negativo ? 2147483648LL : 2147483647LL;
    std::int64_t acumulado = 0;
    for (; i < n; ++i) {
        const char c = texto[i];
        int digito;
        if (c >= '0' && c <= '9') {
            digito = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digito = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digito = c - 'A' + 10;
        } else {
            return false;
        }
        acumulado = acumulado * base + digito;
        // Checked after every digit, so the accumulator can't overflow 64 bits however long the
        // text is.
        if (acumulado > limite) {
            return false;
        }
    }
    valor = static_cast<std::int32_t>(negativo ? -acumulado : acumulado);
    return true;
}

std::string IntToStr(std::int64_t valor) {
    char buf[24];
    return std::string(buf, EscribirEntero(buf, valor));
}
