# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game of 5 discs played as a player would: the three rows of digits, and clicks on the
towers."""

import time

from comun import (VELOCIDAD, VERDE, CasoEscritorio, capturar, captura_pedida, clic_en, comprobar, discos_por_torre,
                   esperar_estado, movimientos, rect_tablero, reloj_parado, sin_caja, ver)
from entorno import PLAZO, TITULO_JUEGO, esperar

DISCOS = 5
PANEL0 = "5 discos, mín. en 31 Movimientos"
# The keypad's three columns are the three towers.
FILAS = ("123", "456", "789")


def solucion(n, a=1, b=2, c=3):
    if n == 0:
        return []
    return solucion(n - 1, a, c, b) + [(a, c)] + solucion(n - 1, b, a, c)


class Partida(CasoEscritorio):
    def test_partida(self):
        e = self.e
        e.esperar_ventana(TITULO_JUEGO)
        esperar(e.maximizada, PLAZO, 0.1, "la ventana del juego se abre maximizada")
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0, "la partida inicial de 5 discos")
        tablero = rect_tablero(e)
        ver("tablero", tablero)
        torres = [e.boton(f"Torre {t}") for t in (1, 2, 3)]
        por_torre = discos_por_torre(capturar(e), tablero)
        ver("píxeles de disco por torre al empezar", por_torre)
        comprobar(por_torre[0] > 0 and por_torre[1:] == [0, 0],
                  f"los discos no empiezan todos en la torre 1: {por_torre}")

        ruta = captura_pedida("partida")
        jugadas = solucion(DISCOS)
        comprobar(len(jugadas) == 31, "la solución de 5 discos debía tener 31 jugadas")
        teclas_usadas = set()
        for k, (o, d) in enumerate(jugadas):
            forma = k % 5
            if k == 0:
                # The chosen source shows green before the move.
                e.escribir("1")
                esperar(lambda: capturar(e).colores(*tablero, paso=4)[VERDE] > 0, PLAZO, 0.05,
                        "el disco de arriba de la torre 1 se pone verde al elegirla")
                e.escribir("3")
                teclas_usadas |= {"1", "3"}
            elif forma < 3:
                teclas = FILAS[forma][o - 1] + FILAS[forma][d - 1]
                e.escribir(teclas)
                teclas_usadas |= set(teclas)
            elif forma == 3:
                clic_en(e, torres[o - 1])
                clic_en(e, torres[d - 1])
            else:
                clic_en(e, torres[o - 1])
                tecla = FILAS[(k // 5) % 3][d - 1]
                e.escribir(tecla)
                teclas_usadas.add(tecla)
            esperar_estado(e, lambda p: movimientos(p) == k + 1, f"la jugada {k + 1} ({o}→{d}) cuenta")

            if k == 0:
                # A wider disc onto a narrower one: nothing changes.
                antes_estado = e.textos_estado()
                antes = capturar(e).colores(*tablero)
                e.escribir("13")
                time.sleep(0.3)  # checks that nothing happens: there is no condition to wait for
                despues = capturar(e).colores(*tablero)
                despues_estado = e.textos_estado()
                comprobar(movimientos(despues_estado) == 1,
                          f"la jugada ilegal 1→3 contó: {despues_estado}")
                comprobar(antes == despues, "la jugada ilegal 1→3 cambió el tablero")
                comprobar(despues_estado[0] == antes_estado[0], f"cambió el panel 0: {despues_estado}")
            if k == 15 and ruta:
                ver("captura", e.captura(ruta))
        comprobar(teclas_usadas == set("123456789"), f"no se usaron todas las teclas: {sorted(teclas_usadas)}")

        final = reloj_parado(e)
        ver("barra de estado al ganar", final)
        comprobar(final[:2] == [PANEL0, "Llevas 31 movimientos"], f"paneles 0 y 1 al ganar: {final}")
        comprobar(VELOCIDAD.match(final[3]), f"el panel 3 no es una velocidad: {final[3]!r}")
        sin_caja(e)
        por_torre = discos_por_torre(capturar(e), tablero)
        ver("píxeles de disco por torre al ganar", por_torre)
        comprobar(por_torre[2] > 0 and por_torre[:2] == [0, 0],
                  f"los discos no acaban todos en la torre 3: {por_torre}")
        comprobar(capturar(e).colores(*tablero, paso=2)[VERDE] == 0, "queda un disco verde al ganar")

        self.salir_con_f10()
