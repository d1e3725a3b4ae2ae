# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness's command line, as the benchmarks use it: the command runs on the first desktop,
reaches the others through their files, ends the harness with its status, and nothing that
either started outlives the harness, also when the harness itself is killed with SIGKILL."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest

from entorno import PLAZO, esperar, muere_con_esta_prueba, procesos_de_carpeta

ENTORNO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "entorno.py")

# The X display and the pid its lock file names into $1.x (nothing if that pid is not running:
# a stale lock of somebody else's).
PANTALLA = r"""
servidor=$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null || true)
if [ -n "$servidor" ] && [ -e "/proc/$servidor" ]; then echo "$DISPLAY $servidor" >"$1.x"; else : >"$1.x"; fi
"""

# On the first desktop, openbox manages the display; on weston's, the socket named is there.
# Then the folders of both into $1, the display into $1.x, a daemon that leaves its session, $2
# seconds' sleep, status 7.
ORDEN = PANTALLA + r"""
set -eu
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
mapfile -t weston <"$HANOI_ESCRITORIOS/weston"
test ! -s "$HANOI_ESCRITORIOS/x11"
env "${weston[@]}" sh -c 'test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && test "$QT_QPA_PLATFORM" = wayland'
{ dirname "$XDG_RUNTIME_DIR"; env "${weston[@]}" sh -c 'dirname "$XDG_RUNTIME_DIR"'; } >"$1.tmp"
setsid -f sleep 600 </dev/null >/dev/null 2>&1
mv "$1.tmp" "$1"
sleep "$2"
exit 7
"""


class Orden(unittest.TestCase):
    def setUp(self):
        self.carpeta = tempfile.mkdtemp(prefix="hanoi-prueba-entorno-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", self.carpeta]))
        self.salida = os.path.join(self.carpeta, "escritorios")

    def lanzar(self, dormir):
        return subprocess.Popen([sys.executable, "-B", ENTORNO, "--sin-bus", "--escritorio", "x11",
                                 "--escritorio", "weston", "--", "bash", "-c", ORDEN, "orden", self.salida,
                                 str(dormir)],
                                stdin=subprocess.DEVNULL, preexec_fn=muere_con_esta_prueba(grupo_propio=True))

    def carpetas(self):
        with open(self.salida) as f:
            carpetas = f.read().split()
        self.assertEqual(len(carpetas), 2, carpetas)
        return carpetas

    def esperar_limpieza(self, carpetas):
        for carpeta in carpetas:
            esperar(lambda: not procesos_de_carpeta(carpeta) and not os.path.exists(carpeta), PLAZO, 0.1,
                    f"nada queda de {carpeta}: ni la carpeta ni un proceso que la nombre")
        # Nor the lock file of its X server, which would keep the display's number from anybody
        # else; one there may only be a new server's.
        with open(self.salida + ".x") as f:
            pantalla = f.read().split()
        if not pantalla:
            return
        cerrojo, servidor = f"/tmp/.X{pantalla[0].lstrip(':')}-lock", pantalla[1]

        def libre():
            try:
                with open(cerrojo) as f:
                    return f.read().strip() != servidor
            except FileNotFoundError:
                return True
        esperar(libre, PLAZO, 0.1, f"{cerrojo} no queda de su servidor {servidor}, que ya no está")

    def test_estado_y_limpieza(self):
        harness = self.lanzar(0)
        self.assertEqual(harness.wait(3 * PLAZO), 7, "the harness ends with the command's status")
        self.esperar_limpieza(self.carpetas())

    def test_gnome_deja_libres_sus_displays(self):
        """GNOME Shell's XWayland takes X display numbers of its own, whose lock files the shell
        leaves behind when it is stopped: the harness removes them."""
        harness = subprocess.Popen([sys.executable, "-B", ENTORNO, "--sin-bus", "--escritorio", "gnome", "--",
                                    "sh", "-c", PANTALLA, "orden", self.salida],
                                   stdin=subprocess.DEVNULL, preexec_fn=muere_con_esta_prueba(grupo_propio=True))
        self.assertEqual(harness.wait(3 * PLAZO), 0, "the harness ends with the command's status")
        self.esperar_limpieza([])

    def test_matado_con_sigkill(self):
        """As ctest kills a case whose time is up: the guardian clears up."""
        harness = self.lanzar(600)
        self.addCleanup(lambda: harness.poll() is None and os.killpg(harness.pid, signal.SIGKILL))
        esperar(lambda: os.path.exists(self.salida) or harness.poll() is not None, 3 * PLAZO, 0.1,
                "the command runs on its desktops")
        self.assertIsNone(harness.poll(), "the harness ended before it was killed")
        carpetas = self.carpetas()
        # The harness with all of its process group, the command in it.
        os.killpg(harness.pid, signal.SIGKILL)
        harness.wait()
        self.esperar_limpieza(carpetas)
