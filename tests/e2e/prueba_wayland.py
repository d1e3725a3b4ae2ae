# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a Wayland client of a nested weston: the splash with no blue over the desktop, the
maximised game won with the keyboard, and F10 ending it."""

import argparse
import os
import re
import signal
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # tests leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comun import VELOCIDAD, capturar, comprobar, ejecutar, esperar_estado, guardar, movimientos, ver  # noqa: E402
from entorno import FONDO_WAYLAND, PLAZO, Escritorio, FalloPrueba, esperar  # noqa: E402

AZUL = (0, 0, 255)
ANCHO, ALTO = 287, 401
PANEL0 = "5 discos, mín. en 31 Movimientos"
FILAS = ("123", "456", "789")
APP_ID = "org.dazivazurov.Hanoi"


def solucion(n, a=1, b=2, c=3):
    if n == 0:
        return []
    return solucion(n - 1, a, c, b) + [(a, c)] + solucion(n - 1, b, a, c)


def azulado(p):
    """A pixel where blue weighs more than red and green together: the halo of a colour key cut
    out badly, not a colour of the picture."""
    r, g, b = p
    return b > 100 and b > r + g


def dibujo_en(img):
    """(x0, y0, x1, y1, pixels) of what is not background, sampling one pixel in 2 each way. The
    bounds are those of the rows and columns with at least 16 samples: the pointer weston draws
    does not reach that many."""
    filas, columnas = {}, {}
    for y in range(0, img.alto, 2):
        for x in range(0, img.ancho, 2):
            if img.pixel(x, y) != FONDO_WAYLAND:
                filas[y] = filas.get(y, 0) + 1
                columnas[x] = columnas.get(x, 0) + 1
    ys = [y for y, n in filas.items() if n >= 16] or [0]
    xs = [x for x, n in columnas.items() if n >= 16] or [0]
    return min(xs), min(ys), max(xs), max(ys), sum(filas.values()) * 4


class WestonConBienvenida(Escritorio):
    """Photographs the splash as soon as weston paints it, before the test talks to AT-SPI."""

    def __init__(self, programa, ruta_captura):
        # WAYLAND_DEBUG: the protocol the program speaks with weston goes into its log.
        super().__init__(programa, wayland=True, entorno_programa={"WAYLAND_DEBUG": "client"})
        self.ruta_captura = ruta_captura
        self.captura_splash = None

    def _lanzar(self, nombre, orden, **extra):
        proceso = super()._lanzar(nombre, orden, **extra)
        if nombre == "programa":
            self.programa = proceso
            # The splash is up for its 1.5 s only, and a loaded machine may spend them before a
            # screenshot catches it. So the program is held still (SIGSTOP) as soon as its log
            # shows the splash's first picture handed to weston, which then shows it for as
            # long as it takes to photograph; then the program goes on.
            esperar(lambda: self._bienvenida_entregada(proceso), PLAZO, 0.01,
                    "la bienvenida entrega su primera imagen a weston")
            os.kill(proceso.pid, signal.SIGSTOP)
            try:
                self.captura_splash = esperar(self._bienvenida_pintada, PLAZO, 0.05,
                                              "la bienvenida se ve sobre weston")
            finally:
                os.kill(proceso.pid, signal.SIGCONT)
            guardar(self.captura_splash, self.ruta_captura)
        return proceso

    def _bienvenida_entregada(self, proceso):
        """True once the first window's surface has had a buffer attached and committed."""
        self._comprobar_vivo("programa", proceso)
        registro = self.protocolo()
        ventana = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\)", registro)
        if not ventana:
            return False
        superficie = re.escape(ventana.group(1))
        resto = registro[ventana.end():]
        pegada = re.search(superficie + r"\.attach\(wl_buffer@\d+", resto)
        return bool(pegada) and re.search(superficie + r"\.commit\(\)", resto[pegada.end():]) is not None

    def _bienvenida_pintada(self):
        """The screenshot once weston shows the splash; a coarse count, the exact bounds later."""
        img = capturar(self)
        muestras = img.colores(0, 0, img.ancho, img.alto, paso=4)
        dibujo = (sum(muestras.values()) - muestras[FONDO_WAYLAND]) * 16
        if dibujo >= img.ancho * img.alto * 9 // 10:
            raise FalloPrueba("la ventana del juego salió antes de verse pintada la bienvenida")
        return img if dibujo > ANCHO * ALTO // 4 else None

    def protocolo(self):
        with open(os.path.join(self._dir, "programa.log"), errors="replace") as f:
            return f.read()


