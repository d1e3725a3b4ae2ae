# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows at the desktop text sizes people use, read from outside: client areas with xwininfo,
frames with xprop, texts and their places through AT-SPI, what is drawn from screenshots.

One desktop per process: `defecto` (a bare X11 session: Qt's own font), `gnome` (GNOME's
Cantarell 11, through Qt's GTK theme), `grande` (a player's DejaVu Sans 14, about 19 pixels,
through the same theme), `escala150` (QT_SCALE_FACTOR=1.5)."""

import os
import re
import subprocess

from comun import (TITULO_CONFIG, CasoEscritorio, capturar, comprobar, con_escritorio, esperar_estado, paneles,
                   partida_inicial, ver)
from entorno import PLAZO, TITULO_APLICACION, TITULO_JUEGO, Escritorio, esperar
from prueba_ventanas import cliente, marco  # the window manager's view of a window

TITULO_ACERCA = "Acerca de..."
PANEL0 = "5 discos, mín. en 31 Movimientos"
PANEL0_60 = "60 discos, mín. en 1152921504606846975 Movimientos"
# The face of openbox's title bars, in the suite's fontconfig: DejaVu Sans Bold, 8 points.
LETRA_TITULOS = ("DejaVu-Sans-Bold", "8")


# ---------------------------------------------------------------- reading X

def enmarcada(e, wid):
    """(x, y, width, height) of the window with its frame, once it has one."""
    izquierda, derecha, arriba, abajo = marco(e, wid)
    if not arriba:
        return None
    x, y, ancho, alto = cliente(e, wid)
    return x - izquierda, y - arriba, ancho + izquierda + derecha, alto + arriba + abajo


def area_de_trabajo(e):
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", e._x("xprop", "-root", "_NET_WORKAREA").stdout)
    return tuple(int(v) for v in m.groups()) if m else (0, 0, e.ancho, e.alto)


def comprobar_en_pantalla(e, titulo, nombre):
    wid = e.esperar_ventana(titulo)
    fuera = esperar(lambda: enmarcada(e, wid), PLAZO, 0.05, f"{nombre} is framed")
    x, y, ancho, alto = fuera
    ax, ay, aancho, aalto = area_de_trabajo(e)
    ver(f"{nombre} with its frame, work area", (fuera, (ax, ay, aancho, aalto)))
    comprobar(x >= ax and y >= ay and x + ancho <= ax + aancho and y + alto <= ay + aalto,
              f"{nombre} lies partly off the work area: {fuera} in {(ax, ay, aancho, aalto)}")


def ancho_dibujado(texto, letra, puntos):
    """The ink width of `texto` in that face and size at 96 dots per inch, as ImageMagick draws it."""
    r = subprocess.run(["convert", "-font", letra, "-pointsize", puntos, "-density", "96",
                        f"label:{texto}", "-trim", "-format", "%w", "info:"],
                       capture_output=True, text=True, timeout=PLAZO)
    comprobar(r.returncode == 0 and r.stdout.strip().isdigit(), f"convert could not draw {texto!r}: {r.stderr}")
    return int(r.stdout)


def columnas_con_tinta(imagen, x0, y0, ancho, alto, es_tinta):
    return [x for x in range(x0, x0 + ancho)
            if any(es_tinta(imagen.pixel(x, y)) for y in range(y0, y0 + alto))]


def comprobar_titulo_entero(e, titulo, nombre):
    """openbox shortens a caption that does not fit its title bar ("Con…ión"): the caption's ink,
    white on the active bar, is as wide as the whole caption drawn in openbox's face."""
    wid = e.esperar_activa(titulo)
    izquierda, derecha, arriba, _ = marco(e, wid)
    x, y, ancho, _ = cliente(e, wid)
    # Between the window's icon on the left and the buttons on the right.
    blanco = lambda p: min(p) > 235  # noqa: E731
    columnas = columnas_con_tinta(capturar(e), x - izquierda, y - arriba, ancho + izquierda + derecha, arriba, blanco)
    grupos, inicio, previa = [], None, None
    for c in columnas:
        if previa is None or c - previa > 8:
            if inicio is not None:
                grupos.append((inicio, previa))
            inicio = c
        previa = c
    if inicio is not None:
        grupos.append((inicio, previa))
    texto = max(grupos, key=lambda g: g[1] - g[0], default=(0, -1))
    dibujado = texto[1] - texto[0] + 1
    entero = ancho_dibujado(titulo, *LETRA_TITULOS)
    ver(f"{nombre}: caption ink in the title bar, whole caption", (dibujado, entero))
    comprobar(dibujado >= entero - 4, f"{nombre}: the title bar shows {dibujado} pixels of a caption "
                                      f"{entero} wide: shortened")


