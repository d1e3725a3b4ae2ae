# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up end to end: maximised window, status bar, F2, help box and quitting with F10."""

import time

from comun import TIEMPO, VELOCIDAD, CasoEscritorio, captura_pedida, comprobar, esperar_caja, esperar_estado, ver
from entorno import PLAZO, TITULO_APLICACION, TITULO_JUEGO, esperar

TEXTO_AYUDA = (
    "Lleva todos los discos desde la primera torre hasta la última, moviéndolos\n"
    "de uno en uno y sin poner nunca uno más grande encima de uno más pequeño.\n"
    "\n"
    "Para hacerlo haz click en el botón de la columna origen y click en el botón de la\n"
    "columna destino. Puedes usar también el teclado numérico para mover los discos"
)
PANEL0_INICIO = "5 discos, mín. en 31 Movimientos"


def probar_ayuda(e, cerrar):
    e.tecla("F1")
    caja = esperar_caja(e, "se abre la caja de ayuda con F1")
    ver("caja de ayuda", caja)
    titulo, texto = caja
    comprobar(titulo == TITULO_APLICACION,
              f"la caja de ayuda se titula {titulo!r}, debía ser {TITULO_APLICACION!r}")
    comprobar(texto == TEXTO_AYUDA, f"texto de ayuda distinto:\n{texto!r}\ndebía ser\n{TEXTO_AYUDA!r}")
    cerrar()
    esperar(lambda: e.mensaje() is None and e.ventana_x(TITULO_APLICACION) is None, PLAZO, 0.1,
            "la caja de ayuda se cierra")


class Arranque(CasoEscritorio):
    def test_arranque(self):
        e = self.e
        print(f"escritorio {e.display} listo; tiempos desde el arranque (s): "
              + ", ".join(f"{k} {v:.2f}" for k, v in e.tiempos.items()), flush=True)

        e.esperar_ventana(TITULO_JUEGO)
        ver("ventana del juego tras (s)", round(time.monotonic() - e._t0, 2))
        esperar(e.maximizada, PLAZO, 0.1, "la ventana del juego se abre maximizada")
        ver("ventanas", e.ventanas())
        ruta = captura_pedida("arranque")
        if ruta:
            time.sleep(0.3)  # lets the program paint before the picture
            ver("captura", e.captura(ruta))

        inicio = esperar_estado(e, lambda p: len(p) == 4 and p[0] == PANEL0_INICIO,
                                "la barra de estado muestra los cuatro paneles de una partida nueva")
        ver("barra de estado al empezar", inicio)
        # Nothing has written the speed yet: panel 3 starts empty.
        comprobar(inicio[1:] == ["Llevas 0 movimientos", "", ""], f"paneles 1 a 3 al empezar: {inicio[1:]}")

        torres = [e.boton(f"Torre {t}") for t in (1, 2, 3)]
        for t, b in enumerate(torres, 1):
            x, y, an, al = e.extension(b)
            comprobar(an > 0 and al > 0 and 0 <= x and x + an <= 1280 and 0 <= y and y + al <= 1024,
                      f"el botón Torre {t} está fuera de la pantalla: {x},{y} {an}x{al}")
        ver("menús", [e.nombre(e.menu(m)) for m in ("&Archivo", "A&yuda")])

        # A move with the keyboard and another with the mouse start the clock...
        e.escribir("13")
        esperar_estado(e, lambda p: p[1] == "Llevas 1 movimientos", "la jugada 1→3 con el teclado cuenta")
        e.clic_en(torres[0])
        e.clic_en(torres[1])
        jugando = esperar_estado(e, lambda p: p[1] == "Llevas 2 movimientos" and TIEMPO.match(p[2])
                                 and VELOCIDAD.match(p[3]), "la jugada 1→2 con el ratón cuenta y el reloj corre")
        ver("barra de estado jugando", jugando)

        # ...and F2 stops it: zero moves, an empty time, and the last speed stays.
        e.tecla("F2")
        nueva = esperar_estado(e, lambda p: p[:3] == [PANEL0_INICIO, "Llevas 0 movimientos", ""],
                               "F2 empieza una partida nueva")
        ver("barra de estado tras F2", nueva)
        comprobar(VELOCIDAD.match(nueva[3]), f"F2 borró la velocidad: {nueva[3]!r}")
        time.sleep(0.3)
        quieta = e.textos_estado()
        comprobar(quieta == nueva, f"el reloj sigue corriendo tras F2: {nueva} → {quieta}")

        probar_ayuda(e, lambda: e.tecla("Return"))
        probar_ayuda(e, lambda: e.clic_en(e.boton("OK", e.caja_mensaje())))
        comprobar(e.textos_estado() == nueva, "la caja de ayuda cambió la barra de estado")

        self.salir_con_f10()