def cubierta(e):
    """The game window covers all of weston's output: it is maximised."""
    return capturar(e).colores(0, 0, e.ancho, e.alto, paso=8)[FONDO_WAYLAND] == 0


def caso_bienvenida(programa, capturas):
    ruta = os.path.join(capturas, f"hanoi-wayland-splash-{os.getpid()}.png")
    with WestonConBienvenida(programa, ruta) as e:
        ver("captura con la bienvenida", ruta)
        img = e.captura_splash
        x0, y0, x1, y1, dibujo = dibujo_en(img)
        ver("dibujo de la bienvenida en pantalla (x0, y0, x1, y1, píxeles)", (x0, y0, x1, y1, dibujo))
        comprobar(not img.contiene(AZUL), "se ve algún píxel azul puro (0,0,255) en la pantalla")
        halo = sum(n for c, n in img.colores(0, 0, img.ancho, img.alto).items() if azulado(c))
        comprobar(halo == 0, f"{halo} píxeles azulados: la bienvenida deja un borde azul")
        comprobar(x1 - x0 < ANCHO and y1 - y0 < ALTO,
                  f"lo pintado ({x1 - x0 + 1} x {y1 - y0 + 1}) es más que la bienvenida: ¿un rectángulo opaco?")
        comprobar(dibujo > ANCHO * ALTO // 4, f"sólo se ven {dibujo} píxeles del dibujo")

        e.esperar_ventana()
        esperar(lambda: cubierta(e), PLAZO, 0.1, "la ventana del juego tapa toda la pantalla")
        protocolo = e.protocolo()
        ids = set(re.findall(r'set_app_id\("([^"]*)"\)', protocolo))
        ver("app_id", sorted(ids))
        comprobar(ids == {APP_ID}, f"app_id {sorted(ids)}, no {APP_ID}")
        comprobar(".set_maximized()" in protocolo, "el programa no pidió a weston la ventana maximizada")
        e.tecla("F10")
        codigo = e.esperar_fin(10)
        comprobar(codigo == 0, f"el programa terminó con código {codigo}")


def caso_partida(programa):
    with Escritorio(programa, wayland=True) as e:
        e.esperar_ventana()
        esperar(lambda: cubierta(e), PLAZO, 0.1, "la ventana del juego tapa toda la pantalla")
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0, "la partida inicial de 5 discos")
        for k, (o, d) in enumerate(solucion(5)):
            fila = FILAS[k % 3]
            e.escribir(fila[o - 1] + fila[d - 1])
            esperar_estado(e, lambda p: movimientos(p) == k + 1, f"la jugada {k + 1} ({o}→{d}) cuenta")
        final = esperar_estado(e, lambda p: p[1] == "Llevas 31 movimientos" and VELOCIDAD.match(p[3]),
                               "los textos del final")
        ver("barra de estado al ganar", final)
        e.tecla("F10")
        codigo = e.esperar_fin(10)
        comprobar(codigo == 0, f"el programa terminó con código {codigo}")


def main():
    argumentos = argparse.ArgumentParser(description=__doc__)
    argumentos.add_argument("programa", help="ruta del programa del juego")
    argumentos.add_argument("caso", choices=("bienvenida", "partida"))
    argumentos.add_argument("--capturas", default=tempfile.gettempdir(),
                            help="carpeta donde guardar la captura de la bienvenida")
    opciones = argumentos.parse_args()
    t0 = time.monotonic()
    if opciones.caso == "bienvenida":
        caso_bienvenida(opciones.programa, opciones.capturas)
    else:
        caso_partida(opciones.programa)
    print(f"bien: {opciones.caso} en Wayland en {time.monotonic() - t0:.1f} s")
    return 0


if __name__ == "__main__":
    ejecutar(main)
