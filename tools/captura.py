# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the README's picture: the real game, maximised on an Xvfb of its own with
openbox, in the middle of a game of 5 discs, with a disc chosen.

    /usr/bin/python3 tools/captura.py PROGRAM OUTPUT.png   (the system Python, which has gi)
"""

import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from comun import VERDE, capturar, comprobar, esperar_estado, movimientos, partida_inicial  # noqa: E402
from entorno import Escritorio, esperar  # noqa: E402

# The first eight moves of the shortest solution for 5 discs: afterwards the
# three narrowest discs stand on tower 3, the fourth on tower 2 and the widest
# on tower 1, so every tower shows something.
JUGADAS = [("1", "3"), ("1", "2"), ("3", "2"), ("1", "3"), ("2", "1"), ("2", "3"), ("1", "3"), ("1", "2")]


def main():
    programa, salida = sys.argv[1], sys.argv[2]
    with Escritorio(programa, ancho=1280, alto=800) as e, tempfile.TemporaryDirectory() as tmp:
        partida_inicial(e)
        for origen, destino in JUGADAS:
            e.tecla(origen, destino)
            time.sleep(0.6)  # a person's pace, for the clock and the speed the picture shows
        esperar_estado(e, lambda p: movimientos(p) == len(JUGADAS), "los ocho movimientos hechos")
        e.tecla("3")  # the top disc of tower 3 turns green
        foto = os.path.join(tmp, "captura.png")
        esperar(lambda: capturar(e, foto).contiene(VERDE), 30, 0.2, "el disco elegido, verde, en pantalla")
        # Without the date and other chunks that would change the bytes with nothing else.
        r = subprocess.run(["convert", foto, "-strip", "-define", "png:exclude-chunks=date,time", salida],
                           capture_output=True, text=True, timeout=60)
        comprobar(r.returncode == 0, f"convert falló: {r.stderr.strip()}")
    print(f"captura en {salida}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
