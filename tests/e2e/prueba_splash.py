# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The splash window over a coloured desktop: centred, its blue transparent, and after 1.5 s the
maximised game."""

import os
import time

from comun import CasoEscritorio, capturar, comprobar, con_escritorio, guardar, ruta_captura, ver
from entorno import PLAZO, TITULO_JUEGO, Escritorio, FalloPrueba, esperar

ESCRITORIO = (0x3A, 0x7D, 0x44)
AZUL = (0, 0, 255)
ESPERA_SPLASH = 1.5
# Per scale: the splash and the screen, in the X server's pixels.
TAMANOS = {1: ((287, 401), (1280, 1024)), 2: ((574, 802), (2560, 1600))}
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

    def __init__(self, programa, escala):
        entorno = {"QT_SCALE_FACTOR": str(escala)} if escala != 1 else {}
        (self.ancho_splash, self.alto_splash), pantalla = TAMANOS[escala]
        super().__init__(programa, ancho=pantalla[0], alto=pantalla[1], entorno_programa=entorno)
        self.escala = escala
        self.ruta_captura = ruta_captura(f"splash-x{escala}")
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
                if geometria_x(self, wid)[2:] == (self.ancho_splash, self.alto_splash):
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


class Bienvenida(CasoEscritorio):
    @con_escritorio(EscritorioDeColor, escala=1)
    def test_escala1(self):
        self.mirar()

    @con_escritorio(EscritorioDeColor, escala=2)
    def test_escala2(self):
        """QT_SCALE_FACTOR=2 on a screen to its measure."""
        self.mirar()

    def mirar(self):
        e = self.e
        ver("bienvenida vista / fotografiada tras lanzar (s)",
            (round(e.visto - e.lanzado, 2), round(e.capturado - e.lanzado, 2)))
        ver("captura con la bienvenida", e.ruta_captura)
        x, y, an, al = e.splash
        ver("bienvenida en pantalla", e.splash)
        cx, cy = (e.ancho - e.ancho_splash) / 2, (e.alto - e.alto_splash) / 2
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
        fuera = [(0, 0), (e.ancho - 1, e.alto - 1), (x - 1, y - 1), (x + an, y + al),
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
        esperar(lambda: all(geometria_x(e, w)[2:] != (e.ancho_splash, e.alto_splash) for w, _ in e.ventanas_x()), PLAZO, 0.02,
                "la bienvenida se oculta al salir el juego")
        esperar(e.maximizada, PLAZO, 0.05, "la ventana del juego sale maximizada")
        gx, gy, gan, gal = geometria_x(e, juego)
        comprobar(gx == 0 and gan == e.ancho and gy + gal == e.alto,
                  f"la ventana del juego no ocupa la pantalla: {gx},{gy} {gan}x{gal}")

        def tapada():
            c = capturar(e).colores(x, y, an, al, paso=2)
            return c[ESCRITORIO] == 0
        esperar(tapada, PLAZO, 0.1, "la ventana del juego tapa el sitio de la bienvenida")
        ruta_despues = ruta_captura(f"splash-x{e.escala}-despues")
        despues = capturar(e, ruta_despues)
        ver("captura con el juego", ruta_despues)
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

        self.salir_con_f10()
