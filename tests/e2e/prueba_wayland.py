# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a Wayland client of a nested weston: the splash with no blue over the desktop, the
maximised game won with the keyboard, and F10 ending it; and the game started with no display
named, in a Wayland session, through the default display or through a connection handed over."""

import collections
import os
import platform
import re
import signal
import socket
import subprocess
import sys
import tempfile
import unittest

from comun import (VELOCIDAD, CasoEscritorio, Imagen, capturar, comprobar, con_escritorio, esperar_estado, guardar,
                   movimientos, ruta_captura, ver)
from entorno import FONDO_WAYLAND, PLAZO, Escritorio, FalloPrueba, esperar, muere_con_esta_prueba

AZUL = (0, 0, 255)
ANCHO, ALTO = 287, 401
PANEL0 = "5 discos, mín. en 31 Movimientos"
FILAS = ("123", "456", "789")
APP_ID = "org.dazivazurov.Hanoi"
# From this many ms between the program's connection and the splash's window on, a loaded
# machine may leave the splash too little of its 1.5 s to be painted at all.
TARDE_MS = 500
INTENTOS = 3
# The splash's picture, blue all round, and the rows and columns of it the window cuts off.
DIBUJO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "imagenes",
                      "splash.png")
MARCO = 2
# The largest arrow weston draws for its pointer (32 px, or 48 px at a large cursor size) fits in
# this many pixels each way: this far around the splash, nothing but the desktop may show, and
# further off nothing bigger.
PUNTERO = 64


def solucion(n, a=1, b=2, c=3):
    if n == 0:
        return []
    return solucion(n - 1, a, c, b) + [(a, c)] + solucion(n - 1, b, a, c)


def azulado(p):
    """A pixel where blue weighs more than red and green together: the halo of a colour key cut
    out badly, not a colour of the picture."""
    r, g, b = p
    return b > 100 and b > r + g


def manchas(puntos, paso=2, hueco=2):
    """The patches a set of sampled points makes, one sample in `paso` each way; samples up to
    `hueco` steps apart belong to one patch. Each is (x0, y0, x1, y1, samples)."""
    vecinos = [(dx * paso, dy * paso) for dx in range(-hueco, hueco + 1) for dy in range(-hueco, hueco + 1)
               if dx or dy]
    vistos, res = set(), []
    for inicio in puntos:
        if inicio in vistos:
            continue
        vistos.add(inicio)
        pila, mancha = [inicio], [inicio[0], inicio[1], inicio[0], inicio[1], 0]
        while pila:
            x, y = pila.pop()
            mancha[:4] = min(mancha[0], x), min(mancha[1], y), max(mancha[2], x), max(mancha[3], y)
            mancha[4] += 1
            for dx, dy in vecinos:
                q = (x + dx, y + dy)
                if q in puntos and q not in vistos:
                    vistos.add(q)
                    pila.append(q)
        res.append(tuple(mancha))
    return res


def leer_dibujo():
    r = subprocess.run(["convert", DIBUJO, "-depth", "8", "ppm:-"], capture_output=True, timeout=PLAZO)
    comprobar(r.returncode == 0, f"no puedo leer {DIBUJO}: {r.stderr.decode(errors='replace').strip()}")
    return Imagen(r.stdout)


def posiciones(img, color):
    """Every (x, y) of the screen with exactly that colour."""
    patron, res = bytes(color), []
    i = img.rgb.find(patron)
    while i >= 0:
        if i % 3 == 0:
            res.append(((i // 3) % img.ancho, (i // 3) // img.ancho))
        i = img.rgb.find(patron, i + 1)
    return res


def buscar_bienvenida(img, dibujo):
    """Where the picture's top-left pixel lies on the screen, (x, y), found by its drawing shown
    1:1 (at scale 1 every pixel that is not blue is opaque and keeps its colour); None if the
    drawing is nowhere so. The rarest colours of the drawing vote for where it is, so that
    neither the pointer nor an opaque area around the drawing leads the search astray."""
    por_color = collections.defaultdict(list)
    for y in range(MARCO, dibujo.alto - MARCO):
        for x in range(MARCO, dibujo.ancho - MARCO):
            c = dibujo.pixel(x, y)
            if c != AZUL:
                por_color[c].append((x, y))
    votos = collections.Counter()
    for color, sitios in sorted(por_color.items(), key=lambda cs: len(cs[1]))[:40]:
        for sx, sy in posiciones(img, color)[:200]:
            votos.update((sx - x, sy - y) for x, y in sitios)
    muestra = [(x, y, c) for c, sitios in por_color.items() for x, y in sitios][::29]
    for (dx, dy), _ in votos.most_common(3):
        aciertos = sum(1 for x, y, c in muestra if 0 <= x + dx < img.ancho and 0 <= y + dy < img.alto
                       and img.pixel(x + dx, y + dy) == c)
        if aciertos >= len(muestra) * 95 // 100:
            return dx, dy
    return None


def diferencias(img, dibujo, sitio):
    """Patches of the screen that are not what a see-through splash at `sitio` over weston's
    desktop shows: the drawing's own colours inside the window, the desktop everywhere else.
    (Those in and around the window, every pixel looked at: a frame or a halo may be one pixel
    thin; those further off, one pixel in 2 each way.) Each is (x0, y0, x1, y1, pixels)."""
    dx, dy = sitio
    cerca = (dx + MARCO - PUNTERO, dy + MARCO - PUNTERO,
             dx + dibujo.ancho - MARCO + PUNTERO, dy + dibujo.alto - MARCO + PUNTERO)

    def esperado(x, y):
        fx, fy = x - dx, y - dy
        if MARCO <= fx < dibujo.ancho - MARCO and MARCO <= fy < dibujo.alto - MARCO:
            c = dibujo.pixel(fx, fy)
            if c != AZUL:
                return c
        return FONDO_WAYLAND

    dentro, fuera = set(), set()
    for y in range(max(0, cerca[1]), min(img.alto, cerca[3])):
        for x in range(max(0, cerca[0]), min(img.ancho, cerca[2])):
            if img.pixel(x, y) != esperado(x, y):
                dentro.add((x, y))
    for y in range(0, img.alto, 2):
        for x in range(0, img.ancho, 2):
            if not (cerca[0] <= x < cerca[2] and cerca[1] <= y < cerca[3]) and img.pixel(x, y) != FONDO_WAYLAND:
                fuera.add((x, y))
    return ([(x0, y0, x1, y1, n) for x0, y0, x1, y1, n in manchas(dentro, paso=1)],
            [(x0, y0, x1, y1, n * 4) for x0, y0, x1, y1, n in manchas(fuera)])


class BienvenidaSinPintar(FalloPrueba):
    """The game window came before the splash could be held on the screen."""


# The system call numbers of poll and ppoll, where the event loop waits.
ESPERAS = {"x86_64": ("7", "271"), "aarch64": ("73",)}.get(platform.machine(), ())


def en_espera(pid):
    """True while the program's main thread waits in its event loop (poll or ppoll); on a
    machine whose numbers are not known here, as soon as it sleeps at all."""
    try:
        with open(f"/proc/{pid}/syscall") as f:
            llamada = f.read().split()[0]
        if ESPERAS:
            return llamada in ESPERAS
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "S"
    except (OSError, IndexError):
        return False


def tiempos_de_arranque(registro):
    """Milliseconds from the program's first word to weston (its connection, made before any
    window exists) to the splash's window and to the game window, as the log stamps them."""
    sellos = [float(m.group(1)) for m in re.finditer(r"^\[\s*(\d+\.\d+)\]", registro, re.M)]
    ventanas = [float(m.group(1)) for m in re.finditer(
        r"^\[\s*(\d+\.\d+)\].*get_xdg_surface\(", registro, re.M)]
    if not sellos or len(ventanas) < 2:
        return None
    return ventanas[0] - sellos[0], ventanas[1] - sellos[0]


