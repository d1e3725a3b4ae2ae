# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's windows as the window manager and the keyboard see them: the owner of every box, the
keyboard after every box, the 300-pixel floor on the first drag, and keys held with Ctrl or Alt.

One desktop per process: `cajas` (openbox), `sin_gestor` (no window manager), `suelo` (640 x 480)."""

import re

from comun import TITULO_CONFIG, CasoEscritorio, capturar, comprobar, con_escritorio, esperar_estado, paneles, partida_inicial, ver
from entorno import PLAZO, TITULO_APLICACION, TITULO_JUEGO, FalloPrueba, esperar

TITULO_ACERCA = "Acerca de..."
TITULO_AVISO = "Aviso:"
PANEL0_INICIO = "5 discos, mín. en 31 Movimientos"

# _MOTIF_WM_HINTS: the flag that says the functions field counts, and the functions.
MWM_HINTS_FUNCTIONS = 0x1
MWM_FUNC_MINIMIZE = 0x8
MWM_FUNC_MAXIMIZE = 0x10
MWM_FUNC_CLOSE = 0x20


# ---------------------------------------------------------------- reading X

def xprop(e, wid, *propiedades):
    return e._x("xprop", "-id", str(wid), *propiedades).stdout


def dueno(e, wid):
    m = re.search(r"WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", xprop(e, wid, "WM_TRANSIENT_FOR"))
    return int(m.group(1), 16) if m else None


def acciones(e, wid):
    texto = xprop(e, wid, "_NET_WM_ALLOWED_ACTIONS")
    return set(re.findall(r"_NET_WM_ACTION_(\w+)", texto))


def funciones_motif(e, wid):
    """The functions a window asks its frame for, or None when it asks nothing."""
    m = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+)", xprop(e, wid, "_MOTIF_WM_HINTS"))
    if not m or not int(m.group(1), 16) & MWM_HINTS_FUNCTIONS:
        return None
    return int(m.group(2), 16)


def marco(e, wid):
    """(left, right, top, bottom) of the frame the window manager draws, 0s when none."""
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", xprop(e, wid, "_NET_FRAME_EXTENTS"))
    return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)


def cliente(e, wid):
    """(x, y, width, height) of the client area on the screen."""
    texto = e._x("xwininfo", "-id", str(wid)).stdout
    valores = dict(re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", texto))
    return tuple(int(valores[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def altura_exterior(e, wid):
    _, _, arriba, abajo = marco(e, wid)
    return cliente(e, wid)[3] + arriba + abajo


def altura_minima(e, wid):
    m = re.search(r"minimum size: \d+ by (\d+)", xprop(e, wid, "WM_NORMAL_HINTS"))
    return int(m.group(1)) if m else None


def foco(e):
    r = e._x("xdotool", "getwindowfocus")
    return int(r.stdout.strip()) if r.returncode == 0 and r.stdout.strip().isdigit() else None


def pulsar(e, *teclas):
    """Keys as the player's keyboard sends them: to whatever window has the focus, nothing activated first."""
    r = e._x("xdotool", "key", "--delay", "40", *teclas)
    if r.returncode != 0:
        raise FalloPrueba(f"xdotool key {teclas}: {r.stderr.strip()}")


def esperar_foco(e, wid, que):
    esperar(lambda: foco(e) == wid, PLAZO, 0.05, f"{que}: the keyboard focus is on window {wid:#x} (it is on {foco(e)})")


def esperar_caja(e, titulo):
    return int(e.esperar_ventana(titulo))


def esperar_cierre(e, titulo):
    esperar(lambda: e.ventana_x(titulo) is None, PLAZO, 0.05, f"the box «{titulo}» closes")


def aceptar(e, caja, titulo, vuelta, que):
    """Return to a box once it holds the keyboard; the box closes and, unless `vuelta` is None,
    the keyboard goes back to that window."""
    esperar_foco(e, caja, que)
    pulsar(e, "Return")
    esperar_cierre(e, titulo)
    if vuelta is not None:
        esperar_foco(e, vuelta, f"after {que}")


def movidas(e, n, que):
    return esperar_estado(e, lambda p: p[1] == f"Llevas {n} movimientos", que)


# ---------------------------------------------------------------- checks

