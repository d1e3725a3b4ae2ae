# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end cases have in common: the desktop fixture, checks, reading the status bar,
setting up a game and looking at pixels.

Every case is a test of Python's unittest, run from this folder, one case a process (a process
can talk to only one desktop):

    cd tests/e2e && HANOI_PROGRAMA=../../build/ui/hanoi /usr/bin/python3 -B -m unittest -v \
        prueba_arranque.Arranque.test_arranque

HANOI_PROGRAMA is the game to test (build/ui/hanoi of this checkout by default);
HANOI_E2E_CAPTURAS a folder where the cases leave screenshots to look at (the cases that only
take them for a person save none without it; the others keep theirs in HANOI_E2E_GUARDADAS,
which ctest names, or in the system's temporary folder);
HANOI_E2E_CONSERVAR keeps the desktop's logs."""

import collections
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # the cases leave no __pycache__ in the source tree
from entorno import PLAZO, TITULO_JUEGO, Escritorio, FalloPrueba, esperar  # noqa: E402

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

TITULO_CONFIG = "Configuración"
# The settings' two number fields, as a screen reader sees them.
CAMPOS = ("spin button", "text", "entry")
AVISO = ("Aviso:", "Pulsa ESC para cancelar")  # title and text
TIEMPO = re.compile(r"^\d+\.\d\ds$")
VELOCIDAD = re.compile(r"^Velocidad: \S+ mov/s$")
LLEVAS = re.compile(r"^Llevas (\d+) movimientos$")

GRANATE = (128, 0, 0)
VERDE = (0, 128, 0)


def comprobar(condicion, mensaje):
    if not condicion:
        raise FalloPrueba(mensaje)


def ver(que, valor):
    print(f"  {que}: {valor!r}", flush=True)


def esperar_estado(e, predicado, que, segundos=PLAZO):
    """Waits until the panels pass `predicado`; when it fails, it says what they showed."""
    visto = []

    def leer():
        visto[:] = [e.textos_estado()]
        return predicado(visto[0])
    try:
        esperar(leer, segundos, 0.05, que)
    except FalloPrueba as f:
        raise FalloPrueba(f"{f}; la barra de estado mostraba {visto[0] if visto else 'nada'}") from None
    return visto[0]


def partida_inicial(e):
    """Waits for the maximised game window with its first board of 5 discs."""
    e.esperar_ventana(TITULO_JUEGO)
    esperar(e.maximizada, PLAZO, 0.1, "la ventana del juego se abre maximizada")
    esperar_estado(e, lambda p: len(p) == 4 and p[0] == "5 discos, mín. en 31 Movimientos",
                   "la partida inicial de 5 discos")

def paneles(e):
    """The AT-SPI objects of the four panels, to read them one by one later.

    During the automatic solution the program answers AT-SPI only in its
    event passes (after every even move): walking the tree then costs one
    wait per object, reading a panel already found costs one."""
    barra = esperar(lambda: e.buscar(rol="status bar"), PLAZO, 0.05, "la barra de estado en AT-SPI")[0]
    return [h for h in e.hijos(barra) if e.rol(h) == "label"]


def leer(e, paneles_, cuales=(0, 1, 2, 3)):
    """The texts of the panels asked for (the others are left as None)."""
    return [e.nombre(p) if i in cuales else None for i, p in enumerate(paneles_)]


def movimientos(paneles):
    """The number in panel 1, or None if the panel does not say "Llevas N movimientos"."""
    m = LLEVAS.match(paneles[1]) if len(paneles) > 1 else None
    return int(m.group(1)) if m else None


def segundos(texto_tiempo):
    comprobar(TIEMPO.match(texto_tiempo), f"el tiempo {texto_tiempo!r} no tiene la forma d.dds")
    return float(texto_tiempo[:-1])


def reloj_parado(e, pausa=0.5):
    """Reads the bar twice, `pausa` apart; fails if the time has changed."""
    antes = e.textos_estado()
    time.sleep(pausa)
    despues = e.textos_estado()
    comprobar(TIEMPO.match(antes[2]), f"el panel del tiempo dice {antes[2]!r}, no d.dds")
    comprobar(antes == despues, f"el reloj sigue corriendo: {antes} → {despues}")
    return despues


def esperar_caja(e, que):
    """Waits for a message box with the focus and returns (title, text).

    Until the window manager focuses the box, a key would go to the window
    below, which the box blocks, and be lost."""
    caja = esperar(e.mensaje, PLAZO, 0.05, que)
    e.esperar_activa(caja[0])
    return caja


def sin_caja(e):
    comprobar(e.mensaje() is None, f"hay una caja de mensaje abierta: {e.mensaje()}")


def configurar(e, discos, velocidad=None):
    """F9, the number of discs (and the speed, if given) and Enter; waits for the new game."""
    e.tecla("F9")
    e.esperar_ventana(TITULO_CONFIG)
    dialogo = esperar(lambda: [d for d in e.hijos(e.aplicacion())
                               if e.nombre(d) == TITULO_CONFIG and e.visible(d)],
                      PLAZO, 0.05, "el diálogo de configuración está en AT-SPI")[0]
    campos = esperar(lambda: e.buscar(dialogo, rol=CAMPOS), PLAZO, 0.05, "los campos del diálogo")
    esperar(lambda: campos[0].get_state_set().contains(e._atspi.StateType.FOCUSED), PLAZO, 0.05,
            "el campo de discos tiene el foco al abrir")
    # The text comes wholly selected: typing replaces it.
    e.escribir(str(discos))
    if velocidad is not None:
        e.tecla("Tab")
        e.tecla("ctrl+a")
        e.escribir(str(velocidad))
    e.tecla("Return")
    esperar(lambda: e.ventana_x(TITULO_CONFIG) is None, PLAZO, 0.05, "Intro acepta y cierra el diálogo")
    minimo = 2 ** discos - 1
    return esperar_estado(e, lambda p: p[:3] == [f"{discos} discos, mín. en {minimo} Movimientos",
                                                 "Llevas 0 movimientos", ""],
                          f"la configuración aceptada empieza una partida de {discos} discos")


def empezar_auto(e):
    """F4 and the notice, which Enter closes; returns the moment it was closed."""
    e.tecla("F4")
    aviso = esperar_caja(e, "F4 muestra el aviso de la solución automática")
    comprobar(aviso == AVISO, f"el aviso es {aviso!r}")
    e.tecla("Return")
    cerrado = time.monotonic()
    # Checked in X and not in AT-SPI: during the solution the program answers AT-SPI
    # only in its event passes, and every question would have to wait for one.
    esperar(lambda: e.ventana_x("Aviso:") is None, PLAZO, 0.05, "Intro cierra el aviso")
    return cerrado


def clic_en(e, accesible):
    """Left click in the middle of the control."""
    e.clic_en(accesible)


# ---------------------------------------------------------------- pixels

class Imagen:
    """A screenshot of the whole screen in RGB, read from a PPM."""

    def __init__(self, datos):
        # The header ends in a single whitespace byte; the rest is pixels, whitespace ones included.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", datos)
        comprobar(m is not None and m.group(3) == b"255",
                  f"la captura no es un PPM de 8 bits: {datos[:20]!r}")
        self.ancho, self.alto = int(m.group(1)), int(m.group(2))
        self.rgb = datos[m.end():]
        comprobar(len(self.rgb) == self.ancho * self.alto * 3, "la captura llegó incompleta")

    def pixel(self, x, y):
        i = (y * self.ancho + x) * 3
        return tuple(self.rgb[i:i + 3])

    def colores(self, x, y, ancho, alto, paso=1):
        """Counter of the rectangle's colours, taking one pixel in every `paso` each way."""
        cuenta = collections.Counter()
        x0, x1 = max(0, x), min(self.ancho, x + ancho)
        for fila in range(max(0, y), min(self.alto, y + alto), paso):
            i = (fila * self.ancho + x0) * 3
            trozo = self.rgb[i:(fila * self.ancho + x1) * 3]
            salto = 3 * paso
            cuenta.update(zip(trozo[0::salto], trozo[1::salto], trozo[2::salto]))
        return cuenta

    def contiene(self, color):
        """Is there any pixel of exactly that colour anywhere on the screen?"""
        patron = bytes(color)
        i = self.rgb.find(patron)
        while i >= 0:
            if i % 3 == 0:
                return True
            i = self.rgb.find(patron, i + 1)
        return False


def capturar(e, ruta=None):
    """Takes a screenshot; if `ruta` is given, also saves it there as a PNG to look at."""
    if ruta:
        e.captura(ruta)
        orden = ["convert", ruta, "-depth", "8", "ppm:-"]
    else:
        orden = ["import", "-window", "root", "-depth", "8", "ppm:-"]
    r = subprocess.run(orden, env=e.env, capture_output=True, timeout=30)
    comprobar(r.returncode == 0, f"{orden[0]} falló: {r.stderr.decode(errors='replace').strip()}")
    return Imagen(r.stdout)


def guardar(imagen, ruta):
    """Saves a screenshot as a PNG, to look at; `capturar` with `ruta` costs more inside a wait."""
    cabecera = f"P6\n{imagen.ancho} {imagen.alto}\n255\n".encode()
    r = subprocess.run(["convert", "ppm:-", ruta], input=cabecera + imagen.rgb, capture_output=True, timeout=PLAZO)
    comprobar(r.returncode == 0, f"convert falló: {r.stderr.decode(errors='replace').strip()}")
    return ruta


def rect_tablero(e):
    """(x, y, width, height) of the board on screen: the window's frame that holds no buttons."""
    ventana = esperar(lambda: [v for v in e.hijos(e.aplicacion()) if e.nombre(v) == TITULO_JUEGO],
                      PLAZO, 0.05, "la ventana del juego en AT-SPI")[0]
    for marco in e.buscar(ventana, rol="frame"):
        if not any(e.rol(h) == "push button" for h in e.hijos(marco)):
            return e.extension(marco)
    raise LookupError("no encuentro el tablero")


def discos_por_torre(imagen, tablero):
    """Disc pixels (maroon or green) in each third of the board, sampling one pixel in 4."""
    x, y, ancho, alto = tablero
    res = []
    for t in range(3):
        c = imagen.colores(x + t * ancho // 3, y, ancho // 3, alto, paso=4)
        res.append(c[GRANATE] + c[VERDE])
    return res


# ---------------------------------------------------------------- the fixture

def programa():
    return os.path.abspath(os.environ.get("HANOI_PROGRAMA") or os.path.join(RAIZ, "build", "ui", "hanoi"))


def captura_pedida(nombre):
    """Where to save a screenshot that is only for a person to look at, or None when
    HANOI_E2E_CAPTURAS names no folder."""
    carpeta = os.environ.get("HANOI_E2E_CAPTURAS")
    return os.path.join(carpeta, f"hanoi-{nombre}-{os.getpid()}.png") if carpeta else None


def ruta_captura(nombre):
    """Where to save a screenshot the case always keeps: in HANOI_E2E_CAPTURAS if it names a
    folder; else in HANOI_E2E_GUARDADAS (ctest names one in the build folder), one file a kind
    that the next run replaces; else in the system's temporary folder."""
    carpeta = os.environ.get("HANOI_E2E_CAPTURAS")
    if carpeta:
        return os.path.join(carpeta, f"hanoi-{nombre}-{os.getpid()}.png")
    guardadas = os.environ.get("HANOI_E2E_GUARDADAS")
    if guardadas:
        os.makedirs(guardadas, exist_ok=True)
        return os.path.join(guardadas, f"{nombre}.png")
    return os.path.join(tempfile.gettempdir(), f"hanoi-{nombre}-{os.getpid()}.png")


def con_escritorio(clase=Escritorio, **opciones):
    """The desktop a test method of a CasoEscritorio runs on: `clase` (Escritorio or one of its
    kind) made with the program and `opciones`."""
    def marcar(metodo):
        metodo.escritorio = (clase, opciones)
        return metodo
    return marcar


class CasoEscritorio(unittest.TestCase):
    """A case on a desktop of its own with the game on it, `self.e`, started before the test
    method (as its `con_escritorio` says, on openbox by default) and cleared up after it; when
    the case fails, what went down on the desktop and the program's log are printed, and a
    screenshot is kept."""

    def setUp(self):
        clase, opciones = getattr(getattr(self, self._testMethodName), "escritorio", (Escritorio, {}))
        self.e = clase(programa(), **opciones)
        self.e.arrancar()

    def run(self, result=None):
        if result is None:
            result = self.defaultTestResult()
        antes = len(result.failures) + len(result.errors)
        self.e = None
        t0 = time.monotonic()
        try:
            return super().run(result)
        finally:
            if self.e is not None:
                self.e.cerrar(mostrar_registros=len(result.failures) + len(result.errors) > antes)
            print(f"{self.id()}: {time.monotonic() - t0:.1f} s", flush=True)

    def salir_con_f10(self, pulsar=None):
        """F10 (pressed with `pulsar`, Escritorio.tecla by default) ends the program, with status 0."""
        (pulsar or self.e.tecla)("F10")
        codigo = self.e.esperar_fin(10)
        comprobar(codigo == 0, f"tras F10 el programa terminó con código {codigo} (None: sigue vivo)")