def comprobar_controles(e, dialogo, nombre):
    """No label, field, spinner or button of the window overlaps another or leaves its client area."""
    x0, y0, ancho, alto = e.extension(dialogo)
    controles = [(e.rol(c), e.nombre(c), e.extension(c))
                 for c in e.buscar(dialogo, rol=("label", "text", "entry", "push button", "spin button"))]
    # The spinner's arrows are the spinner's, side by side in its own place.
    controles = [c for c in controles if not (c[0] == "push button" and c[1].startswith(("Más", "Menos")))]
    ver(f"{nombre}: controls", [(r, n, ext) for r, n, ext in controles])
    for i, (rol, texto, (x, y, a, h)) in enumerate(controles):
        comprobar(x >= x0 and y >= y0 and x + a <= x0 + ancho and y + h <= y0 + alto,
                  f"{nombre}: {rol} «{texto}» at {(x, y, a, h)} leaves the window {(x0, y0, ancho, alto)}")
        for rol2, texto2, (x2, y2, a2, h2) in controles[i + 1:]:
            comprobar(x + a <= x2 or x2 + a2 <= x or y + h <= y2 or y2 + h2 <= y,
                      f"{nombre}: {rol} «{texto}» overlaps {rol2} «{texto2}»")


def dialogo_de(e, titulo):
    return esperar(lambda: [d for d in e.hijos(e.aplicacion()) if e.nombre(d) == titulo and e.visible(d)],
                   PLAZO, 0.05, f"«{titulo}» is on AT-SPI")[0]


def tinta_del_panel(e, panel):
    """(first, last) columns of a panel's text ink, and the panel's extents."""
    x, y, ancho, alto = e.extension(panel)
    oscuro = lambda p: sum(p) < 300  # noqa: E731
    # Inside the one-pixel bevel.
    columnas = columnas_con_tinta(capturar(e), x + 1, y + 1, ancho - 2, alto - 2, oscuro)
    return (columnas[0], columnas[-1]) if columnas else None, (x, y, ancho, alto)


def acaba_en_puntos(e, panel):
    """Whether the text drawn in a panel ends in "…": its last mark of ink is only a dot high."""
    (_, ultima), (x, y, ancho, alto) = tinta_del_panel(e, panel)
    imagen = capturar(e)

    def filas(columna):
        return [f for f in range(y + 1, y + alto - 1) if sum(imagen.pixel(columna, f)) < 300]
    marca, columna = [], ultima
    while columna > x and filas(columna):
        marca += filas(columna)
        columna -= 1
    return max(marca) - min(marca) + 1 <= 3


def comprobar_panel(e, panel, texto, entero, nombre):
    comprobar(e.nombre(panel) == texto, f"{nombre}: the screen reader reads {e.nombre(panel)!r}, not {texto!r}")
    tinta, (x, _, ancho, _) = tinta_del_panel(e, panel)
    comprobar(tinta is not None, f"{nombre}: nothing is drawn in the panel")
    ver(f"{nombre}: ink from, to; panel from, to", (tinta, (x, x + ancho - 1)))
    # One pixel of bevel and two of margin on the right: the text never touches the edge.
    comprobar(tinta[1] <= x + ancho - 1 - 3, f"{nombre}: the text runs into the panel's edge")
    puntos = acaba_en_puntos(e, panel)
    comprobar(puntos != entero, f"{nombre}: the text is drawn {'shortened' if puntos else 'whole'}")


