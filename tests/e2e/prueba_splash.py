# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The splash window over a coloured desktop: centred, its blue transparent, and after 1.5 s the
maximised game."""

import argparse
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # tests leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comun import capturar, comprobar, ejecutar, guardar, ver  # noqa: E402
from entorno import PLAZO, TITULO_JUEGO, Escritorio, FalloPrueba, esperar  # noqa: E402

ESCRITORIO = (0x3A, 0x7D, 0x44)
AZUL = (0, 0, 255)
ESPERA_SPLASH = 1.5
# Per scale: the splash and the screen, in the X server's pixels.
TAMANOS = {1: ((287, 401), (1280, 1024)), 2: ((574, 802), (2560, 1600))}
ANCHO, ALTO = TAMANOS[1][0]
PANTALLA = TAMANOS[1][1]
ENTRADA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                       "org.dazivazurov.Hanoi.desktop")
# How much later than its 1.5 s the game may come: on a loaded machine showing
# the window and seeing it from outside take their time.
HOLGURA_SPLASH = 2.0


def geometria_x(e, wid):
    info = e._x("xwininfo", "-id", wid).stdout
    valores = dict(l.strip().split(":", 1) for l in info.splitlines() if ":" in l)
    return tuple(int(valores[k].strip()) for k in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


class EscritorioDeColor(Escritorio):
    """Paints the background before starting the program and photographs the splash as soon as
    it shows, before the test starts talking to AT-SPI."""

    def __init__(self, programa, ruta_captura, escala):
        entorno = {"QT_SCALE_FACTOR": str(escala)} if escala != 1 else {}
        super().__init__(programa, ancho=PANTALLA[0], alto=PANTALLA[1], entorno_programa=entorno)
        self.ruta_captura = ruta_captura
        self.lanzado = None
        self.visto = None
        self.splash = None
        self.captura_splash = None

    def _lanzar(self, nombre, orden, **extra):
        if nombre != "programa":
            return super()._lanzar(nombre, orden, **extra)
        r = self._x("xsetroot", "-solid", "#%02x%02x%02x" % ESCRITORIO)
        comprobar(r.returncode == 0, f"xsetroot falló: {r.stderr.strip()}")
        proceso = super()._lanzar(nombre, orden, **extra)
        self.lanzado = time.monotonic()
        self.programa = proceso

        def splash_visible():
            for wid, titulo in self.ventanas_x():
                if titulo == TITULO_JUEGO:
                    raise FalloPrueba("la ventana del juego salió sin que se viera la bienvenida")
                if geometria_x(self, wid)[2:] == (ANCHO, ALTO):
                    return wid
            return None
        wid = esperar(lambda: self._comprobar_vivo("programa", proceso) or splash_visible(),
                      PLAZO, 0.02, "la ventana de bienvenida aparece")
        self.visto = time.monotonic()
        self.splash = geometria_x(self, wid)
        x, y, an, al = self.splash

        def pintada():
            # Freshly mapped, the window may already have its shape and not yet its picture:
            # the picture has many colours, the unpainted background one.
            # Waited for as long as the splash lasts: the program counts its 1.5 s
            # from before showing it, so a loaded machine leaves less of it on screen.
            img = capturar(self)
            if len(img.colores(x, y, an, al, paso=2)) >= 50:
                return img
            if self.ventana_x(TITULO_JUEGO) is not None:
                raise FalloPrueba("la ventana del juego salió antes de verse pintada la bienvenida")
            return None
        self.captura_splash = esperar(pintada, PLAZO, 0.02, "la bienvenida está pintada")
        self.capturado = time.monotonic()
        guardar(self.captura_splash, self.ruta_captura)
        return proceso


def main():
    argumentos = argparse.ArgumentParser(description=__doc__)
    argumentos.add_argument("programa", help="ruta del programa del juego")
    argumentos.add_argument("--capturas", default=tempfile.gettempdir(),
                            help="carpeta donde guardar las dos capturas")
    argumentos.add_argument("--escala", type=int, choices=sorted(TAMANOS), default=1,
                            help="QT_SCALE_FACTOR del programa, en una pantalla a su medida")
    opciones = argumentos.parse_args()
    global ANCHO, ALTO, PANTALLA
    (ANCHO, ALTO), PANTALLA = TAMANOS[opciones.escala]
    ruta1 = os.path.join(opciones.capturas, f"hanoi-splash-{os.getpid()}.png")
    ruta2 = os.path.join(opciones.capturas, f"hanoi-splash-despues-{os.getpid()}.png")

    t0 = time.monotonic()
    with EscritorioDeColor(opciones.programa, ruta1, opciones.escala) as e:
        ver("bienvenida vista / fotografiada tras lanzar (s)",
            (round(e.visto - e.lanzado, 2), round(e.capturado - e.lanzado, 2)))
        ver("captura con la bienvenida", ruta1)
        x, y, an, al = e.splash
        ver("bienvenida en pantalla", e.splash)
        cx, cy = (PANTALLA[0] - ANCHO) / 2, (PANTALLA[1] - ALTO) / 2
        comprobar(abs(x - cx) <= 1 and abs(y - cy) <= 1, f"la bienvenida no está centrada: {x},{y}")

        img = e.captura_splash
        comprobar(not img.contiene(AZUL), "se ve algún píxel azul puro (0,0,255) en la pantalla")
        esquinas = [img.pixel(x, y), img.pixel(x + an - 1, y), img.pixel(x, y + al - 1),
                    img.pixel(x + an - 1, y + al - 1)]
        comprobar(all(c == ESCRITORIO for c in esquinas),
                  f"las esquinas de la bienvenida no dejan ver el escritorio: {esquinas}")
        dentro = img.colores(x, y, an, al)
        dibujo = an * al - dentro[ESCRITORIO]
        ver("píxeles del dibujo en la bienvenida", dibujo)
        comprobar(dibujo > an * al // 4, f"en la bienvenida sólo hay {dibujo} píxeles que no son del escritorio")
        # Outside the splash there is only desktop: nothing else has opened yet.
        fuera = [(0, 0), (PANTALLA[0] - 1, PANTALLA[1] - 1), (x - 1, y - 1), (x + an, y + al),
                 (x + an // 2, y - 1), (x + an // 2, y + al)]
        comprobar(all(img.pixel(*p) == ESCRITORIO for p in fuera),
                  f"fuera de la bienvenida no se ve el escritorio: {[img.pixel(*p) for p in fuera]}")

        juego = esperar(lambda: e.ventana_x(TITULO_JUEGO), PLAZO, 0.02, "la ventana del juego aparece")
        aparece = time.monotonic()
        ver("ventana del juego tras lanzar / tras ver la bienvenida (s)",
            (round(aparece - e.lanzado, 2), round(aparece - e.visto, 2)))
        comprobar(aparece - e.lanzado >= ESPERA_SPLASH - 0.05,
                  f"el juego salió a los {aparece - e.lanzado:.2f} s, antes de 1,5 s")
        comprobar(aparece - e.visto <= ESPERA_SPLASH + HOLGURA_SPLASH,
                  f"el juego salió {aparece - e.visto:.2f} s después de verse la bienvenida")
        esperar(lambda: all(geometria_x(e, w)[2:] != (ANCHO, ALTO) for w, _ in e.ventanas_x()), PLAZO, 0.02,
                "la bienvenida se oculta al salir el juego")
        esperar(e.maximizada, PLAZO, 0.05, "la ventana del juego sale maximizada")
        gx, gy, gan, gal = geometria_x(e, juego)
        comprobar(gx == 0 and gan == PANTALLA[0] and gy + gal == PANTALLA[1],
                  f"la ventana del juego no ocupa la pantalla: {gx},{gy} {gan}x{gal}")

        def tapada():
            c = capturar(e).colores(x, y, an, al, paso=2)
            return c[ESCRITORIO] == 0
        esperar(tapada, PLAZO, 0.1, "la ventana del juego tapa el sitio de la bienvenida")
        despues = capturar(e, ruta2)
        ver("captura con el juego", ruta2)
        iguales = sum(1 for fy in range(y, y + al, 3) for fx in range(x, x + an, 3)
                      if despues.pixel(fx, fy) == img.pixel(fx, fy))
        total = len(range(y, y + al, 3)) * len(range(x, x + an, 3))
        comprobar(iguales < total // 2, f"el dibujo de la bienvenida sigue ahí: {iguales} de {total} píxeles iguales")

        # The dock matches the window with its desktop entry by the class in WM_CLASS.
        clase = e._x("xprop", "-id", juego, "WM_CLASS").stdout
        ver("WM_CLASS", clase.strip())
        with open(ENTRADA, encoding="utf-8") as f:
            wmclass = [l.split("=", 1)[1].strip() for l in f if l.startswith("StartupWMClass=")]
        comprobar(wmclass and clase.strip().endswith(f'"{wmclass[0]}"'),
                  f"la clase de {clase.strip()} no es StartupWMClass={wmclass}")

        e.tecla("F10")
        codigo = e.esperar_fin(10)
        comprobar(codigo == 0, f"el programa terminó con código {codigo}")
    print(f"bien: bienvenida en {time.monotonic() - t0:.1f} s")
    return 0


if __name__ == "__main__":
    ejecutar(main)
