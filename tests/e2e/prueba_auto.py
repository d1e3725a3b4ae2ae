# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The automatic solution end to end: 3 discs at the starting speed, and one of 10 discs that Ctrl
with a digit leaves running and Ctrl+C cancels."""

import time

from comun import (VELOCIDAD, VERDE, CasoEscritorio, capturar, captura_pedida, comprobar, configurar,
                   discos_por_torre, empezar_auto, esperar_estado, leer, movimientos, paneles, partida_inicial,
                   rect_tablero, reloj_parado, segundos, sin_caja, ver)
from entorno import PLAZO, esperar

# At the starting speed (600) the pause is 200 ms, two per move.
PAUSA = 0.2


class Auto(CasoEscritorio):
    def test_auto(self):
        e = self.e
        partida_inicial(e)
        tablero = rect_tablero(e)

        configurar(e, 3)
        inicio = empezar_auto(e)
        fin = esperar_estado(e, lambda p: movimientos(p) == 7, "la solución de 3 discos hace sus 7 movimientos")
        duracion = time.monotonic() - inicio
        ver("solución de 3 discos terminada tras (s)", round(duracion, 2))
        final = reloj_parado(e)
        ver("barra de estado al terminar", final)
        comprobar(final[0] == "3 discos, mín. en 7 Movimientos" and final[1] == "Llevas 7 movimientos",
                  f"paneles 0 y 1 al terminar: {final}")
        comprobar(VELOCIDAD.match(final[3]), f"el panel 3 no es una velocidad: {final[3]!r}")
        # Seven moves with two pauses each: the clock cannot show less. In hundredths, as the clock
        # shows them: in floating point 7 * 2 * 0.2 is a hair over the 2.80 s it may show.
        comprobar(round(segundos(final[2]) * 100) >= round(7 * 2 * PAUSA * 100),
                  f"7 jugadas en {final[2]}: no hubo las pausas")
        comprobar(duracion >= 7 * 2 * PAUSA - 0.1, f"la solución duró sólo {duracion:.2f} s")
        por_torre = discos_por_torre(capturar(e), tablero)
        comprobar(por_torre[2] > 0 and por_torre[:2] == [0, 0], f"los discos no acaban en la torre 3: {por_torre}")
        comprobar(capturar(e).colores(*tablero, paso=2)[VERDE] == 0, "queda un disco verde al terminar")
        sin_caja(e)

        # 10 discs: 1023 moves, about seven minutes; a key cuts it short.
        configurar(e, 10)
        panel = paneles(e)
        inicio = empezar_auto(e)
        esperar(lambda: (movimientos(leer(e, panel, (1,))) or 0) >= 2, PLAZO, 0.05,
                "la solución de 10 discos está en marcha")
        # The disc being moved shows green.
        esperar(lambda: capturar(e).colores(*tablero, paso=2)[VERDE] > 0, PLAZO, 0.05,
                "el disco que se mueve está verde")
        ruta = captura_pedida("auto")
        if ruta:
            ver("captura", e.captura(ruta))
        time.sleep(max(0.0, 1.0 - (time.monotonic() - inicio)))
        # Ctrl with a digit types nothing: the key is seen in the next event pass, after the
        # next even move, and the solution goes on past it.
        e.tecla("ctrl+1")
        tras_la_tecla = movimientos(leer(e, panel, (1,)))
        esperar(lambda: (movimientos(leer(e, panel, (1,))) or 0) >= tras_la_tecla + 4, PLAZO, 0.1,
                "la solución sigue tras Ctrl+1")
        # Ctrl with a letter types a control character, which cancels like any other: the
        # key arrives in the next event pass and the recursion unwinds, so the count stands
        # still shortly after.
        e.tecla("ctrl+c")
        anterior = [None]

        def cuenta_quieta():
            actual = movimientos(leer(e, panel, (1,)))
            quieta = actual == anterior[0]
            anterior[0] = actual
            return quieta
        esperar(cuenta_quieta, PLAZO, 1.0, "la cuenta de movimientos deja de crecer tras la tecla")
        cancelada = e.textos_estado()
        ver("barra de estado tras cancelar", cancelada)
        n = movimientos(cancelada)
        comprobar(n is not None and 2 <= n < 1023, f"la solución cancelada lleva {n} movimientos")
        time.sleep(0.5)  # half a second for the count to grow, if it were going to
        # A cancel leaves the clock running: its time gets past the one read at the cancel.
        luego = esperar_estado(e, lambda p: segundos(p[2]) > segundos(cancelada[2]),
                               f"el reloj sigue tras cancelar (marcaba {cancelada[2]})")
        ver("barra de estado después", luego)
        comprobar(movimientos(luego) == n, f"la cuenta siguió tras cancelar: {cancelada} → {luego}")
        sin_caja(e)

        self.salir_con_f10()
