# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a blind player meets it: keys only, and only what a screen reader gets.

`partida`: what the accessibility bus says: the focused board, a 3-disc game won by keys with
a choice, a refusal and every move heard as notifications, the whole board on request, a
command chosen by the screen reader during a move of the solution, then the solution's progress
lines at full speed and its cancel.
`orca`: the Orca screen reader runs beside the game and the game still plays."""

import argparse
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # tests leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comun import (comprobar, configurar, ejecutar, esperar_caja, esperar_estado, movimientos,  # noqa: E402
                   partida_inicial, segundos, ver)
from entorno import PLAZO, FalloPrueba, Escritorio, esperar  # noqa: E402

SUCESOS = ("object:property-change:accessible-name", "object:state-changed:showing",
           "object:state-changed:focused")


class Oyente:
    """Listens on the accessibility bus as a screen reader does and keeps what the board said.

    libatspi hands events over in the GLib main loop of this process: they are
    only collected while `bombear` runs it."""

    def __init__(self, e):
        from gi.repository import GLib
        self._e = e
        self._contexto = GLib.MainContext.default()
        self.sucesos = []  # (type, role, name) as read when the event came
        # The role of every object heard from, asked once: during a solution the status labels
        # change their names dozens of times a second, and asking the busy program each time
        # would fall further and further behind.
        self._roles = {}
        self._oyente = e._atspi.EventListener.new(self._llega)
        for tipo in SUCESOS:
            self._oyente.register(tipo)

    def _llega(self, suceso):
        try:
            fuente = suceso.source
            if suceso.type.startswith("object:state-changed") and not suceso.detail1:
                return
            rol = self._roles.get(fuente)
            if rol is None:
                rol = self._roles[fuente] = fuente.get_role_name()
            if rol not in ("canvas", "notification"):
                return
            self.sucesos.append((suceso.type, rol, fuente.get_name() or ""))
        except Exception:  # noqa: BLE001 - an object gone while we read it says nothing
            pass

    def bombear(self, segundos_=0.05):
        """Hands over the events that have come, for `segundos_` at least. Those already
        waiting are all handed over, unless they keep coming for a whole second more: then
        it returns anyway, so that every wait still sees its deadline."""
        inicio = time.monotonic()
        fin = inicio + segundos_
        tope = max(fin, inicio + 1.0)
        while True:
            while self._contexto.iteration(False):
                if time.monotonic() >= tope:
                    return
            if time.monotonic() >= fin:
                return
            time.sleep(0.01)

    def avisos(self):
        """Texts of the notifications shown, in order."""
        return [n for t, r, n in self.sucesos if r == "notification" and t.endswith(":showing")]

    def nombres(self):
        """Names the board took, in order."""
        return [n for t, r, n in self.sucesos if r == "canvas" and t.endswith("accessible-name")]

    def marca(self):
        """Where the notifications heard so far end: take it before the key."""
        self.bombear(0)
        return len(self.avisos())

    def esperar_aviso(self, desde, predicado, que, segundos_=PLAZO):
        """Waits for a notification shown after `desde` whose text passes `predicado`; returns its text."""
        limite = time.monotonic() + segundos_
        visto = desde
        while True:
            self.bombear()
            avisos = self.avisos()
            for texto in avisos[visto:]:
                if predicado(texto):
                    return texto
            visto = len(avisos)
            if time.monotonic() >= limite:
                raise FalloPrueba(f"no notification in {segundos_} s: {que}; heard {avisos[-3:]}")


def tablero(e):
    """The focused board on the bus: the one object of the game window with the focus."""
    def enfocado():
        for c in e.buscar(rol="canvas"):
            if c.get_state_set().contains(e._atspi.StateType.FOCUSED):
                return c
        return None
    return esperar(enfocado, PLAZO, 0.1, "an object of the game window has the keyboard focus")


def arriba(texto):
    """The top disc of each tower in a line that says them ("Arriba 2, vacía, 1."), None for empty."""
    m = re.search(r"Arriba (\w+), (\w+), (\w+)\.", texto)
    comprobar(m is not None, f"the line says no tops: {texto!r}")
    return [None if x == "vacía" else int(x) for x in m.groups()]


def solucion(n, a=1, b=2, c=3):
    if n == 0:
        return []
    return solucion(n - 1, a, c, b) + [(a, c)] + solucion(n - 1, b, a, c)


def partida(e):
    oyente = Oyente(e)
    partida_inicial(e)
    foco = tablero(e)
    nombre = e.nombre(foco)
    ver("the focused board says", nombre)
    ver("and describes itself as", foco.get_description())
    comprobar(nombre == "5 discos. Arriba 1, vacía, vacía.", f"a fresh board of 5 discs: {nombre!r}")
    for parte in ("fila de arriba", "El 0 dice el tablero", "el teclado numérico es del lector"):
        comprobar(parte in foco.get_description(), f"the key help does not say {parte!r}")
    comprobar(not e.buscar(rol="push button", nombre="", solo_visibles=False), "a nameless button is on the bus")
    barra = e.buscar(rol="status bar")[0]
    comprobar([e.rol(h) for h in e.hijos(barra)].count("notification") == 1,
              "the status bar carries the notification, so that it is said without its role")

    # Back from the settings, the new game is the board's name: a notification while the dialog
    # closes would be cut short by the screen reader.
    configurar(e, 3)
    esperar(lambda: e.nombre(tablero(e)) == "Partida nueva de 3 discos en la Torre 1.", PLAZO, 0.1,
            "back on the board, its name is the new game")
    comprobar(not tablero(e).get_description(), "the key help is said only the first time")

    # A player keeps the discs as sizes: 1 the smallest, here on top of tower 1.
    pila = {1: [3, 2, 1], 2: [], 3: []}
    for k, (o, d) in enumerate(solucion(3)):
        m = oyente.marca()
        e.escribir(str(o))
        oyente.esperar_aviso(m, lambda t: t == f"Elegida la Torre {o}, disco {pila[o][-1]}.",
                             f"choosing tower {o} is heard")
        if k == 1:
            # Onto the smaller disc of tower 3: refused, heard, and the source is dropped.
            m = oyente.marca()
            e.escribir("3")
            oyente.esperar_aviso(m, lambda t: t == "No válido, el disco 2 no cabe sobre el 1.", "the refused move is heard")
            m = oyente.marca()
            e.escribir(str(o))
            oyente.esperar_aviso(m, lambda t: t.startswith(f"Elegida la Torre {o},"), "choosing again is heard")
        pila[d].append(pila[o].pop())
        m = oyente.marca()
        e.escribir(str(d))
        movido = oyente.esperar_aviso(m, lambda t: t.startswith(f"Disco {pila[d][-1]} a la Torre {d}."),
                                      f"move {k + 1} ({o}→{d}) is heard")
        if k < 6:
            esperado = [pila[t][-1] if pila[t] else None for t in (1, 2, 3)]
            comprobar(arriba(movido) == esperado, f"after move {k + 1} the tops are {esperado}: {movido!r}")
    ver("heard at the win", movido)
    comprobar(movido == "Disco 1 a la Torre 3. Completado en 7 movimientos.", f"the win is heard: {movido!r}")
    comprobar(e.nombre(tablero(e)) == "3 discos. Arriba vacía, vacía, 1.", f"the board's name is its state: {e.nombre(tablero(e))!r}")
    m = oyente.marca()
    e.escribir("0")
    todo = oyente.esperar_aviso(m, lambda t: t.startswith("Torre 1"), "0 says the whole board")
    comprobar(todo == "Torre 1 vacía. Torre 2 vacía. Torre 3, 3 discos, arriba el 1. Llevas 7 movimientos.",
              f"the whole board: {todo!r}")
    final = esperar_estado(e, lambda p: movimientos(p) == 7, "the status bar counts 7 moves")
    ver("status bar at the win", final)

    # A command chosen by a screen reader during a move of the solution waits for its pass of
    # events, as a shortcut does: the board is not replaced in the middle of a move.
    configurar(e, 9)
    m = oyente.marca()
    e.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the automatic solution")
    e.tecla("Return")
    oyente.esperar_aviso(m, lambda t: t.startswith("Movimiento "), "a progress line of the solution")
    nuevo = e.menu("Nuevo juego")
    m = oyente.marca()
    comprobar(nuevo.do_action(0), "the screen reader chooses Nuevo juego")
    oyente.esperar_aviso(m, lambda t: t == "Partida nueva de 9 discos en la Torre 1.", "the new game is heard")
    esperar_estado(e, lambda p: movimientos(p) == 0, "the new game stops the solution")

    # The automatic solution at full speed: a progress line every few seconds, not one a move.
    # 20 discs, a million moves: minutes even on a fast machine, so the key always
    # comes while the solution runs, whatever the load.
    configurar(e, 20, 1000)
    oyente.bombear(0.3)
    desde = len(oyente.sucesos)
    e.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the automatic solution")
    m = oyente.marca()
    e.tecla("Return")
    oyente.esperar_aviso(m, lambda t: re.match(r"Solución al \d+ por ciento\.$", t), "a progress line of the solution")
    oyente.bombear(5.0)
    m = oyente.marca()
    e.escribir("x")
    cancelada = oyente.esperar_aviso(m, lambda t: t.startswith("Solución cancelada tras "),
                                     "the cancelled solution is heard")
    ver("heard at the cancel", cancelada)
    progreso = [n for t, r, n in oyente.sucesos[desde:]
                if r == "notification" and t.endswith(":showing") and n.startswith("Solución al ")]
    hechos = int(re.match(r"Solución cancelada tras (\d+) movimientos\.", cancelada).group(1))
    reloj = esperar_estado(e, lambda p: movimientos(p) == hechos, "the status bar shows the moves of the cancel")
    duracion = segundos(reloj[2])
    ver("progress lines heard", progreso)
    ver("moves and seconds of the solution", (hechos, duracion))
    # One every four seconds, counted against the game's own clock.
    comprobar(2 <= len(progreso) <= duracion / 4 + 1, f"{len(progreso)} progress lines in {duracion} s")
    comprobar(arriba(cancelada)[2] is not None, f"the cancel tells the tops: {cancelada!r}")


# Held until this process ends, with Orca in it; see turno_de_orca.
_turno_orca = None


def turno_de_orca():
    """Waits until no other Orca of this user runs, on any display.

    Orca refuses to start while another one of the same user runs anywhere on
    the machine, so suites run side by side take turns through a lock; one
    started without it is waited for to end."""
    global _turno_orca
    _turno_orca = open(os.path.join(tempfile.gettempdir(), f"hanoi-e2e-orca-{os.getuid()}.lock"), "w")

    def tomado():
        try:
            fcntl.flock(_turno_orca, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False
    esperar(tomado, 3 * PLAZO, 0.2, "the other suite's Orca case ends")
    esperar(lambda: subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                   stdout=subprocess.DEVNULL).returncode != 0,
            PLAZO, 0.2, "no other Orca of this user runs")


def orca(e):
    if shutil.which("orca") is None:
        raise FalloPrueba("orca is not installed (tools/dependencias.sh installs it)")
    turno_de_orca()
    registro = os.path.join(e._dir, "orca-depuracion.log")
    lector = e._lanzar("orca", ["orca", "--debug-file", registro])
    partida_inicial(e)
    esperar(lambda: e._comprobar_vivo("orca", lector) or
            any(e.nombre(a) == "orca" for a in e.hijos(e._atspi.get_desktop(0))),
            PLAZO, 0.2, "Orca is on the accessibility bus")
    # Orca listens to the keyboard too: the digits must still reach the game.
    e.escribir("13")
    esperar_estado(e, lambda p: movimientos(p) == 1, "a move by keys with Orca running")
    comprobar(lector.poll() is None, "Orca ended while the game was played")
    # For the record only: what Orca said, if it could speak at all.
    try:
        with open(registro, errors="replace") as f:
            for linea in f:
                if "SPEECH OUTPUT" in linea:
                    print("  orca:", linea.split("SPEECH OUTPUT:", 1)[1].strip()[:200])
    except OSError:
        pass


def main():
    argumentos = argparse.ArgumentParser(description=__doc__)
    argumentos.add_argument("programa", help="path of the game's program")
    argumentos.add_argument("caso", choices=("partida", "orca"))
    opciones = argumentos.parse_args()

    t0 = time.monotonic()
    with Escritorio(opciones.programa) as e:
        (partida if opciones.caso == "partida" else orca)(e)
        e.tecla("F10")
        codigo = e.esperar_fin(10)
        comprobar(codigo == 0, f"the program ended with code {codigo}")
    print(f"bien: {opciones.caso} in {time.monotonic() - t0:.1f} s")
    return 0


if __name__ == "__main__":
    ejecutar(main)
