# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the game end to end: the frame's close button while idle, Alt+F4 during a solution of 60
discs and F10 during one of 10."""

import time

from comun import CasoEscritorio, comprobar, configurar, empezar_auto, leer, movimientos, paneles, partida_inicial, ver
from entorno import PLAZO, TITULO_JUEGO, FalloPrueba, esperar

# Seconds the program may take to end: plenty for a loaded machine, and little
# beside what the rest of either solution would last (the one of 10 discs at
# the starting speed, over six minutes).
PLAZO_FIN = 20.0


def boton_cierre(e):
    """Centre of the close button on openbox's frame: in the title bar, at the top right."""
    wid = e.ventana_x(TITULO_JUEGO)
    arbol = e._x("xwininfo", "-children", "-id", wid).stdout
    marco = next((l.split(":", 1)[1].split()[0] for l in arbol.splitlines()
                  if l.strip().startswith("Parent window id:")), None)
    comprobar(marco, f"no encuentro el marco de la ventana:\n{arbol}")
    geometria = {}
    for quien, ident in (("marco", marco), ("cliente", wid)):
        info = e._x("xwininfo", "-id", ident).stdout
        valores = dict(l.strip().split(":", 1) for l in info.splitlines() if ":" in l)
        geometria[quien] = [int(valores[k].strip()) for k in
                            ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    mx, my, man, _ = geometria["marco"]
    titulo = geometria["cliente"][1] - my
    comprobar(titulo > 8, f"la ventana no tiene barra de título: marco {geometria['marco']}, "
                          f"cliente {geometria['cliente']}")
    # openbox's theme puts the close button, square and as tall as the title, in the corner.
    return mx + man - titulo // 2 - 2, my + titulo // 2


def terminar(e, como, accion):
    inicio = time.monotonic()
    accion()
    codigo = e.esperar_fin(PLAZO_FIN + 3)
    tarda = time.monotonic() - inicio
    ver(f"{como}: código y segundos hasta terminar", (codigo, round(tarda, 2)))
    if codigo is None:
        raise FalloPrueba(f"{como}: el programa sigue vivo {tarda:.1f} s después")
    comprobar(codigo == 0, f"{como}: el programa terminó con código {codigo}")
    comprobar(tarda <= PLAZO_FIN, f"{como}: el programa tardó {tarda:.2f} s en terminar (plazo {PLAZO_FIN} s)")


def en_marcha(e, panel, minimo):
    # During the solution every read waits for an event pass: read no more than needed.
    visto = []

    def leido():
        visto[:] = [movimientos(leer(e, panel, (1,))) or 0]
        return visto[0] >= minimo
    esperar(leido, PLAZO, 0.05, f"la solución lleva al menos {minimo} movimientos")
    ver("movimientos vistos antes de cerrar", visto[0])
    return visto[0]


class Cierre(CasoEscritorio):
    def setUp(self):
        super().setUp()
        partida_inicial(self.e)
        self.panel = paneles(self.e)

    def test_reposo(self):
        x, y = boton_cierre(self.e)
        ver("botón de cierre del marco", (x, y))
        terminar(self.e, "botón de cierre en reposo", lambda: self.e.clic(x, y))

    def test_auto60(self):
        configurar(self.e, 60, 1000)
        empezar_auto(self.e)
        # With no pauses the solution handles events every two moves: it runs fast.
        n = en_marcha(self.e, self.panel, 1000)
        # The panels show new texts at most once per screen refresh.
        en_marcha(self.e, self.panel, n + 1)
        terminar(self.e, "Alt+F4 durante la solución de 60 discos", lambda: self.e.tecla("alt+F4"))

    def test_f10(self):
        configurar(self.e, 10)
        empezar_auto(self.e)
        en_marcha(self.e, self.panel, 2)
        terminar(self.e, "F10 durante la solución de 10 discos", lambda: self.e.tecla("F10"))
