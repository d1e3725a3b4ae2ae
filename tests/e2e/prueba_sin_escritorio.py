# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Without a reachable desktop the game says so in one Spanish line and ends with status 1.

The cases need no X server: each starts the program in an environment with no
display, or with one that names a display nobody serves."""

import os
import socket
import subprocess
import tempfile
import unittest

from comun import programa
from entorno import muere_con_esta_prueba

LINEA = "hanoi: este juego necesita un escritorio gráfico (X11 o Wayland) y no se ha encontrado ninguno."


def pantalla_libre():
    """A display number with no X server behind it, far above those Xvfb -displayfd hands out."""
    for n in range(900, 1000):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free display number between :900 and :999")


class SinEscritorio(unittest.TestCase):
    def test_linea_y_estado_1(self):
        # The sanitizer run's options must reach the program; nothing else of ours does.
        base = {k: v for k, v in os.environ.items() if k.startswith(("ASAN_", "UBSAN_", "LSAN_"))}
        base["PATH"] = "/usr/bin:/bin"
        base["LC_ALL"] = "C.UTF-8"
        with tempfile.TemporaryDirectory() as ejecucion, tempfile.TemporaryDirectory() as con_enchufe:
            os.chmod(ejecucion, 0o700)
            os.chmod(con_enchufe, 0o700)
            # The default Wayland display of a compositor that is gone: the socket is there, and
            # nobody answers on it.
            with socket.socket(socket.AF_UNIX) as s:
                s.bind(os.path.join(con_enchufe, "wayland-0"))
            casos = [
                # what, extra environment, arguments, and whether the line is all there is (refused
                # before Qt) or comes after what Qt said on trying the desktop and failing
                ("sin DISPLAY ni WAYLAND_DISPLAY", {}, [], True),
                # Qt would start on the offscreen platform if it saw these arguments.
                ("con argumentos, que no cuentan", {}, ["-platform", "offscreen", "--help"], True),
                ("DISPLAY de un servidor que no existe", {"DISPLAY": pantalla_libre()}, [], False),
                ("WAYLAND_DISPLAY de un compositor que no existe",
                 {"WAYLAND_DISPLAY": "hanoi-no-existe", "XDG_RUNTIME_DIR": ejecucion}, [], False),
                # Without WAYLAND_DISPLAY, Qt looks for a compositor only in a Wayland session.
                ("sesión Wayland sin compositor",
                 {"XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": ejecucion}, [], True),
                ("wayland-0 fuera de una sesión Wayland", {"XDG_RUNTIME_DIR": con_enchufe}, [], True),
                ("WAYLAND_SOCKET fuera de una sesión Wayland", {"WAYLAND_SOCKET": "3"}, [], True),
                # Let through to Qt, which tries it, says why it failed, and then the line.
                ("sesión Wayland con un wayland-0 que no contesta",
                 {"XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": con_enchufe}, [], False),
            ]
            for que, extra, argumentos, sola in casos:
                with self.subTest(que):
                    r = subprocess.run([programa(), *argumentos], env={**base, **extra},
                                       stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60,
                                       preexec_fn=muere_con_esta_prueba())
                    lineas = r.stderr.splitlines()
                    print(f"{que}: estado {r.returncode}, salida de errores {lineas!r}", flush=True)
                    self.assertEqual((r.returncode, r.stdout, lineas[-1:]), (1, "", [LINEA]))
                    self.assertEqual(lineas == [LINEA], sola,
                                     f"se esperaba la línea {LINEA!r}" + (" sola" if sola else " tras lo que dijo Qt"))