class WestonConBienvenida(Escritorio):
    """Photographs the splash as soon as weston paints it, before the test talks to AT-SPI."""

    def __init__(self, programa):
        # WAYLAND_DEBUG: the protocol the program speaks with weston goes into its log.
        super().__init__(programa, wayland=True, entorno_programa={"WAYLAND_DEBUG": "client"})
        self.ruta_captura = ruta_captura("wayland-splash")
        self.captura_splash = None
        self.sin_pintar = None  # the start-up times, when the splash was never painted

    def _lanzar(self, nombre, orden, **extra):
        proceso = super()._lanzar(nombre, orden, **extra)
        if nombre == "programa":
            self.programa = proceso
            # The splash is up for its 1.5 s only, and a loaded machine may spend them before a
            # screenshot catches it. So the program is held still (SIGSTOP) as soon as its log
            # shows the splash's first picture handed to weston, which then shows it for as
            # long as it takes to photograph; then the program goes on.
            try:
                esperar(lambda: self._bienvenida_entregada(proceso), PLAZO, 0.01,
                        "la bienvenida entrega su primera imagen a weston")
                os.kill(proceso.pid, signal.SIGSTOP)
                try:
                    self.captura_splash = esperar(self._bienvenida_pintada, PLAZO, 0.05,
                                                  "la bienvenida se ve sobre weston")
                finally:
                    os.kill(proceso.pid, signal.SIGCONT)
            except BienvenidaSinPintar:
                tiempos = tiempos_de_arranque(self.protocolo())
                # The splash's time runs from its creation, before the other windows are
                # made, and it shows only once they are. Excused only when making them took
                # a third of its 1.5 s (about 70 ms on an idle machine, 140 ms under the
                # sanitizers).
                if tiempos is None or tiempos[0] < TARDE_MS:
                    raise FalloPrueba("la bienvenida salió a tiempo y no se la pudo ver antes "
                                      f"de la ventana del juego (ms: {tiempos})") from None
                self.sin_pintar = tiempos
                return proceso
            guardar(self.captura_splash, self.ruta_captura)
        return proceso

    def _bienvenida_entregada(self, proceso):
        """True once the first window's surface has had a buffer attached and committed.

        The splash's timer runs from its creation, so on a machine slow enough that making
        the windows and the splash's first picture take its 1.5 s, the game window comes
        first and the splash is never seen at all; that is raised as BienvenidaSinPintar."""
        self._comprobar_vivo("programa", proceso)
        registro = self.protocolo()
        ventanas = list(re.finditer(r"get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\)",
                                    registro))
        if not ventanas:
            return False
        if len(ventanas) > 1:
            raise BienvenidaSinPintar()
        superficie = re.escape(ventanas[0].group(1))
        resto = registro[ventanas[0].end():]
        pegada = re.search(superficie + r"\.attach\(wl_buffer@\d+", resto)
        if pegada and re.search(superficie + r"\.commit\(\)", resto[pegada.end():]):
            # The log says what the program has queued; the queue goes to weston just before
            # the event loop waits again, so the program is stopped only once it waits.
            return en_espera(proceso.pid)
        return False

    def _bienvenida_pintada(self):
        """The screenshot once weston shows the splash; a coarse count, the exact bounds later."""
        img = capturar(self)
        muestras = img.colores(0, 0, img.ancho, img.alto, paso=4)
        dibujo = (sum(muestras.values()) - muestras[FONDO_WAYLAND]) * 16
        if dibujo >= img.ancho * img.alto * 9 // 10:
            raise BienvenidaSinPintar()  # the game window slipped in before the stop
        return img if dibujo > ANCHO * ALTO // 4 else None

    def protocolo(self):
        with open(os.path.join(self._dir, "programa.log"), errors="replace") as f:
            return f.read()