def comprobar_caja(e, wid, duena, nombre):
    """Owned by `duena`, a dialog frame: a close button, nothing to maximise or resize, and no
    minimise asked for. openbox still offers to minimise a dialog whatever it asks (it lets no hint
    remove that button), so what matters there is that the box goes away only with its owner."""
    propietaria = dueno(e, wid)
    ver(f"{nombre}: WM_TRANSIENT_FOR", hex(propietaria) if propietaria else None)
    comprobar(propietaria == duena, f"{nombre} is owned by {propietaria!r}, not by window {duena:#x}")
    permitidas = acciones(e, wid)
    ver(f"{nombre}: allowed actions", sorted(permitidas))
    comprobar("CLOSE" in permitidas, f"{nombre} has no close button: {sorted(permitidas)}")
    comprobar(not permitidas & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"},
              f"{nombre} can be maximised or resized: {sorted(permitidas)}")
    funciones = funciones_motif(e, wid)
    comprobar(funciones is not None and funciones & MWM_FUNC_CLOSE
              and not funciones & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
              f"{nombre} asks its frame for functions {funciones!r}: close only, never minimise or maximise")


def minimizada(e, wid):
    return "Iconic" in xprop(e, wid, "WM_STATE")


def comprobar_minimizar_con_dueno(e, caja, juego):
    """A box minimised by the window manager takes the game window with it, and comes back with it:
    never a blocked game on screen with its box out of sight."""
    e._x("xdotool", "windowminimize", "--sync", str(caja))
    esperar(lambda: minimizada(e, caja) and minimizada(e, juego), PLAZO, 0.05,
            "minimising the box minimises the game window with it")
    e._x("xdotool", "windowactivate", str(juego))
    esperar(lambda: not minimizada(e, caja) and not minimizada(e, juego), PLAZO, 0.05,
            "bringing the game window back brings its box back")
    esperar_foco(e, caja, "the box that came back")


def margenes_texto(e, caja_x, boton_ok):
    """(left, right) blank columns around the text of a message box, from a screenshot; None
    while the box shows no text yet."""
    x, y, ancho, _ = cliente(e, caja_x)
    _, boton_y, _, _ = e.extension(boton_ok)
    imagen = capturar(e)
    columnas = []
    for fila in range(y + 2, boton_y - 2):
        for columna in range(x + 2, x + ancho - 2):
            r, g, b = imagen.pixel(columna, fila)
            if r + g + b < 300:  # text ink, also its anti-aliased edge
                columnas.append(columna)
    if not columnas:
        return None
    return min(columnas) - x, x + ancho - 1 - max(columnas)


def comprobar_margenes(e, titulo, nombre):
    caja = e.caja_mensaje()
    comprobar(caja is not None, f"{nombre}: no message box on AT-SPI")
    wid, boton = esperar_caja(e, titulo), e.boton("OK", caja)
    izquierda, derecha = esperar(lambda: margenes_texto(e, wid, boton), PLAZO, 0.1, f"{nombre}: its text is on screen")
    ver(f"{nombre}: text margins left, right", (izquierda, derecha))
    # Ink, not advance widths: the glyphs' side bearings and a rounding leave a few pixels either way.
    comprobar(abs(izquierda - derecha) <= 4, f"{nombre}: the text sits off centre, margins {izquierda} and {derecha}")


# ---------------------------------------------------------------- cases

