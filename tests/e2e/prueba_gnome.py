# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a real GNOME Shell, nested in the test's Xvfb, read from outside: from the shell's
XWayland (xwininfo, xprop), from the shell itself (its introspection on D-Bus) and from
screenshots of the Xvfb.

`xwayland`: started as GNOME starts it, choosing no platform: it runs through XWayland, with the
splash and every box centred, each box a dialog of the game window in GNOME's frame with nothing
to minimise or maximise, and the shell matching the game window to the installed desktop entry.
`nativo`: the player chose native Wayland: the shell still finds the entry by the app id, no box
carries minimise or maximise, and a box that GNOME minimises comes back."""

import os
import re
import signal
import time

from comun import (AVISO, TITULO_CONFIG, CasoEscritorio, capturar, comprobar, con_escritorio, esperar_estado,
                   guardar, ruta_captura, ver)
from entorno import PLAZO, TITULO_APLICACION, TITULO_JUEGO, Escritorio, FalloPrueba, esperar

ANCHO, ALTO = 1280, 960
ENTRADA = "org.dazivazurov.Hanoi.desktop"
# The shell answers its introspection only to the desktop portals it trusts.
PORTAL = "org.freedesktop.impl.portal.desktop.gnome"
CLIENTE_WAYLAND, CLIENTE_X11 = 0, 1
ANCHO_SPLASH, ALTO_SPLASH = 287, 401
AZUL = (0, 0, 255)
PANEL0 = "5 discos, mín. en 31 Movimientos"
TITULO_ACERCA = "Acerca de..."
# Starts of the program in which the splash may come and go unseen on a machine that busy.
INTENTOS = 3


# ---------------------------------------------------------------- the shell's own view

def ventanas_shell(e):
    """{title: properties} of the windows GNOME Shell tracks, as its introspection gives them."""
    ventanas = e.shell_dbus("org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect",
                            "org.gnome.Shell.Introspect", "GetWindows", como=PORTAL)[0]
    return {p.get("title", ""): dict(p, id=i) for i, p in ventanas.items()}


def ventana_shell(e, titulo, condicion=lambda p: True):
    def hallada():
        p = ventanas_shell(e).get(titulo)
        return p if p is not None and condicion(p) else None
    return hallada


# ---------------------------------------------------------------- the XWayland view

def xprop(e, wid, *propiedades):
    return e.x_xwayland("xprop", "-id", str(wid), *propiedades).stdout


def ventanas_x(e):
    """{title: id} of the program's windows that show on XWayland."""
    r = e.x_xwayland("xdotool", "search", "--onlyvisible", "--pid", str(e.programa.pid))
    res = {}
    for wid in r.stdout.split():
        res[e.x_xwayland("xdotool", "getwindowname", wid).stdout.rstrip("\n")] = int(wid)
    return res


def es_splash(e, wid):
    return "_NET_WM_WINDOW_TYPE_SPLASH" in xprop(e, wid, "_NET_WM_WINDOW_TYPE")