def cubierta(e):
    """The game window covers all of weston's output: it is maximised."""
    return capturar(e).colores(0, 0, e.ancho, e.alto, paso=8)[FONDO_WAYLAND] == 0


def mirar_bienvenida(e, ruta):
    """The splash as weston showed it, then the game window and its app id."""
    if e.sin_pintar:
        ver("AVISO: máquina tan ocupada que la bienvenida no llegó a pintarse en ningún arranque;"
            " su aspecto no se comprueba esta vez (ms)", e.sin_pintar)
    else:
        mirar_dibujo(e.captura_splash, ruta)

    e.esperar_ventana()
    esperar(lambda: cubierta(e), PLAZO, 0.1, "la ventana del juego tapa toda la pantalla")
    protocolo = e.protocolo()
    ids = set(re.findall(r'set_app_id\("([^"]*)"\)', protocolo))
    ver("app_id", sorted(ids))
    comprobar(ids == {APP_ID}, f"app_id {sorted(ids)}, no {APP_ID}")
    comprobar(".set_maximized()" in protocolo, "el programa no pidió a weston la ventana maximizada")


def mirar_dibujo(img, ruta):
    """No blue and no opaque area: the splash's drawing at its size over the desktop, and where the
    picture is blue, the desktop; around it too. Further off, only weston's pointer may show."""
    ver("captura con la bienvenida", ruta)
    comprobar(not img.contiene(AZUL), "se ve algún píxel azul puro (0,0,255) en la pantalla")
    halo = sum(n for c, n in img.colores(0, 0, img.ancho, img.alto).items() if azulado(c))
    comprobar(halo == 0, f"{halo} píxeles azulados: la bienvenida deja un borde azul")
    dibujo = leer_dibujo()
    sitio = buscar_bienvenida(img, dibujo)
    comprobar(sitio is not None, "el dibujo de la bienvenida no se ve entero y a su tamaño")
    x, y = sitio[0] + MARCO, sitio[1] + MARCO
    ver("ventana de la bienvenida (x, y, ancho, alto)", (x, y, ANCHO, ALTO))
    cerca, lejos = diferencias(img, dibujo, sitio)
    if cerca or lejos:
        ver("lo que no es ni el dibujo ni el escritorio (x0, y0, x1, y1, píxeles)", cerca + lejos)
    for x0, y0, x1, y1, n in cerca:
        raise FalloPrueba(f"se ve algo opaco de {x1 - x0 + 1} x {y1 - y0 + 1} ({n} píxeles) en {x0}, {y0}, "
                          "en la bienvenida o junto a ella, donde debería verse el escritorio")
    for x0, y0, x1, y1, n in lejos:
        comprobar(x1 - x0 < PUNTERO and y1 - y0 < PUNTERO,
                  f"se ve algo de {x1 - x0 + 1} x {y1 - y0 + 1} ({n} píxeles) en {x0}, {y0}, lejos de la "
                  "bienvenida y mayor que el puntero")