def doble_clic_en_titulo(e, wid):
    """openbox toggles maximising on a double click on the title bar."""
    x, y, ancho, _ = cliente(e, wid)
    e.clic(x + ancho // 2, y - marco(e, wid)[2] // 2, veces=2)


class Ventanas(CasoEscritorio):
    def test_cajas(self):
        e = self.e
        partida_inicial(e)
        juego = int(e.ventana_x(TITULO_JUEGO))
        esperar_foco(e, juego, "the game window as it opens")

        # Help: owned by the game, minimised only together with it, keyboard back on close.
        pulsar(e, "F1")
        ayuda = esperar_caja(e, TITULO_APLICACION)
        comprobar_caja(e, ayuda, juego, "help box")
        comprobar_margenes(e, TITULO_APLICACION, "help box")
        comprobar_minimizar_con_dueno(e, ayuda, juego)
        aceptar(e, ayuda, TITULO_APLICACION, juego, "the help box")
        pulsar(e, "1", "3")
        movidas(e, 1, "digits reach the game after the help box, without a click")

        # Settings: owned by the game; its own message is owned by the dialog, and gives the
        # keyboard back to the dialog.
        pulsar(e, "F9")
        config = esperar_caja(e, TITULO_CONFIG)
        comprobar_caja(e, config, juego, "settings dialog")
        esperar_foco(e, config, "the settings dialog")
        pulsar(e, "1", "Return")
        mensaje = esperar_caja(e, TITULO_APLICACION)
        comprobar_caja(e, mensaje, config, "settings message")
        aceptar(e, mensaje, TITULO_APLICACION, config, "the settings message")
        pulsar(e, "Escape")
        esperar_cierre(e, TITULO_CONFIG)
        esperar_foco(e, juego, "after the settings dialog")
        pulsar(e, "1", "2")
        movidas(e, 2, "digits reach the game after the settings dialog")

        # About: owned by the game, its client area centred the same way at every showing.
        sitios = []
        for vez in (1, 2):
            pulsar(e, "alt+y", "c")
            acerca = esperar_caja(e, TITULO_ACERCA)
            if vez == 1:
                comprobar_caja(e, acerca, juego, "About box")
            sitios.append(esperar(lambda: cliente(e, acerca) if marco(e, acerca)[2] else None, PLAZO, 0.05,
                                  "the About box is framed"))
            aceptar(e, acerca, TITULO_ACERCA, juego, f"the About box ({vez})")
        ver("About box client area, first and second showing", sitios)
        comprobar(sitios[0] == sitios[1], f"the About box moved between showings: {sitios}")
        x, y, ancho, alto = sitios[0]
        comprobar(abs(2 * x + ancho - 1280) <= 1 and abs(2 * y + alto - 1024) <= 1,
                  f"the About box is not centred on the screen: {sitios[0]}")
        pulsar(e, "3", "2")
        movidas(e, 3, "digits reach the game after the About box")

        # Keys with Ctrl or Alt type nothing: neither tower 1 nor anything after it. F1 opens a
        # box only once every key before it has been handled.
        pulsar(e, "alt+1", "ctrl+1", "3", "F1")
        ayuda = esperar_caja(e, TITULO_APLICACION)
        comprobar(e.textos_estado()[1] == "Llevas 3 movimientos",
                  f"Alt+1 or Ctrl+1 chose a tower: {e.textos_estado()}")
        aceptar(e, ayuda, TITULO_APLICACION, juego, "the second help box")
        pulsar(e, "KP_1", "KP_3")
        movidas(e, 4, "the keypad's digits play")

        # The notice before the solution: owned by the game. 10 discs, so that the solution runs
        # for minutes, whatever the checks cost.
        pulsar(e, "F9")
        esperar_foco(e, esperar_caja(e, TITULO_CONFIG), "the settings dialog")
        pulsar(e, "1", "0", "Return")
        esperar_cierre(e, TITULO_CONFIG)
        esperar_estado(e, lambda p: p[0].startswith("10 discos"), "a game of 10 discs")
        # While the solution runs the program answers AT-SPI only between moves: one panel, found
        # beforehand, is all that is read then.
        llevas = paneles(e)[1]
        pulsar(e, "F4")
        aviso = esperar_caja(e, TITULO_AVISO)
        comprobar_caja(e, aviso, juego, "notice")
        aceptar(e, aviso, TITULO_AVISO, juego, "the notice")
        esperar(lambda: e.nombre(llevas) != "Llevas 0 movimientos", PLAZO, 0.05, "the solution is running")
        pulsar(e, "alt+1", "ctrl+1", "F1")
        aceptar(e, esperar_caja(e, TITULO_APLICACION), TITULO_APLICACION, None,
                "the help box during the solution")
        antes = e.nombre(llevas)
        esperar(lambda: e.nombre(llevas) != antes, PLAZO, 0.05, "Alt+1 and Ctrl+1 left the solution running")
        pulsar(e, "Escape")

        # The competition box: owned by the game, text in the middle of a box wide enough for its caption.
        pulsar(e, "F3")
        esperar_estado(e, lambda p: p[0].startswith("2 discos"), "competition starts with 2 discs")
        pulsar(e, "1", "2", "1", "3", "2", "3")
        competicion = esperar_caja(e, TITULO_APLICACION)
        comprobar_caja(e, competicion, juego, "competition box")
        comprobar_margenes(e, TITULO_APLICACION, "competition box")
        aceptar(e, competicion, TITULO_APLICACION, juego, "the competition box")
        esperar_estado(e, lambda p: p[0].startswith("3 discos"), "the next level")
        pulsar(e, "1", "3")
        movidas(e, 1, "digits reach the game after the competition box")

        self.salir_con_f10(lambda tecla: pulsar(e, tecla))

    @con_escritorio(gestor_ventanas=False)
    def test_sin_gestor(self):
        """No window manager hands the keyboard over: the program has to take it itself."""
        e = self.e
        juego = int(e.esperar_ventana(TITULO_JUEGO))
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0_INICIO, "the first board")
        # Keys would follow the pointer while nobody holds the focus: away from every window.
        e._x("xdotool", "mousemove", "--sync", "2", "2")
        esperar_foco(e, juego, "the game window as it opens, with no window manager")
        pulsar(e, "1", "3")
        movidas(e, 1, "digits play without a click")
        pulsar(e, "F1")
        ayuda = esperar_caja(e, TITULO_APLICACION)
        comprobar(dueno(e, ayuda) == juego, f"the help box is owned by {dueno(e, ayuda)!r}, not by the game")
        aceptar(e, ayuda, TITULO_APLICACION, juego, "the help box, with no window manager")
        pulsar(e, "1", "2")
        movidas(e, 2, "digits play after the help box")
        self.salir_con_f10(lambda tecla: pulsar(e, tecla))

    @con_escritorio(ancho=640, alto=480)
    def test_suelo(self):
        """Right after un-maximising, the first resize to an outer height of 123 ends at exactly 300,
        whatever frame the window had while maximised. Whether a stale floor shows depends on the
        order in which the window manager's events arrive, so the round is played several times."""
        e = self.e
        partida_inicial(e)
        juego = int(e.ventana_x(TITULO_JUEGO))
        for vuelta in range(1, 5):
            esperar(e.maximizada, PLAZO, 0.05, f"round {vuelta}: the window is maximised")
            maximizado = esperar(lambda: marco(e, juego), PLAZO, 0.05, "the maximised window is framed")
            doble_clic_en_titulo(e, juego)
            esperar(lambda: not e.maximizada() and marco(e, juego) != maximizado, PLAZO, 0.05,
                    f"round {vuelta}: the window is un-maximised and framed anew")
            izquierda, derecha, arriba, abajo = marco(e, juego)
            # The floor the window manager keeps to must follow the new frame before any resize.
            esperar(lambda: altura_minima(e, juego) == 300 - arriba - abajo, PLAZO, 0.05,
                    f"round {vuelta}: the minimum height asked of the window manager is "
                    f"{300 - arriba - abajo} (it is {altura_minima(e, juego)})")
            ancho = cliente(e, juego)[2]
            e._x("xdotool", "windowsize", str(juego), str(ancho), str(123 - arriba - abajo))
            try:
                esperar(lambda: altura_exterior(e, juego) == 300, PLAZO, 0.05,
                        f"round {vuelta}: the outer height ends at 300")
            except FalloPrueba as fallo:
                raise FalloPrueba(f"{fallo}; it is {altura_exterior(e, juego)} with the frame "
                                  f"{marco(e, juego)}, maximised it was {maximizado}") from None
            ver(f"round {vuelta}: frames maximised and not, outer height after the resize to 123",
                (maximizado, (izquierda, derecha, arriba, abajo), altura_exterior(e, juego)))
            # Tall again before the next round, as the window was when it first opened.
            e._x("xdotool", "windowsize", str(juego), str(ancho), "400")
            esperar(lambda: cliente(e, juego)[3] == 400, PLAZO, 0.05, "the window is tall again")
            doble_clic_en_titulo(e, juego)
        self.salir_con_f10(lambda tecla: pulsar(e, tecla))
