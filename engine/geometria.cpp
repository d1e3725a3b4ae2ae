// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Board geometry of the game window.
#include "geometria.h"

// Computes button, peg and disc positions from the sizes passed in, keeping no state; the
// left-edge functions build on the width and centre ones.
int AnchoBoton(int anchoControles) { return (anchoControles - 32) / 3; }

int LeftBoton(int anchoControles, int t) {
    const int bw = AnchoBoton(anchoControles);
    return 8 + (t - 1) * (bw + 8);
}

int AnchoPanelEstado(int anchoTablero) { return anchoTablero / 4; }

int CentroTorre(int anchoTablero, int t) { return (anchoTablero / 6) * (2 * t - 1); }

Rect RectPalo(int anchoTablero, int altoTablero, int t) {
    const int pw = anchoTablero / 80;
    return {CentroTorre(anchoTablero, t) - pw / 2, 8, pw, altoTablero - 16};
}

int AnchoDisco(int anchoTablero, int numDiscos, int numero) {
    const int a = anchoTablero / 3;
    const int b = anchoTablero / 16;
    // With 640 pixels and 5 discs the step is 34: disc 1 is 179 wide, disc 5 is 43.
    const int s = (a - b) / numDiscos;
    return a - s * numero;
}

int AltoDisco(int altoTablero, int numDiscos) { return (altoTablero - 16) / (numDiscos + 1); }

// Slot 1 is the lowest: height 50 and 5 discs give top 258 for it and 58 for slot 5.
int TopRanura(int altoDisco, int numDiscos, int j) { return altoDisco * (numDiscos - j + 1) + 8; }

int LeftRanura(int anchoTablero, int t, int anchoDisco) {
    return CentroTorre(anchoTablero, t) - anchoDisco / 2;
}