def cliente(e, wid):
    """(x, y, width, height) of the client area on the screen, or None while it is not shown."""
    texto = e.x_xwayland("xwininfo", "-id", str(wid)).stdout
    if "IsViewable" not in texto:
        return None
    valores = dict(re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", texto))
    return tuple(int(valores[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def marco(e, wid):
    """(x, y, width, height) of the window with the frame GNOME draws around it, once framed."""
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", xprop(e, wid, "_NET_FRAME_EXTENTS"))
    caja = cliente(e, wid)
    if not m or caja is None:
        return None
    izquierda, derecha, arriba, abajo = (int(v) for v in m.groups())
    x, y, ancho, alto = caja
    return x - izquierda, y - arriba, ancho + izquierda + derecha, alto + arriba + abajo


def centro(rect):
    x, y, ancho, alto = rect
    return (2 * x + ancho) / 2, (2 * y + alto) / 2


def activa(e):
    m = re.search(r"window id # (0x[0-9a-f]+)", e.x_xwayland("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout)
    return int(m.group(1), 16) if m else None


def pulsar(e, *teclas):
    """Keys from the Xvfb's keyboard, which GNOME Shell hands to the window it has focused."""
    r = e._x("xdotool", "key", "--delay", "40", *teclas)
    if r.returncode != 0:
        raise FalloPrueba(f"xdotool key {teclas}: {r.stderr.strip()}")


# ---------------------------------------------------------------- the splash

class GnomeConBienvenida(Escritorio):
    """Holds the program still once its splash shows on XWayland, reads where GNOME put it and
    photographs it, before the test talks to AT-SPI."""

    def __init__(self, programa):
        super().__init__(programa, ancho=ANCHO, alto=ALTO, gnome=True)
        self.ruta_captura = ruta_captura("gnome-splash")
        self.splash = None  # (client area, screenshot)

    def _lanzar(self, nombre, orden, **extra):
        if nombre != "programa":
            return super()._lanzar(nombre, orden, **extra)
        for intento in range(1, INTENTOS + 1):
            proceso = super()._lanzar(nombre, orden, **extra)
            self.programa = proceso
            try:
                self.splash = esperar(lambda: self._splash_en_pantalla(proceso), PLAZO, 0.02,
                                      "la bienvenida se ve en XWayland")
                return proceso
            except _JuegoAntesQueSplash:
                ver("la ventana del juego llegó antes de ver la bienvenida; intento", intento)
                self._matar_grupo(proceso)
                self._procesos.remove((nombre, proceso))
        raise FalloPrueba(f"la bienvenida no se llegó a ver en {INTENTOS} arranques")

    def _splash_en_pantalla(self, proceso):
        """(client area, screenshot) once the splash's picture is on the screen; the program is
        held still for the last look, so that both are of the same moment."""
        self._comprobar_vivo("programa", proceso)
        ventanas = ventanas_x(self)
        if TITULO_JUEGO in ventanas:
            raise _JuegoAntesQueSplash()
        for wid in ventanas.values():
            caja = cliente(self, wid) if es_splash(self, wid) else None
            # Mutter shows a window once its client has drawn it: mapped is not enough.
            if caja is None or not self._con_dibujo(capturar(self), caja):
                continue
            os.kill(proceso.pid, signal.SIGSTOP)
            try:
                if TITULO_JUEGO in ventanas_x(self):
                    raise _JuegoAntesQueSplash()
                caja = cliente(self, wid)
                imagen = capturar(self)
                return (caja, imagen) if caja and self._con_dibujo(imagen, caja) else None
            finally:
                os.kill(proceso.pid, signal.SIGCONT)
        return None

    @staticmethod
    def _con_dibujo(imagen, caja):
        x, y, ancho, alto = caja
        # The penguin's white belly: nothing of the shell's own is that white there.
        colores = imagen.colores(x, y, ancho, alto, paso=3)
        return sum(n for c, n in colores.items() if min(c) >= 240) > 50


class _JuegoAntesQueSplash(FalloPrueba):
    pass


def mirar_splash(e):
    caja, imagen = e.splash
    guardar(imagen, e.ruta_captura)
    ver("captura con la bienvenida", e.ruta_captura)
    ver("bienvenida: cliente en XWayland", caja)
    x, y, ancho, alto = caja
    comprobar((ancho, alto) == (ANCHO_SPLASH, ALTO_SPLASH), f"la bienvenida mide {ancho} x {alto}")
    comprobar(abs(2 * x + ancho - ANCHO) <= 1 and abs(2 * y + alto - ALTO) <= 1,
              f"la bienvenida no está centrada en la pantalla de {ANCHO} x {ALTO}: {caja}")
    comprobar(not imagen.contiene(AZUL), "se ve azul puro: el fondo de la bienvenida no es transparente")


# ---------------------------------------------------------------- boxes under XWayland

def acciones(e, wid):
    return set(re.findall(r"_NET_WM_ACTION_(\w+)", xprop(e, wid, "_NET_WM_ALLOWED_ACTIONS")))


def dueno(e, wid):
    m = re.search(r"window id # (0x[0-9a-f]+)", xprop(e, wid, "WM_TRANSIENT_FOR"))
    return int(m.group(1), 16) if m else None


def pintada(e, antes, rect):
    """The screenshot once the window `rect` shows on it: a quarter of its pixels differ from the
    screenshot `antes`, taken before it opened. Not more: a box's face is the game board's own
    grey, so over the board only its frame, fields, texts and buttons change the screen (about
    two fifths of the settings dialog)."""
    def ya():
        imagen = capturar(e)
        x, y, ancho, alto = rect
        distintos = total = 0
        for fila in range(y, y + alto, 4):
            for columna in range(x, x + ancho, 4):
                total += 1
                distintos += imagen.pixel(columna, fila) != antes.pixel(columna, fila)
        return imagen if distintos * 4 > total else None
    return ya


def mirar_caja(e, titulo, duena, juego, nombre, antes=None, ruta=None):
    """The box `titulo`: a framed dialog of `duena`, centred on the game window (which fills the
    screen below the top bar), with a close button and nothing to minimise, maximise or resize;
    it has the keyboard. With `ruta`, the screen once the box shows on it (`antes` is the screen
    before it opened) is saved there. Returns its window id."""
    wid = esperar(lambda: ventanas_x(e).get(titulo), PLAZO, 0.05, f"{nombre} se abre en XWayland")
    rect = esperar(lambda: marco(e, wid), PLAZO, 0.05, f"GNOME enmarca {nombre}")
    esperar(lambda: activa(e) == wid, PLAZO, 0.05, f"{nombre} tiene el teclado")
    padre = marco(e, juego)
    ver(f"{nombre}: marco, centro; ventana del juego, centro", (rect, centro(rect), padre, centro(padre)))
    comprobar(dueno(e, wid) == duena, f"{nombre} pertenece a {dueno(e, wid)!r}, no a {duena:#x}")
    (cx, cy), (px, py) = centro(rect), centro(padre)
    comprobar(abs(cx - px) <= 1 and abs(cy - py) <= 1,
              f"{nombre} no está centrado en la ventana del juego: {rect} sobre {padre}")
    permitidas = acciones(e, wid)
    ver(f"{nombre}: acciones", sorted(permitidas))
    comprobar("CLOSE" in permitidas and not permitidas & {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"},
              f"{nombre}: GNOME le deja {sorted(permitidas)}: sólo cerrar")
    if ruta:
        guardar(esperar(pintada(e, antes, rect), PLAZO, 0.1, f"{nombre} se ve en pantalla"), ruta)
        ver(f"captura con {nombre}", ruta)
    return wid


def cerrar_caja(e, titulo, tecla, vuelta, nombre):
    pulsar(e, tecla)
    esperar(lambda: titulo not in ventanas_x(e), PLAZO, 0.05, f"{tecla} cierra {nombre}")
    esperar(lambda: activa(e) == vuelta, PLAZO, 0.05, f"el teclado vuelve tras {nombre}")


# ---------------------------------------------------------------- native Wayland

def traer_de_vuelta(e, titulo, nombre):
    """GNOME's own key minimises the box (Super+H); the box must come back with the keyboard,
    as a window of its own again."""
    antes = esperar(ventana_shell(e, titulo, lambda p: p["has-focus"] and not p["is-hidden"]),
                    PLAZO, 0.1, f"{nombre} se abre con el teclado")
    visto = []
    # Mutter focuses a new window before it is on the screen, and minimises none until then: the
    # key is pressed again while the box stays as it was.
    pulsado = [0.0]

    def de_vuelta():
        if time.monotonic() - pulsado[0] > 2:
            pulsar(e, "super+h")
            pulsado[0] = time.monotonic()
        visto[:] = [ventanas_shell(e)]
        p = visto[0].get(titulo)
        return p if p and p["id"] != antes["id"] and p["has-focus"] and not p["is-hidden"] else None
    try:
        despues = esperar(de_vuelta, PLAZO, 0.1, f"{nombre}, minimizado por GNOME, vuelve con el teclado")
    except FalloPrueba as fallo:
        raise FalloPrueba(f"{fallo}; antes {antes}, GNOME Shell tenía {visto}") from None
    ver(f"{nombre}: antes y después de minimizarlo", (antes, despues))
    return despues


def con_teclado(e, titulo):
    """The program's own word that its window `titulo` holds the keyboard: a key GNOME sends
    before the program has taken it in is lost.

    Natively Qt 6.4 calls the window active as soon as the compositor hands it the keyboard, but
    makes it the application's active window, the one whose shortcuts act, only once a round trip
    to the compositor has come back; a key in between reaches the window with its shortcuts dead
    (F9 opened nothing). The focus of one of its widgets comes with the second."""
    estados = e._atspi.StateType

    def activa_en_atspi():
        for v in e.hijos(e.aplicacion()):
            if e.nombre(v) == titulo and v.get_state_set().contains(estados.ACTIVE):
                return any(h.get_state_set().contains(estados.FOCUSED) for h in e.buscar(v))
        return False
    esperar(activa_en_atspi, PLAZO, 0.05, f"la ventana «{titulo}» tiene el teclado para el programa")


class Gnome(CasoEscritorio):
    @con_escritorio(GnomeConBienvenida)
    def test_xwayland(self):
        e = self.e
        ruta = lambda que: ruta_captura(f"gnome-{que}")  # noqa: E731
        mirar_splash(e)
        juego = esperar(lambda: ventanas_x(e).get(TITULO_JUEGO), PLAZO, 0.05,
                        "la ventana del juego se abre en XWayland")
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0, "la partida inicial de 5 discos")
        # The shell's own view: an X11 window, matched to the installed entry by its class; the
        # top bar then names the game by the entry's name.
        propias = esperar(ventana_shell(e, TITULO_JUEGO, lambda p: p.get("has-focus")), PLAZO, 0.1,
                          "GNOME Shell tiene la ventana del juego enfocada")
        ver("GNOME Shell: la ventana del juego", propias)
        comprobar(propias["client-type"] == CLIENTE_X11, "la ventana del juego no es de XWayland")
        comprobar(propias.get("wm-class") == "hanoi", f"WM_CLASS {propias.get('wm-class')!r}")
        comprobar(propias["app-id"] == ENTRADA, f"GNOME Shell la toma por {propias['app-id']!r}, no por {ENTRADA}")
        comprobar(not propias["is-hidden"], "la ventana del juego está oculta")
        guardar(capturar(e), ruta("juego"))
        ver("captura con la barra de arriba", ruta("juego"))

        antes = capturar(e)
        pulsar(e, "F9")
        config = mirar_caja(e, TITULO_CONFIG, juego, juego, "el diálogo de configuración", antes,
                            ruta("config"))
        pulsar(e, "1", "Return")
        mirar_caja(e, TITULO_APLICACION, config, juego, "el mensaje de la configuración")
        cerrar_caja(e, TITULO_APLICACION, "Return", config, "el mensaje de la configuración")
        cerrar_caja(e, TITULO_CONFIG, "Escape", juego, "el diálogo de configuración")

        pulsar(e, "F1")
        mirar_caja(e, TITULO_APLICACION, juego, juego, "la ayuda")
        cerrar_caja(e, TITULO_APLICACION, "Return", juego, "la ayuda")

        pulsar(e, "alt+y", "c")
        mirar_caja(e, TITULO_ACERCA, juego, juego, "el Acerca de")
        cerrar_caja(e, TITULO_ACERCA, "Return", juego, "el Acerca de")

        pulsar(e, "F4")
        mirar_caja(e, AVISO[0], juego, juego, "el aviso de la solución")
        cerrar_caja(e, AVISO[0], "Return", juego, "el aviso de la solución")
        pulsar(e, "Escape")  # stops the solution

        pulsar(e, "F3")
        esperar_estado(e, lambda p: p[0].startswith("2 discos"), "la competición empieza con 2 discos")
        pulsar(e, "1", "2", "1", "3", "2", "3")
        mirar_caja(e, TITULO_APLICACION, juego, juego, "el mensaje de la competición")
        cerrar_caja(e, TITULO_APLICACION, "Return", juego, "el mensaje de la competición")
        esperar_estado(e, lambda p: p[0].startswith("3 discos"), "el nivel siguiente")
        pulsar(e, "1", "3")
        esperar_estado(e, lambda p: p[1] == "Llevas 1 movimientos", "las cifras llegan al juego tras las cajas")

        self.salir_con_f10(lambda tecla: pulsar(e, tecla))

    @con_escritorio(ancho=ANCHO, alto=ALTO, gnome=True,
                    entorno_programa={"QT_QPA_PLATFORM": "wayland"})
    def test_nativo(self):
        e = self.e
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0, "la partida inicial de 5 discos")
        propias = esperar(ventana_shell(e, TITULO_JUEGO, lambda p: p.get("has-focus")), PLAZO, 0.1,
                          "GNOME Shell tiene la ventana del juego enfocada")
        ver("GNOME Shell: la ventana del juego", propias)
        comprobar(propias["client-type"] == CLIENTE_WAYLAND, "la ventana del juego no es nativa de Wayland")
        comprobar(propias["app-id"] == ENTRADA, f"GNOME Shell la toma por {propias['app-id']!r}, no por {ENTRADA}")

        con_teclado(e, TITULO_JUEGO)
        pulsar(e, "F9")
        config = esperar(ventana_shell(e, TITULO_CONFIG, lambda p: p["has-focus"]), PLAZO, 0.1,
                         "el diálogo de configuración se abre con el teclado")
        # Qt's own frame would add 3 pixels on each side and its three buttons; the program's
        # frame is a one-pixel border and a bar with the close button.
        propio = e.marco_propio(TITULO_CONFIG)
        comprobar(propio == (config["width"], config["height"]),
                  f"el diálogo mide {config['width']} x {config['height']} con su marco y el programa lo "
                  f"dibuja en {propio}: no es el marco del programa")
        # Half a number typed, GNOME's own key to maximise (a fixed box stays as it is, seen
        # once the next key has acted), its key to minimise, and the other half: the box that
        # came back kept what was typed in it.
        con_teclado(e, TITULO_CONFIG)
        pulsar(e, "1", "super+Up")
        vuelto = traer_de_vuelta(e, TITULO_CONFIG, "el diálogo de configuración")
        comprobar((vuelto["width"], vuelto["height"]) == (config["width"], config["height"]),
                  f"el diálogo cambió de tamaño: {vuelto['width']} x {vuelto['height']}")
        con_teclado(e, TITULO_CONFIG)
        pulsar(e, "2", "Return")
        esperar_estado(e, lambda p: p[0].startswith("12 discos"),
                       "el diálogo que volvió acepta lo tecleado antes y después")

        con_teclado(e, TITULO_JUEGO)
        pulsar(e, "F1")
        traer_de_vuelta(e, TITULO_APLICACION, "la ayuda")
        con_teclado(e, TITULO_APLICACION)
        pulsar(e, "Return")
        esperar(lambda: TITULO_APLICACION not in ventanas_shell(e), PLAZO, 0.1, "Intro cierra la ayuda")
        esperar(ventana_shell(e, TITULO_JUEGO, lambda p: p["has-focus"]), PLAZO, 0.1,
                "el teclado vuelve a la ventana del juego")
        con_teclado(e, TITULO_JUEGO)
        pulsar(e, "1", "3")
        esperar_estado(e, lambda p: p[1] == "Llevas 1 movimientos", "las cifras llegan al juego")

        self.salir_con_f10(lambda tecla: pulsar(e, tecla))
