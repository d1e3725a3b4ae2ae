# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Settings end to end: F9, 3 discs at speed 1000, Enter, and the automatic solution with no
pauses."""

import time

from comun import AVISO, CAMPOS, TITULO_CONFIG, CasoEscritorio, captura_pedida, comprobar, esperar_caja, esperar_estado, ver
from entorno import PLAZO, TITULO_APLICACION, TITULO_JUEGO, esperar

ESQUINA = (371, 312)  # the frame's corner, always the same one, never centred
MENSAJE_DISCOS = "El número de discos debe estar entre 2 y 60"



def abrir_config(e):
    e.tecla("F9")
    e.esperar_ventana(TITULO_CONFIG)
    dialogos = [d for d in e.hijos(e.aplicacion()) if e.nombre(d) == TITULO_CONFIG and e.visible(d)]
    comprobar(dialogos, f"el diálogo no está en AT-SPI; ventanas: {e.ventanas()}")
    dialogo = dialogos[0]
    campos = e.buscar(dialogo, rol=CAMPOS)
    comprobar(len(campos) == 2, f"el diálogo tiene {len(campos)} campos de texto")
    # Keys go to the active window: wait for the window manager to activate the dialog.
    e.activar(TITULO_CONFIG)
    return dialogo


def cerrado(e):
    return e.ventana_x(TITULO_CONFIG) is None


class Config(CasoEscritorio):
    def test_config(self):
        e = self.e
        e.esperar_ventana(TITULO_JUEGO)
        esperar_estado(e, lambda p: len(p) == 4 and p[0] == "5 discos, mín. en 31 Movimientos",
                       "la partida inicial de 5 discos está en la barra de estado")

        dialogo = abrir_config(e)
        x, y, an, al = e.extension(dialogo)
        ver("diálogo (área de cliente)", (x, y, an, al))
        # AT-SPI gives the client area; openbox's frame starts above it and to its left.
        comprobar(ESQUINA[0] <= x <= ESQUINA[0] + 10 and ESQUINA[1] <= y <= ESQUINA[1] + 40,
                  f"el diálogo no se abre con el marco en {ESQUINA}: cliente en {x},{y}")
        # As high as designed; wider than its 171 pixels where the title bar needs it for the
        # whole caption (prueba_letras.py looks at the caption itself).
        comprobar(al == 137 and an >= 171, f"el área de cliente mide {an}x{al}, debía ser 171 o más x 137")
        ruta = captura_pedida("config")
        if ruta:
            time.sleep(0.3)
            ver("captura", e.captura(ruta))

        # The discs text comes wholly selected: typing replaces it.
        e.escribir("3")
        e.tecla("Tab")
        e.escribir("1000")
        e.tecla("Return")
        esperar(lambda: cerrado(e), PLAZO, 0.05, "Intro en el campo de velocidad acepta y cierra el diálogo")
        nueva = esperar_estado(e, lambda p: p[:3] == ["3 discos, mín. en 7 Movimientos", "Llevas 0 movimientos", ""],
                               "la configuración aceptada empieza una partida de 3 discos")
        ver("barra de estado tras aceptar", nueva)

        e.tecla("F4")
        aviso = esperar_caja(e, "F4 muestra el aviso de la solución automática")
        ver("aviso", aviso)
        comprobar(aviso[1] == AVISO[1], f"el aviso dice {aviso[1]!r}")
        inicio = time.monotonic()
        e.tecla("Return")
        fin = esperar_estado(e, lambda p: p[1] == "Llevas 7 movimientos", "la solución hace sus 7 movimientos")
        ver("barra de estado al terminar", fin)
        ver("solución terminada tras (s)", round(time.monotonic() - inicio, 2))
        comprobar(e.mensaje() is None, f"queda una caja abierta: {e.mensaje()}")

        # A bad value: the message, and the dialog stays there with the keyboard; Esc cancels it.
        abrir_config(e)
        e.escribir("1")
        e.tecla("Return")
        caja = esperar_caja(e, "1 disco da el mensaje de los discos")
        ver("mensaje", caja)
        comprobar(caja == (TITULO_APLICACION, MENSAJE_DISCOS), f"mensaje inesperado: {caja}")
        e.tecla("Return")
        esperar(lambda: e.mensaje() is None, PLAZO, 0.05, "el mensaje se cierra con Intro")
        comprobar(not cerrado(e), "el diálogo se cerró tras un valor malo")
        # The focus is back on the dialog once the window manager has activated it,
        # a moment after the box has gone.
        e.esperar_activa(TITULO_CONFIG)
        e.tecla("Escape")
        esperar(lambda: cerrado(e), PLAZO, 0.05, "Esc cancela el diálogo tras el mensaje")
        comprobar(e.textos_estado()[:2] == fin[:2], f"cancelar cambió la partida: {e.textos_estado()}")

        self.salir_con_f10()
