# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lo que comparten los casos que juegan de verdad: comprobar, leer la barra de estado, configurar y mirar píxeles."""

import collections
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from entorno import PLAZO, TITULO_JUEGO, FalloPrueba, esperar  # noqa: E402

TITULO_CONFIG = "Configuración"
AVISO = ("Aviso:", "Pulsa ESC para cancelar")  # título y texto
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
    """Espera a que los paneles cumplan `predicado`; al fallar dice qué había."""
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
    """Los objetos AT-SPI de los cuatro paneles, para leerlos luego uno a uno.

    Durante la solución automática el programa sólo contesta a AT-SPI en sus
    repartos de eventos (tras cada jugada par): recorrer el árbol entonces
    cuesta una espera por objeto, leer un panel ya hallado cuesta una."""
    barra = esperar(lambda: e.buscar(rol="status bar"), PLAZO, 0.05, "la barra de estado en AT-SPI")[0]
    return [h for h in e.hijos(barra) if e.rol(h) == "label"]


def leer(e, paneles_, cuales=(0, 1, 2, 3)):
    """Los textos de los paneles pedidos (los demás quedan como None)."""
    return [e.nombre(p) if i in cuales else None for i, p in enumerate(paneles_)]


def movimientos(paneles):
    """El número del panel 1, o None si el panel no dice "Llevas N movimientos"."""
    m = LLEVAS.match(paneles[1]) if len(paneles) > 1 else None
    return int(m.group(1)) if m else None


def segundos(texto_tiempo):
    comprobar(TIEMPO.match(texto_tiempo), f"el tiempo {texto_tiempo!r} no tiene la forma d.dds")
    return float(texto_tiempo[:-1])


def reloj_parado(e, pausa=0.5):
    """Lee la barra dos veces separadas por `pausa`; falla si el tiempo ha cambiado."""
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
    """F9, el número de discos (y la velocidad si se da) e Intro; espera la partida nueva."""
    e.tecla("F9")
    e.esperar_ventana(TITULO_CONFIG)
    dialogo = esperar(lambda: [d for d in e.hijos(e.aplicacion())
                               if e.nombre(d) == TITULO_CONFIG and e.visible(d)],
                      PLAZO, 0.05, "el diálogo de configuración está en AT-SPI")[0]
    campos = esperar(lambda: e.buscar(dialogo, rol=("text", "entry")), PLAZO, 0.05, "los campos del diálogo")
    esperar(lambda: campos[0].get_state_set().contains(e._atspi.StateType.FOCUSED), PLAZO, 0.05,
            "el campo de discos tiene el foco al abrir")
    # El texto llega entero seleccionado: escribir lo sustituye.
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
    """F4 y el aviso, que se cierra con Intro; devuelve el momento en que se cerró."""
    e.tecla("F4")
    aviso = esperar_caja(e, "F4 muestra el aviso de la solución automática")
    comprobar(aviso == AVISO, f"el aviso es {aviso!r}")
    e.tecla("Return")
    cerrado = time.monotonic()
    # Se mira en X y no en AT-SPI: durante la solución el programa sólo contesta a
    # AT-SPI en sus repartos de eventos, y cada pregunta haría esperar.
    esperar(lambda: e.ventana_x("Aviso:") is None, PLAZO, 0.05, "Intro cierra el aviso")
    return cerrado


def clic_en(e, accesible):
    """Left click in the middle of the control."""
    e.clic_en(accesible)


# ---------------------------------------------------------------- píxeles

class Imagen:
    """Una captura de la pantalla entera en RGB, leída de un PPM."""

    def __init__(self, datos):
        # La cabecera acaba en un único blanco; lo que sigue ya son píxeles, blancos incluidos.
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
        """Counter de colores del rectángulo, tomando uno de cada `paso` píxeles en cada sentido."""
        cuenta = collections.Counter()
        x0, x1 = max(0, x), min(self.ancho, x + ancho)
        for fila in range(max(0, y), min(self.alto, y + alto), paso):
            i = (fila * self.ancho + x0) * 3
            trozo = self.rgb[i:(fila * self.ancho + x1) * 3]
            salto = 3 * paso
            cuenta.update(zip(trozo[0::salto], trozo[1::salto], trozo[2::salto]))
        return cuenta

    def contiene(self, color):
        """¿Hay algún píxel exactamente de ese color en toda la pantalla?"""
        patron = bytes(color)
        i = self.rgb.find(patron)
        while i >= 0:
            if i % 3 == 0:
                return True
            i = self.rgb.find(patron, i + 1)
        return False


def capturar(e, ruta=None):
    """Captura la pantalla; si se da `ruta`, la guarda además como PNG para mirarla."""
    if ruta:
        e.captura(ruta)
        orden = ["convert", ruta, "-depth", "8", "ppm:-"]
    else:
        orden = ["import", "-window", "root", "-depth", "8", "ppm:-"]
    r = subprocess.run(orden, env=e.env, capture_output=True, timeout=30)
    comprobar(r.returncode == 0, f"{orden[0]} falló: {r.stderr.decode(errors='replace').strip()}")
    return Imagen(r.stdout)


def guardar(imagen, ruta):
    """Guarda una captura como PNG, para mirarla; capturar con `ruta` cuesta más mientras se espera."""
    cabecera = f"P6\n{imagen.ancho} {imagen.alto}\n255\n".encode()
    r = subprocess.run(["convert", "ppm:-", ruta], input=cabecera + imagen.rgb, capture_output=True, timeout=PLAZO)
    comprobar(r.returncode == 0, f"convert falló: {r.stderr.decode(errors='replace').strip()}")
    return ruta


def rect_tablero(e):
    """(x, y, ancho, alto) del tablero en pantalla: el marco de la ventana que no tiene los botones."""
    ventana = esperar(lambda: [v for v in e.hijos(e.aplicacion()) if e.nombre(v) == TITULO_JUEGO],
                      PLAZO, 0.05, "la ventana del juego en AT-SPI")[0]
    for marco in e.buscar(ventana, rol="frame"):
        if not any(e.rol(h) == "push button" for h in e.hijos(marco)):
            return e.extension(marco)
    raise LookupError("no encuentro el tablero")


def discos_por_torre(imagen, tablero):
    """Píxeles de disco (granate o verde) en cada tercio del tablero, de un muestreo de 1 de cada 4."""
    x, y, ancho, alto = tablero
    res = []
    for t in range(3):
        c = imagen.colores(x + t * ancho // 3, y, ancho // 3, alto, paso=4)
        res.append(c[GRANATE] + c[VERDE])
    return res


def ejecutar(main):
    try:
        sys.exit(main())
    except (FalloPrueba, LookupError) as fallo:
        print(f"FALLO: {fallo}", file=sys.stderr)
        sys.exit(1)