class WestonSinNombre(Escritorio):
    """The program in a Wayland session with neither WAYLAND_DISPLAY nor DISPLAY: weston's socket
    is also the runtime folder's default display, wayland-0."""

    def __init__(self, programa):
        super().__init__(programa, wayland=True, entorno_programa={
            "WAYLAND_DISPLAY": None, "DISPLAY": None, "QT_QPA_PLATFORM": None,
            "XDG_SESSION_TYPE": "wayland", "WAYLAND_DEBUG": "client"})

    def _arrancar_weston(self):
        super()._arrancar_weston()
        os.symlink(self.wayland_display, os.path.join(self.env["XDG_RUNTIME_DIR"], "wayland-0"))


def geometria_de_ventana(protocolo, titulo):
    """(width, height) of the window geometry last given to weston for the toplevel with that
    title: the window with the frame the program or Qt draws on it, without its shadow."""
    m = re.search(r"(xdg_toplevel@\d+)\.set_title\(\"" + re.escape(titulo) + r"\"\)", protocolo)
    if not m:
        return None
    superficie = re.search(r"(xdg_surface@\d+)\.get_toplevel\(new id " + re.escape(m.group(1)) + r"\)",
                           protocolo)
    tamanos = re.findall(re.escape(superficie.group(1)) + r"\.set_window_geometry\(\d+, \d+, (\d+), (\d+)\)",
                         protocolo) if superficie else []
    return tuple(map(int, tamanos[-1])) if tamanos else None