def desmaximizar(e):
    wid = e.ventana_x(TITULO_JUEGO)
    x, y, ancho, _ = cliente(e, wid)
    e.clic(x + ancho // 2, y - marco(e, wid)[2] // 2, veces=2)
    esperar(lambda: not e.maximizada() and marco(e, wid)[0] > 0, PLAZO, 0.05, "the game window is un-maximised")
    return wid


def configurar(e, discos):
    e.tecla("F9")
    e.esperar_activa(TITULO_CONFIG)
    e.escribir(str(discos))
    e.tecla("Return")
    esperar(lambda: e.ventana_x(TITULO_CONFIG) is None, PLAZO, 0.05, "Enter accepts the settings")


class EscritorioGtk(Escritorio):
    """The program with Qt's GTK theme and `fuente` as GNOME's text (gtk-font-name).

    GTK, started inside the program by that theme, would also offer the program to the
    accessibility bus on its own, an application with nothing in it that answers no question;
    the program keeps GTK's bridge off by itself, and the cases here see that it does."""

    def __init__(self, programa, fuente):
        super().__init__(programa)
        self.fuente = fuente

    def arrancar_escritorio(self):
        direccion = super().arrancar_escritorio()
        carpeta = os.path.join(self._dir, "gtk")
        os.makedirs(os.path.join(carpeta, "gtk-3.0"))
        with open(os.path.join(carpeta, "gtk-3.0", "settings.ini"), "w") as f:
            f.write(f"[Settings]\ngtk-font-name={self.fuente}\n")
        self.entorno_programa.update(QT_QPA_PLATFORMTHEME="gtk3", XDG_CONFIG_HOME=carpeta)
        return direccion


# ---------------------------------------------------------------- cases

def comprobar_dialogo(e, alto, ancho_minimo, nombre):
    e.tecla("F9")
    wid = int(e.esperar_activa(TITULO_CONFIG))
    _, _, ancho, alto_visto = cliente(e, wid)
    ver(f"{nombre}: settings dialog client area", (ancho, alto_visto))
    comprobar(alto_visto == alto and ancho >= ancho_minimo,
              f"{nombre}: the settings dialog is {ancho}x{alto_visto}, not {alto} high and {ancho_minimo} wide or wider")
    comprobar_controles(e, dialogo_de(e, TITULO_CONFIG), f"{nombre}: settings dialog")
    comprobar_titulo_entero(e, TITULO_CONFIG, f"{nombre}: settings dialog")
    comprobar_en_pantalla(e, TITULO_CONFIG, f"{nombre}: settings dialog")
    e.tecla("Escape")
    esperar(lambda: e.ventana_x(TITULO_CONFIG) is None, PLAZO, 0.05, "Esc closes the settings dialog")


def comprobar_acerca(e, tamano, nombre):
    e.tecla("alt+y", "c")
    wid = int(e.esperar_activa(TITULO_ACERCA))
    _, _, ancho, alto = cliente(e, wid)
    ver(f"{nombre}: About box client area", (ancho, alto))
    comprobar((ancho, alto) == tamano, f"{nombre}: the About box is {ancho}x{alto}, not {tamano[0]}x{tamano[1]}")
    comprobar_controles(e, dialogo_de(e, TITULO_ACERCA), f"{nombre}: About box")
    comprobar_en_pantalla(e, TITULO_ACERCA, f"{nombre}: About box")
    e.tecla("Return")
    esperar(lambda: e.ventana_x(TITULO_ACERCA) is None, PLAZO, 0.05, "Enter closes the About box")


def a_tamano(e, factor, nombre):
    """Every window at `factor`: the dialog, the About box, the un-maximised window's status bar."""
    partida_inicial(e)
    comprobar_dialogo(e, round(137 * factor), round(171 * factor), nombre)
    comprobar_acerca(e, (round(421 * factor), round(235 * factor)), nombre)
    desmaximizar(e)
    comprobar_en_pantalla(e, TITULO_JUEGO, f"{nombre}: un-maximised game window")
    x, y, ancho, alto = cliente(e, e.ventana_x(TITULO_JUEGO))
    ver(f"{nombre}: un-maximised game window", (x, y, ancho, alto))
    comprobar(ancho == round(936 * factor) - round(249 * factor),
              f"{nombre}: the un-maximised window is {ancho} wide")
    textos = esperar_estado(e, lambda p: p[0] == PANEL0, "the first game's texts")
    for i, (panel, texto) in enumerate(zip(paneles(e), textos)):
        if texto:
            comprobar_panel(e, panel, texto, True, f"{nombre}: panel {i}")


class Letras(CasoEscritorio):
    def test_defecto(self):
        a_tamano(self.e, 1.0, "default")
        self.salir_con_f10()

    @con_escritorio(EscritorioGtk, fuente="Cantarell 11")
    def test_gnome(self):
        # Cantarell 11 is drawn 15 pixels high: the program's face at 14, the windows 14/11.
        a_tamano(self.e, 14 / 11, "GNOME")
        self.salir_con_f10()

    @con_escritorio(EscritorioGtk, fuente="DejaVu Sans 14")
    def test_grande(self):
        """19-pixel text: the maximised window's first panel with 60 discs does not fit, and is
        drawn shortened, whole for the screen reader and in its tooltip."""
        e = self.e
        partida_inicial(e)
        comprobar_dialogo(e, round(137 * 17 / 11), round(171 * 17 / 11), "19 px")
        configurar(e, 60)
        esperar_estado(e, lambda p: p[0] == PANEL0_60, "a game of 60 discs")
        panel = paneles(e)[0]
        comprobar_panel(e, panel, PANEL0_60, False, "19 px: panel 0 with 60 discs")
        x, y, ancho, alto = e.extension(panel)
        e._x("xdotool", "mousemove", "--sync", str(x + ancho // 2), str(y + alto // 2))
        ayuda = esperar(lambda: [v for v in e.hijos(e.aplicacion())
                                 if e.rol(v) in ("tool tip", "window") and e.visible(v)
                                 and PANEL0_60 in (e.nombre(v) + " ".join(
                                     e.nombre(h) for h in e.buscar(v, rol="label")))],
                        PLAZO, 0.1, "the panel's tooltip shows its whole text")
        ver("19 px: tooltip", [(e.rol(v), e.nombre(v)) for v in ayuda])
        self.salir_con_f10()

    @con_escritorio(entorno_programa={"QT_SCALE_FACTOR": "1.5"})
    def test_escala150(self):
        """At 150 % every window lies on the screen, the un-maximised one too."""
        e = self.e
        partida_inicial(e)
        e.tecla("F9")
        e.esperar_activa(TITULO_CONFIG)
        comprobar_en_pantalla(e, TITULO_CONFIG, "150 %: settings dialog")
        e.tecla("Escape")
        esperar(lambda: e.ventana_x(TITULO_CONFIG) is None, PLAZO, 0.05, "Esc closes the settings dialog")
        e.tecla("alt+y", "c")
        e.esperar_activa(TITULO_ACERCA)
        comprobar_en_pantalla(e, TITULO_ACERCA, "150 %: About box")
        e.tecla("Return")
        esperar(lambda: e.ventana_x(TITULO_ACERCA) is None, PLAZO, 0.05, "Enter closes the About box")
        e.tecla("F1")
        esperar(lambda: e.mensaje(), PLAZO, 0.05, "F1 shows the help box")
        e.esperar_activa(TITULO_APLICACION)
        comprobar_en_pantalla(e, TITULO_APLICACION, "150 %: help box")
        e.tecla("Return")
        esperar(lambda: e.mensaje() is None, PLAZO, 0.05, "Enter closes the help box")
        desmaximizar(e)
        comprobar_en_pantalla(e, TITULO_JUEGO, "150 %: un-maximised game window")
        self.salir_con_f10()
