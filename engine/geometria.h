// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Board geometry: where the tower buttons, the pegs and the discs go for a
// given window size. Pure integer arithmetic; every division truncates
// toward zero like the layout has always done.
#pragma once

struct Rect {
    int left;
    int top;
    int ancho;
    int alto;
};

// Outer height below which the main window is snapped back.
constexpr int AltoMinimoVentana = 300;

// Tower button t (1..3) inside a bottom panel of the given width.
int AnchoBoton(int anchoControles);
int LeftBoton(int anchoControles, int t);

// Each of the four status panels is a quarter of the board's width.
int AnchoPanelEstado(int anchoTablero);

int CentroTorre(int anchoTablero, int t);
Rect RectPalo(int anchoTablero, int altoTablero, int t);
int AnchoDisco(int anchoTablero, int numDiscos, int numero);
int AltoDisco(int altoTablero, int numDiscos);
// The slot rule: where a disc of the given size stands in slot j of tower t.
int TopRanura(int altoDisco, int numDiscos, int j);
int LeftRanura(int anchoTablero, int t, int anchoDisco);