class Wayland(CasoEscritorio):
    @con_escritorio(wayland=True)
    def test_partida(self):
        e = self.e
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
        self.salir_con_f10()

    @con_escritorio(WestonSinNombre)
    def test_sin_nombre(self):
        e = self.e
        e.esperar_ventana()
        esperar(lambda: cubierta(e), PLAZO, 0.1, "la ventana del juego tapa toda la pantalla")
        ver("a través de wayland-0", "el juego está en pantalla")

        # A second start, with the connection made here and handed over in WAYLAND_SOCKET, as a
        # compositor hands it to a program it starts; its runtime folder has no wayland-0.
        sin_enchufe = os.path.join(e._dir, "runtime-vacio")
        os.makedirs(sin_enchufe, mode=0o700)
        with socket.socket(socket.AF_UNIX) as conexion:
            conexion.connect(os.path.join(e.env["XDG_RUNTIME_DIR"], e.wayland_display))
            fd = conexion.fileno()
            entorno = {k: v for k, v in e.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
            entorno.update(XDG_SESSION_TYPE="wayland", XDG_RUNTIME_DIR=sin_enchufe,
                           WAYLAND_SOCKET=str(fd), WAYLAND_DEBUG="client")
            otro = e._lanzar("programa-enchufe", [e.ruta_programa], env=entorno, pass_fds=(fd,))

        def ventana_en_weston():
            e._comprobar_vivo("programa-enchufe", otro)
            return "get_xdg_surface(" in e._cola_registro("programa-enchufe", 100000)
        esperar(ventana_en_weston, PLAZO, 0.1, "el juego abre su ventana por WAYLAND_SOCKET")
        ver("a través de WAYLAND_SOCKET", "el juego abre su ventana en weston")
        e._matar_grupo(otro)

        # The other start took the keyboard; weston gives it back once its closing is over.
        def teclado_de_vuelta():
            sucesos = re.findall(r"wl_keyboard@\d+\.(enter|leave)\(", e._cola_registro("programa", 100000))
            return sucesos and sucesos[-1] == "enter"
        esperar(teclado_de_vuelta, PLAZO, 0.05, "el juego recupera el teclado")

    @con_escritorio(wayland=True, entorno_programa={"WAYLAND_DEBUG": "client"})
    def test_cajas(self):
        """The settings dialog on weston, which decorates nothing: the program's own frame, one pixel
        on each side and a bar with the close button, not Qt's (3 pixels a side, and minimise and
        maximise buttons that have nothing to do on a fixed box); Esc closes it and the keys go back
        to the game."""
        e = self.e
        e.esperar_ventana()
        esperar(lambda: cubierta(e), PLAZO, 0.1, "la ventana del juego tapa toda la pantalla")
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0, "la partida inicial de 5 discos")
        registro = os.path.join(e._dir, "programa.log")

        def protocolo():
            with open(registro, errors="replace") as f:
                return f.read()
        e.tecla("F9")
        esperar(lambda: ("Configuración", "dialog") in e.ventanas(), PLAZO, 0.1, "F9 abre el diálogo")
        ancho, alto = esperar(lambda: geometria_de_ventana(protocolo(), "Configuración"), PLAZO, 0.1,
                              "el diálogo de configuración tiene su geometría en weston")
        ver("diálogo de configuración con su marco (ancho, alto)", (ancho, alto))
        # The program's frame is part of its own window; Qt's would lie around the dialog.
        propio = e.marco_propio("Configuración")
        comprobar(propio == (ancho, alto),
                  f"el diálogo mide {ancho} x {alto} con su marco y el programa lo dibuja en {propio}: "
                  "no es el marco del programa")
        # weston hands the keyboard back to the game once its animation of the closing box ends.
        entradas = len(re.findall(r"wl_keyboard@\d+\.enter\(", protocolo()))
        e.tecla("Escape")
        esperar(lambda: ("Configuración", "dialog") not in e.ventanas(), PLAZO, 0.1, "Esc cierra el diálogo")
        esperar(lambda: len(re.findall(r"wl_keyboard@\d+\.enter\(", protocolo())) > entradas, PLAZO, 0.1,
                "el teclado vuelve a la ventana del juego")
        e.escribir("13")
        esperar_estado(e, lambda p: movimientos(p) == 1, "las cifras llegan al juego tras el diálogo")
        self.salir_con_f10()


class UnArranqueBienvenida(CasoEscritorio):
    """One start of the splash case. Started by BienvenidaWayland, whose HANOI_E2E_INTENTO says
    which start it is: one whose splash could not be painted in time, with starts left, only
    leaves its word in the file HANOI_E2E_SIN_PINTAR. Run by itself, it is the last start."""

    lanzado_por_otro = True  # not a case of ctest's own

    @con_escritorio(WestonConBienvenida)
    def test_arranque(self):
        e = self.e
        intento = int(os.environ.get("HANOI_E2E_INTENTO", INTENTOS))
        if e.sin_pintar and intento < INTENTOS:
            ver("ms hasta la bienvenida y hasta el juego, sin bienvenida pintada; intento",
                (e.sin_pintar, intento))
            with open(os.environ["HANOI_E2E_SIN_PINTAR"], "w") as f:
                f.write(f"{e.sin_pintar}\n")
            return
        mirar_bienvenida(e, e.ruta_captura)
        self.salir_con_f10()


class BienvenidaWayland(unittest.TestCase):
    def test_bienvenida(self):
        """A machine too busy to paint the splash in its 1.5 s gets another start, in a process
        of its own (a test process can use only one desktop)."""
        for intento in range(1, INTENTOS + 1):
            with tempfile.TemporaryDirectory() as carpeta:
                marca = os.path.join(carpeta, "sin-pintar")
                # Killed with this process, if ctest cuts it: its own guardian then clears its desktop.
                r = subprocess.run([sys.executable, "-B", "-m", "unittest", "-v",
                                    f"{__name__}.UnArranqueBienvenida.test_arranque"],
                                   cwd=os.path.dirname(os.path.abspath(__file__)),
                                   env=dict(os.environ, HANOI_E2E_INTENTO=str(intento), HANOI_E2E_SIN_PINTAR=marca),
                                   preexec_fn=muere_con_esta_prueba())
                if not os.path.exists(marca):
                    self.assertEqual(r.returncode, 0, f"el arranque {intento} de la bienvenida falló")
                    return
