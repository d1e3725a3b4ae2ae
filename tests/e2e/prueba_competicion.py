# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Competition mode end to end: F3, the level of 2 discs played with the keyboard, the level's
message and the next level."""

import re
import time

from comun import (CasoEscritorio, captura_pedida, comprobar, esperar_caja, esperar_estado, movimientos,
                   partida_inicial, segundos, sin_caja, ver)
from entorno import PLAZO, TITULO_APLICACION, esperar

# The pieces of the message, as the game joins them; the time and the score are read from it.
MENSAJE = re.compile(r"^Completado en: (\d+\.\d\ds)\n y 3 movimientos\.\n\nTu puntuación hasta el\n"
                     r"momento es de: (-?\d+)$")


class Competicion(CasoEscritorio):
    def test_competicion(self):
        e = self.e
        partida_inicial(e)

        e.tecla("F3")
        nivel2 = esperar_estado(e, lambda p: p[:3] == ["2 discos, mín. en 3 Movimientos", "Llevas 0 movimientos", ""],
                                "F3 empieza el nivel de 2 discos")
        ver("nivel 2", nivel2)
        sin_caja(e)

        for k, teclas in enumerate(("12", "13"), 1):
            e.escribir(teclas)
            esperar_estado(e, lambda p: movimientos(p) == k, f"la jugada {teclas[0]}→{teclas[1]} cuenta")
        e.escribir("23")
        caja = esperar_caja(e, "ganar el nivel muestra su mensaje")
        ver("mensaje del nivel", caja)
        titulo, texto = caja
        comprobar(titulo == TITULO_APLICACION, f"el mensaje se titula {titulo!r}, debía ser {TITULO_APLICACION!r}")
        comprobar("Completado en: " in texto and "Tu puntuación hasta el" in texto,
                  f"el mensaje no trae sus piezas: {texto!r}")
        m = MENSAJE.match(texto)
        comprobar(m, f"el mensaje no tiene la forma del juego: {texto!r}")
        # With the message open the bar still shows the level won: the time is panel 2's.
        # The panels take new texts from the event loop a moment after the win.
        ganado = esperar_estado(e, lambda p: p[1] == "Llevas 3 movimientos",
                                "la barra muestra el nivel ganado con el mensaje abierto")
        ver("barra de estado con el mensaje abierto", ganado)
        comprobar(ganado[:3] == ["2 discos, mín. en 3 Movimientos", "Llevas 3 movimientos", m.group(1)],
                  f"la barra no muestra el nivel ganado con el tiempo del mensaje: {ganado}")
        # Exactly three moves: only the speed counts, 100 points per move per second.
        t = segundos(m.group(1))
        puntos = int(m.group(2))
        # The time shown is rounded to hundredths; the speed in panel 3 comes from the
        # same instant of the win and is finer.
        minimo, maximo = 300 / (t + 0.01) - 2, 300 / max(t - 0.01, 0.001) + 2
        comprobar(minimo <= puntos <= maximo,
                  f"{puntos} puntos por 3 jugadas en {t} s; se esperaban entre {minimo:.0f} y {maximo:.0f}")
        v = float(ganado[3].split()[1].replace(",", "."))
        comprobar(abs(puntos - 100 * v) <= max(2.0, 0.02 * puntos),
                  f"{puntos} puntos no son 100 × la velocidad del panel 3 ({ganado[3]!r})")
        ruta = captura_pedida("competicion")
        if ruta:
            ver("captura", e.captura(ruta))

        e.tecla("Return")
        esperar(lambda: e.ventana_x(TITULO_APLICACION) is None, PLAZO, 0.05, "Intro cierra el mensaje")
        nivel3 = esperar_estado(e, lambda p: p[0] == "3 discos, mín. en 7 Movimientos",
                                "tras el mensaje empieza el nivel de 3 discos")
        ver("nivel 3", nivel3)
        comprobar(nivel3[1:3] == ["Llevas 0 movimientos", ""], f"el nivel 3 no empieza de cero: {nivel3}")
        time.sleep(0.3)
        comprobar(e.textos_estado()[:3] == nivel3[:3], "el reloj corre en el nivel 3 antes de la primera jugada")
        sin_caja(e)

        self.salir_con_f10()
