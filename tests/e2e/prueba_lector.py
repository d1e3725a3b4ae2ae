# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a blind player meets it: keys only, and only what a screen reader gets.

`partida`: what the accessibility bus says: the focused board, a 3-disc game won by keys with
a choice, a refusal and every move heard as notifications, the whole board on request, a
command chosen by the screen reader during a move of the solution, then the solution's progress
lines at full speed and its cancel.
`orca`: the Orca screen reader, in Spanish, beside the game, judged by Orca's own debug log and
by a stand-in voice that lasts as long as espeak-ng takes to say each line: every key reaches
Orca, each line after a key comes at once, is short and is heard whole at a listener's pace,
boxes and dialogs are heard as they open, the settings' fields say their values, the solution
says how far it is, and nothing stale is said after a new game. HANOI_E2E_REGISTROS names a folder
to keep Orca's log, the voice's and the report in; HANOI_E2E_SIN_COMPROBAR=1 only plays and
records, for a build that speaks other texts."""

import fcntl
import itertools
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from comun import (TITULO_CONFIG, CasoEscritorio, comprobar, configurar, esperar_caja, esperar_estado, movimientos,
                   partida_inicial, segundos, ver)
from entorno import PLAZO, FalloPrueba, esperar

SUCESOS = ("object:property-change:accessible-name", "object:state-changed:showing",
           "object:state-changed:focused")


class Oyente:
    """Listens on the accessibility bus as a screen reader does and keeps what the board said.

    libatspi hands events over in the GLib main loop of this process: they are
    only collected while `bombear` runs it."""

    def __init__(self, e):
        from gi.repository import GLib
        self._e = e
        self._contexto = GLib.MainContext.default()
        self.sucesos = []  # (type, role, name) as read when the event came
        # The role of every object heard from, asked once: during a solution the status labels
        # change their names dozens of times a second, and asking the busy program each time
        # would fall further and further behind.
        self._roles = {}
        self._oyente = e._atspi.EventListener.new(self._llega)
        for tipo in SUCESOS:
            self._oyente.register(tipo)

    def _llega(self, suceso):
        try:
            fuente = suceso.source
            if suceso.type.startswith("object:state-changed") and not suceso.detail1:
                return
            rol = self._roles.get(fuente)
            if rol is None:
                rol = self._roles[fuente] = fuente.get_role_name()
            if rol not in ("canvas", "notification"):
                return
            self.sucesos.append((suceso.type, rol, fuente.get_name() or ""))
        except Exception:  # noqa: BLE001 - an object gone while we read it says nothing
            pass

    def bombear(self, segundos_=0.05):
        """Hands over the events that have come, for `segundos_` at least. Those already
        waiting are all handed over, unless they keep coming for a whole second more: then
        it returns anyway, so that every wait still sees its deadline."""
        inicio = time.monotonic()
        fin = inicio + segundos_
        tope = max(fin, inicio + 1.0)
        while True:
            while self._contexto.iteration(False):
                if time.monotonic() >= tope:
                    return
            if time.monotonic() >= fin:
                return
            time.sleep(0.01)

    def avisos(self):
        """Texts of the notifications shown, in order."""
        return [n for t, r, n in self.sucesos if r == "notification" and t.endswith(":showing")]

    def nombres(self):
        """Names the board took, in order."""
        return [n for t, r, n in self.sucesos if r == "canvas" and t.endswith("accessible-name")]

    def marca(self):
        """Where the notifications heard so far end: take it before the key."""
        self.bombear(0)
        return len(self.avisos())

    def esperar_aviso(self, desde, predicado, que, segundos_=PLAZO):
        """Waits for a notification shown after `desde` whose text passes `predicado`; returns its text."""
        limite = time.monotonic() + segundos_
        visto = desde
        while True:
            self.bombear()
            avisos = self.avisos()
            for texto in avisos[visto:]:
                if predicado(texto):
                    return texto
            visto = len(avisos)
            if time.monotonic() >= limite:
                raise FalloPrueba(f"no notification in {segundos_} s: {que}; heard {avisos[-3:]}")


def tablero(e):
    """The focused board on the bus: the one object of the game window with the focus."""
    def enfocado():
        for c in e.buscar(rol="canvas"):
            if c.get_state_set().contains(e._atspi.StateType.FOCUSED):
                return c
        return None
    return esperar(enfocado, PLAZO, 0.1, "an object of the game window has the keyboard focus")


def arriba(texto):
    """The top disc of each tower in a line that says them ("Arriba 2, vacía, 1."), None for empty."""
    m = re.search(r"Arriba (\w+), (\w+), (\w+)\.", texto)
    comprobar(m is not None, f"the line says no tops: {texto!r}")
    return [None if x == "vacía" else int(x) for x in m.groups()]


def solucion(n, a=1, b=2, c=3):
    """The moves (from, to) of the solution of n discs from tower a to tower c, one by one."""
    if n:
        yield from solucion(n - 1, a, c, b)
        yield a, c
        yield from solucion(n - 1, b, a, c)


def arriba_tras(n, k):
    """The top disc of each tower after the first k moves of the solution of n discs."""
    pila = {1: list(range(n, 0, -1)), 2: [], 3: []}
    for o, d in itertools.islice(solucion(n), k):
        pila[d].append(pila[o].pop())
    return [pila[t][-1] if pila[t] else None for t in (1, 2, 3)]


def partida(e):
    oyente = Oyente(e)
    partida_inicial(e)
    foco = tablero(e)
    nombre = e.nombre(foco)
    ver("the focused board says", nombre)
    ver("and describes itself as", foco.get_description())
    comprobar(nombre == "5 discos. Arriba 1, vacía, vacía.", f"a fresh board of 5 discs: {nombre!r}")
    for parte in ("fila de arriba", "El 0 dice el tablero", "el teclado numérico es del lector"):
        comprobar(parte in foco.get_description(), f"the key help does not say {parte!r}")
    comprobar(not e.buscar(rol="push button", nombre="", solo_visibles=False), "a nameless button is on the bus")
    barra = e.buscar(rol="status bar")[0]
    comprobar([e.rol(h) for h in e.hijos(barra)].count("notification") == 1,
              "the status bar carries the notification, so that it is said without its role")

    # Back from the settings, the new game is the board's name: a notification while the dialog
    # closes would be cut short by the screen reader.
    configurar(e, 3)
    esperar(lambda: e.nombre(tablero(e)) == "Partida nueva de 3 discos en la Torre 1.", PLAZO, 0.1,
            "back on the board, its name is the new game")
    comprobar(not tablero(e).get_description(), "the key help is said only the first time")

    # A player keeps the discs as sizes: 1 the smallest, here on top of tower 1.
    pila = {1: [3, 2, 1], 2: [], 3: []}
    for k, (o, d) in enumerate(solucion(3)):
        m = oyente.marca()
        e.escribir(str(o))
        oyente.esperar_aviso(m, lambda t: t == f"Elegida la Torre {o}, disco {pila[o][-1]}.",
                             f"choosing tower {o} is heard")
        if k == 1:
            # Onto the smaller disc of tower 3: refused, heard, and the source is dropped.
            m = oyente.marca()
            e.escribir("3")
            oyente.esperar_aviso(m, lambda t: t == "No válido, el disco 2 no cabe sobre el 1.", "the refused move is heard")
            m = oyente.marca()
            e.escribir(str(o))
            oyente.esperar_aviso(m, lambda t: t.startswith(f"Elegida la Torre {o},"), "choosing again is heard")
        pila[d].append(pila[o].pop())
        m = oyente.marca()
        e.escribir(str(d))
        movido = oyente.esperar_aviso(m, lambda t: t.startswith(f"Disco {pila[d][-1]} a la Torre {d}."),
                                      f"move {k + 1} ({o}→{d}) is heard")
        if k < 6:
            esperado = [pila[t][-1] if pila[t] else None for t in (1, 2, 3)]
            comprobar(arriba(movido) == esperado, f"after move {k + 1} the tops are {esperado}: {movido!r}")
    ver("heard at the win", movido)
    comprobar(movido == "Disco 1 a la Torre 3. Completado en 7 movimientos.", f"the win is heard: {movido!r}")
    comprobar(e.nombre(tablero(e)) == "3 discos. Arriba vacía, vacía, 1.", f"the board's name is its state: {e.nombre(tablero(e))!r}")
    m = oyente.marca()
    e.escribir("0")
    todo = oyente.esperar_aviso(m, lambda t: t.startswith("Torre 1"), "0 says the whole board")
    comprobar(todo == "Torre 1 vacía. Torre 2 vacía. Torre 3, 3 discos, arriba el 1. Llevas 7 movimientos.",
              f"the whole board: {todo!r}")
    final = esperar_estado(e, lambda p: movimientos(p) == 7, "the status bar counts 7 moves")
    ver("status bar at the win", final)

    # A command chosen by a screen reader during a move of the solution waits for its pass of
    # events, as a shortcut does: the board is not replaced in the middle of a move.
    configurar(e, 9)
    m = oyente.marca()
    e.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the automatic solution")
    e.tecla("Return")
    oyente.esperar_aviso(m, lambda t: t.startswith("Movimiento "), "a progress line of the solution")
    nuevo = e.menu("Nuevo juego")
    m = oyente.marca()
    comprobar(nuevo.do_action(0), "the screen reader chooses Nuevo juego")
    oyente.esperar_aviso(m, lambda t: t == "Partida nueva de 9 discos en la Torre 1.", "the new game is heard")
    esperar_estado(e, lambda p: movimientos(p) == 0, "the new game stops the solution")

    # The automatic solution at full speed: a progress line every few seconds, not one a move.
    # 20 discs, a million moves: minutes even on a fast machine, so the key always
    # comes while the solution runs, whatever the load.
    configurar(e, 20, 1000)
    oyente.bombear(0.3)
    desde = len(oyente.sucesos)
    e.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the automatic solution")
    m = oyente.marca()
    e.tecla("Return")
    oyente.esperar_aviso(m, lambda t: re.match(r"Solución al \d+ por ciento\.$", t), "a progress line of the solution")
    oyente.bombear(5.0)
    m = oyente.marca()
    e.escribir("x")
    cancelada = oyente.esperar_aviso(m, lambda t: t.startswith("Solución cancelada tras "),
                                     "the cancelled solution is heard")
    ver("heard at the cancel", cancelada)
    progreso = [n for t, r, n in oyente.sucesos[desde:]
                if r == "notification" and t.endswith(":showing") and n.startswith("Solución al ")]
    hechos = int(re.match(r"Solución cancelada tras (\d+) movimientos\.", cancelada).group(1))
    reloj = esperar_estado(e, lambda p: movimientos(p) == hechos, "the status bar shows the moves of the cancel")
    duracion = segundos(reloj[2])
    ver("progress lines heard", progreso)
    ver("moves and seconds of the solution", (hechos, duracion))
    # One every four seconds, counted against the game's own clock.
    comprobar(2 <= len(progreso) <= duracion / 4 + 1, f"{len(progreso)} progress lines in {duracion} s")
    # Any tower may be empty at the moment of the cancel: what is said must be where the discs are.
    comprobar(arriba(cancelada) == arriba_tras(20, hechos), f"the cancel tells the tops after {hechos} moves "
              f"({arriba_tras(20, hechos)}): {cancelada!r}")


# Held until this process ends, with Orca in it; see turno_de_orca.
_turno_orca = None


def turno_de_orca():
    """Waits until no other Orca of this user runs, on any display.

    Orca refuses to start while another one of the same user runs anywhere on
    the machine, so suites run side by side take turns through a lock; one
    started without it is waited for to end. A whole Orca case of another
    suite may hold the lock for a few minutes."""
    global _turno_orca
    _turno_orca = open(os.path.join(tempfile.gettempdir(), f"hanoi-e2e-orca-{os.getuid()}.lock"), "w")

    def tomado():
        try:
            fcntl.flock(_turno_orca, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False
    esperar(tomado, 20 * PLAZO, 0.2, "the other suite's Orca case ends")
    esperar(lambda: subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                   stdout=subprocess.DEVNULL).returncode != 0,
            PLAZO, 0.2, "no other Orca of this user runs")


# The stand-in voice of speech-dispatcher: it says nothing, for as long as espeak-ng takes to say
# the text in Spanish at 170 words a minute, and notes when it began and how long it lasts. When
# Orca cuts the speech, speech-dispatcher ends it early; the next line then begins before this one
# would have ended.
VOZ = r"""#!/bin/sh
t0=$(date +%s.%N)
inicio=$(date +%H:%M:%S.%N)
bytes=$(printf '%s' "$1" | espeak-ng -v es -s 170 ${2:+"$2"} --stdout 2>/dev/null | wc -c)
t1=$(date +%s.%N)
resto=$(LC_ALL=C awk -v b="$bytes" -v t0="$t0" -v t1="$t1" \
  'BEGIN { d = (b - 44) / 44100; if (d < 0) d = 0; printf "%.3f %.3f", d, d - (t1 - t0) }')
printf '%s %s %s\n' "$inicio" "${resto% *}" "$(printf '%s' "$1" | tr '\n' ' ')" >> "$HANOI_VOZ_REGISTRO"
espera=${resto#* }
case $espera in -*) ;; *) LC_ALL=C sleep "$espera" ;; esac
"""

SPEECHD = """LogLevel 3
LogDir "{dir}/speechd"
Timeout 2
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "voz" "sd_generic" "voz.conf"
DefaultModule voz
LanguageDefaultModule "es" "voz"
"""

# Orca's punctuation level reaches the voice as espeak-ng's own option, so that what the voice
# would read aloud ("dos puntos", "punto y coma") counts in how long it speaks.
MODULO = """GenericExecuteSynth "sh {dir}/voz.sh \\'$DATA\\' \\'$PUNCT\\'"
GenericPunctNone ""
GenericPunctSome "--punct=()[]{{}};:"
GenericPunctMost "--punct=()[]{{}};:"
GenericPunctAll "--punct"
GenericLanguage "es" "es" "utf-8"
AddVoice "es" "MALE1" "es"
DefaultVoice "es"
"""

# Orca as installed, with its debug log written line by line instead of in blocks: the log is
# read while Orca runs, and is whole even if Orca never gets to end (it names itself "orca").
LANZADOR = r"""
import builtins, runpy, sys
abrir = builtins.open
def abrir_por_lineas(archivo, modo="r", *args, **kwargs):
    if archivo == sys.argv[2] and "w" in modo and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return abrir(archivo, modo, *args, **kwargs)
builtins.open = abrir_por_lineas
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# The text of an utterance, up to the quote before the voice Orca spoke it with.
FIN_DICHO = re.compile(r"^(.*)'\s?(?:voice=\w+)?(?:\{.*\}|None)?\s*$", re.S)
HORA = re.compile(r"^(\d\d):(\d\d):(\d\d(?:\.\d+)?)")


def segundo_del_dia(hora):
    m = HORA.match(hora)
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))


def ahora():
    """Now, in seconds since local midnight: the clock of Orca's log and of the voice's."""
    t = time.time()
    local = time.localtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


class Orca:
    """Orca beside the game, in Spanish, speaking through speech-dispatcher into the stand-in voice.

    Everything it says and every key it sees comes from its own debug log; when each line was
    heard, and for how long, from the voice's log."""

    def __init__(self, e):
        if shutil.which("orca") is None:
            raise FalloPrueba("orca is not installed (tools/dependencias.sh installs it)")
        for programa in ("speech-dispatcher", "espeak-ng", "localedef", "gsettings"):
            comprobar(shutil.which(programa), f"{programa} is not installed (tools/dependencias.sh installs it)")
        self.e = e
        self.dir = os.path.join(e._dir, "orca")
        os.makedirs(os.path.join(self.dir, "casa"))
        self.registro = os.path.join(self.dir, "depuracion.log")
        self.registro_voz = os.path.join(self.dir, "voz.log")
        self.marcas = []  # (second of the day, what the test did)
        self.comienzo = ahora()

    def _seguido(self, t):
        """A second of the day after midnight, when the case began before it, goes on counting."""
        return t + 86400 if t < self.comienzo - 43200 else t

    def arrancar(self):
        turno_de_orca()
        # Orca speaks the language of its locale; the machine may have no Spanish one built.
        locales = os.path.join(self.dir, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "es_ES", "-f", "UTF-8", os.path.join(locales, "es_ES.UTF-8")],
                       check=True, capture_output=True, timeout=PLAZO)
        config = self.e.env["XDG_CONFIG_HOME"]
        speechd = os.path.join(config, "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        os.makedirs(os.path.join(self.dir, "speechd"))
        with open(os.path.join(self.dir, "voz.sh"), "w") as f:
            f.write(VOZ)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD.format(dir=self.dir))
        with open(os.path.join(speechd, "modules", "voz.conf"), "w") as f:
            f.write(MODULO.format(dir=self.dir))
        env = dict(self.e.env, HOME=os.path.join(self.dir, "casa"), LOCPATH=locales, LANG="es_ES.UTF-8",
                   LC_ALL="es_ES.UTF-8", LANGUAGE="es", HANOI_VOZ_REGISTRO=self.registro_voz)
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                       env=env, check=True, capture_output=True, timeout=PLAZO)
        self.proceso = self.e._lanzar("orca", ["/usr/bin/python3", "-c", LANZADOR, "--debug-file", self.registro],
                                      env=env)
        esperar(lambda: self.e._comprobar_vivo("orca", self.proceso) or self.dichos(),
                PLAZO, 0.2, "Orca speaks")

    def terminar(self):
        """Ends Orca as a user does. One still stuck in a question after ten seconds is killed,
        its log being whole anyway: left running, it would keep the accessibility registry
        waiting on it for every key, the game's last one included, and Qt's bridge leaks the
        copy of a key it still waits for when the program ends."""
        if self.proceso.poll() is None:
            self.proceso.send_signal(signal.SIGTERM)
            try:
                self.proceso.wait(10)
            except subprocess.TimeoutExpired:
                ver("Orca still busy 10 s after SIGTERM, killed", self.proceso.pid)
                self.proceso.kill()
                self.proceso.wait(PLAZO)

    def marcar(self, que):
        self.marcas.append((self._seguido(ahora()), que))

    def tecla(self, tecla):
        self.marcar(tecla)
        self.e.tecla(tecla)

    def escribir(self, texto):
        self.marcar(texto)
        self.e.escribir(texto)

    def _lineas(self):
        try:
            with open(self.registro, errors="replace") as f:
                return f.read().split("\n")
        except OSError:
            return []

    def dichos(self):
        """[(second of the day, text)] of every utterance in Orca's log."""
        res, lineas, i = [], self._lineas(), 0
        while i < len(lineas):
            linea = lineas[i]
            k = linea.find(" - SPEECH OUTPUT: '")
            i += 1
            if k < 0 or not HORA.match(linea):
                continue
            texto = linea[k + len(" - SPEECH OUTPUT: '"):]
            # A text with line feeds goes on over the next lines, up to the quote before the voice.
            while not FIN_DICHO.match(texto) and i < len(lineas):
                texto += "\n" + lineas[i].lstrip(" ")
                i += 1
            m = FIN_DICHO.match(texto)
            res.append((self._seguido(segundo_del_dia(linea)), m.group(1) if m else texto))
        return res

    def pulsadas(self):
        """[(second of the day, key)] of every key press Orca saw."""
        res, momento = [], None
        for linea in self._lineas():
            m = re.match(r"\s+time=(\d+\.\d+)$", linea)
            if m:
                t = float(m.group(1))
                local = time.localtime(t)
                momento = self._seguido(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1))
            m = re.match(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*)' \(\d+\) vvvvv", linea)
            if m and momento is not None:
                res.append((momento, m.group(1)))
        return res

    def oidos(self):
        """[(start, seconds, text)] of what the voice said, one piece at a time."""
        res = []
        try:
            with open(self.registro_voz, errors="replace") as f:
                for linea in f:
                    partes = linea.rstrip("\n").split(" ", 2)
                    if len(partes) >= 2:
                        res.append((self._seguido(segundo_del_dia(partes[0])), float(partes[1]),
                                    partes[2] if len(partes) > 2 else ""))
        except OSError:
            pass
        return res

    def callar(self, maximo):
        """Waits until the voice has been silent for a moment, at most `maximo` seconds: a player
        who listens presses the next key then, and one in a hurry after `maximo`. Only the
        voice's log is read here, small and written line by line; Orca writes its own in blocks."""
        limite = time.monotonic() + maximo
        silencio = None
        while time.monotonic() < limite:
            t = self._seguido(ahora())
            if any(inicio <= t < inicio + d for inicio, d, _ in self.oidos()):
                silencio = None
            elif silencio is None:
                silencio = time.monotonic()
            elif time.monotonic() - silencio >= 0.4:
                return
            time.sleep(0.05)

    def informe(self):
        """What the test did and what Orca said and the voice spoke after it, in order."""
        sucesos = [(t, "tecla", que) for t, que in self.marcas]
        sucesos += [(t, "orca ve", k) for t, k in self.pulsadas()]
        sucesos += [(t, "orca dice", texto) for t, texto in self.dichos()]
        sucesos += [(t, f"voz {d:.2f} s", texto) for t, d, texto in self.oidos()]
        sucesos.sort(key=lambda s: s[0])
        base = self.marcas[0][0] if self.marcas else (sucesos[0][0] if sucesos else 0)
        lineas = []
        for t, tipo, texto in sucesos:
            h = int(t // 3600)
            m = int(t % 3600 // 60)
            lineas.append(f"{h:02d}:{m:02d}:{t % 60:06.3f} {t - base:+8.3f}  {tipo:<12} {texto!r}")
        return "\n".join(lineas)

    def guardar(self, carpeta):
        os.makedirs(carpeta, exist_ok=True)
        for origen, destino in ((self.registro, "orca-depuracion.log"), (self.registro_voz, "voz.log")):
            if os.path.exists(origen):
                shutil.copy(origen, os.path.join(carpeta, destino))
        with open(os.path.join(carpeta, "informe.txt"), "w") as f:
            f.write(self.informe() + "\n")


# The longest a player waits for the voice before the next key: a listening player presses it once
# the line of the last one has been said.
PASO = 4.5


def recorrido(e, lector):
    """What a blind player does, the same on every build: keys only, each once the voice is silent.

    Waits only on what the status bar and the windows show and on the voice, never on what Orca
    says, so that it measures any build alike."""
    partida_inicial(e)
    e.activar()
    lector.callar(15)
    lector.marcar("inicio")

    # A box opened from the board, and the way back.
    lector.tecla("F1")
    esperar_caja(e, "F1 shows the help box")
    time.sleep(3)
    lector.tecla("Return")
    esperar(lambda: e.mensaje() is None, PLAZO, 0.1, "Return closes the help box")
    lector.callar(10)

    # The solution of the first game's 5 discs at the starting pace, heard to the end.
    lector.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the solution")
    time.sleep(2)
    lector.tecla("Return")
    lector.marcar("solución")
    # 31 moves of 400 ms; only then is the bus asked, once the solution is over.
    time.sleep(31 * 0.4)
    esperar_estado(e, lambda p: movimientos(p) == 31, "the solution makes its 31 moves", 3 * PLAZO)
    lector.callar(8)
    lector.marcar("fin de la solución")

    # Another one, cancelled by a key.
    lector.tecla("F4")
    esperar_caja(e, "F4 shows the notice of the solution")
    time.sleep(2)
    lector.tecla("Return")
    lector.marcar("solución")
    time.sleep(5)
    lector.escribir("x")
    # The solution stops at its next pass of events: the moves stand still.
    visto = []

    def quieto():
        visto.append(movimientos(e.textos_estado()))
        return len(visto) >= 3 and visto[-1] == visto[-2] == visto[-3]
    esperar(quieto, PLAZO, 0.5, "a key stops the solution")
    lector.callar(10)

    # The settings: the disc field, stepped and typed, and the speed field, by keys.
    lector.tecla("F9")
    e.esperar_ventana(TITULO_CONFIG)
    e.esperar_activa(TITULO_CONFIG)
    lector.callar(10)
    for tecla in ("Up", "Up", "Down", "BackSpace"):
        lector.tecla(tecla)
        lector.callar(PASO)
    lector.escribir("3")
    lector.callar(PASO)
    lector.tecla("Tab")
    lector.callar(8)
    for tecla in ("Up", "Down"):
        lector.tecla(tecla)
        lector.callar(PASO)
    lector.tecla("Return")
    esperar_estado(e, lambda p: p[0] == "3 discos, mín. en 7 Movimientos" and movimientos(p) == 0,
                   "the accepted settings start a game of 3 discs")
    lector.callar(10)

    # A game of 3 discs by keys, with a refusal on the way, and the whole board at the end.
    for tecla in JUGADAS:
        lector.escribir(tecla)
        lector.callar(PASO)
    esperar_estado(e, lambda p: movimientos(p) == 7, "7 moves win the game")
    lector.escribir("0")
    lector.callar(12)
    lector.tecla("KP_1")
    lector.callar(PASO)

    # A new game while the line of a choice is still being said.
    lector.escribir("3")
    time.sleep(1.5)
    lector.tecla("F2")
    lector.callar(8)
    lector.marcar("fin")


# The 3-disc game: source and destination of each move, with a refusal (disc 3 onto disc 1) third.
JUGADAS = "13" "12" "13" "32" "13" "21" "23" "13"
# What Orca may say of its own in a line of ours, and what the line must be made of: words of
# letters and digits, commas and full stops; Orca reads any other sign aloud as a word.
SOLO_COMAS_Y_PUNTOS = re.compile(r"^[\w\s,.]+$")
ECO = re.compile(r"^\S+ $")  # Orca's echo of a key: its name and a space


class Oido:
    """What the walk-through left in Orca's log and the voice's, with the checks on it."""

    def __init__(self, lector):
        self.marcas = lector.marcas
        self.dichos = lector.dichos()
        self.pulsadas = lector.pulsadas()
        self.oidos = lector.oidos()

    def marca(self, que, desde=0):
        """Time of the first mark `que` at or after `desde`."""
        for t, m in self.marcas:
            if m == que and t >= desde:
                return t
        raise FalloPrueba(f"the walk-through did not do {que!r}")

    def siguiente_marca(self, t):
        later = [m for m, _ in self.marcas if m > t]
        return min(later) if later else float("inf")

    def dichos_tras(self, t, hasta=None):
        """What Orca said after t (up to the next thing the test did), without its key echoes."""
        fin = self.siguiente_marca(t) if hasta is None else hasta
        return [(u, texto) for u, texto in self.dichos if t <= u < fin and not ECO.match(texto)]

    def primero_tras(self, t, que):
        dichos = self.dichos_tras(t)
        comprobar(dichos, f"Orca said nothing after {que}")
        return dichos[0]

    def oido_entero(self, t, texto):
        """Whether the voice said the whole of `texto`, given by Orca at t, without being cut."""
        falta = re.sub(r"\s", "", texto)
        for i, (inicio, d, trozo) in enumerate(self.oidos):
            if inicio < t - 0.05 or not falta:
                continue
            limpio = re.sub(r"\s", "", trozo)
            if not limpio or not falta.startswith(limpio):
                continue
            siguiente = self.oidos[i + 1][0] if i + 1 < len(self.oidos) else float("inf")
            if siguiente < inicio + d - 0.1:
                return False
            falta = falta[len(limpio):]
        return not falta

    def linea(self, t, que, empieza=None, contiene=(), plazo=0.5):
        """The first line of ours after the key at t: within `plazo`, short, with no sign Orca
        reads aloud, and heard whole; returns its text."""
        u, texto = self.primero_tras(t, que)
        ver(que, f"{texto!r} {u - t:.2f} s after the key")
        comprobar(u - t <= plazo, f"{que}: said {u - t:.2f} s after the key: {texto!r}")
        comprobar(len(texto.split()) <= 12, f"{que}: more than 12 words: {texto!r}")
        comprobar(SOLO_COMAS_Y_PUNTOS.match(texto), f"{que}: a sign Orca reads aloud: {texto!r}")
        if empieza:
            comprobar(texto.startswith(empieza), f"{que}: {texto!r} does not begin {empieza!r}")
        for parte in contiene:
            comprobar(parte in texto, f"{que}: {texto!r} does not say {parte!r}")
        comprobar(self.oido_entero(u, texto), f"{que}: {texto!r} was not heard whole")
        return texto

    def comprobar_teclas(self):
        """Orca saw the press of every key that a shortcut takes. The other keys reach it through
        Qt's own bridge, which gives up on a press after 100 ms when the machine is busy: those
        are only shown."""
        for t, m in self.marcas:
            vistas = [k for u, k in self.pulsadas if t <= u < t + 2 and k == m]
            if m in ("F1", "F2", "F4", "F9"):
                comprobar(vistas, f"Orca saw no press of {m!r}")
            elif not vistas and m not in ("inicio", "solución", "fin de la solución", "fin", "KP_1"):
                ver("a press Orca did not see", m)

    def comprobar_caja_y_vuelta(self):
        t = self.marca("F1")
        u, texto = self.primero_tras(t, "F1")
        comprobar(u - t <= 1 and "Las Daziva za Zurov" in texto, f"the help box heard {u - t:.2f} s after F1: {texto!r}")
        ayuda = " ".join(x for _, x in self.dichos_tras(t))
        for parte in ("fila de arriba", "El 0 dice el tablero", "el teclado numérico es del lector"):
            comprobar(parte in ayuda, f"the help box does not say {parte!r}: {ayuda!r}")
        vuelta = self.dichos_tras(self.marca("Return", t))
        ver("back from the help box", [x for _, x in vuelta])
        comprobar([x for _, x in vuelta] == ["Las Daziva Za Zurov marco.", "5 discos. Arriba 1, vacía, vacía. lienzo."],
                  f"back from the box: {vuelta}")
        comprobar(all(self.oido_entero(u, x) for u, x in vuelta), "back from the box, not heard whole")

    def comprobar_config(self):
        t = self.marca("F9")
        u, texto = self.primero_tras(t, "F9")
        comprobar(u - t <= 1, f"the settings heard {u - t:.2f} s after F9: {texto!r}")
        dicho = [x for _, x in self.dichos_tras(t)]
        comprobar("Número de discos: 5 botón giratorio." in dicho, f"the disc field on opening: {dicho}")
        for tecla, valor in (("Up", "6"), ("Up", "7"), ("Down", "6"), ("3", "3")):
            t = self.marca(tecla, t + 0.01)
            self.linea(t, f"{tecla} in the disc field", empieza=valor, plazo=1.0)
        t = self.marca("Tab", t)
        dicho = [x for _, x in self.dichos_tras(t)]
        ver("the speed field", dicho)
        comprobar("Velocidad en auto: 600 botón giratorio." in dicho and not any("60 " in x for x in dicho),
                  f"the speed field is read: {dicho}")
        for tecla, valor in (("Up", "601"), ("Down", "600")):
            t = self.marca(tecla, t + 0.01)
            self.linea(t, f"{tecla} in the speed field", empieza=valor, plazo=1.0)

    def comprobar_partida(self):
        t = self.marca("Return", self.marca("Tab"))
        u, texto = self.primero_tras(t, "the accepted settings")
        comprobar(any(x == "Partida nueva de 3 discos en la Torre 1. lienzo." for _, x in self.dichos_tras(t)),
                  f"the new game of 3 discs on coming back: {self.dichos_tras(t)}")
        pila = {1: [3, 2, 1], 2: [], 3: []}
        desde = t
        for k in range(0, len(JUGADAS), 2):
            o, d = int(JUGADAS[k]), int(JUGADAS[k + 1])
            t = self.marca(JUGADAS[k], desde + 0.01)
            self.linea(t, f"choosing tower {o}", empieza=f"Elegida la Torre {o}, disco {pila[o][-1]}.")
            t = desde = self.marca(JUGADAS[k + 1], t + 0.01)
            if pila[d] and pila[d][-1] < pila[o][-1]:
                self.linea(t, "a refusal", empieza=f"No válido, el disco {pila[o][-1]} no cabe sobre el {pila[d][-1]}.")
                continue
            pila[d].append(pila[o].pop())
            arriba = ", ".join(str(pila[x][-1]) if pila[x] else "vacía" for x in (1, 2, 3))
            final = "Completado en 7 movimientos." if len(pila[3]) == 3 else f"Arriba {arriba}."
            self.linea(t, f"the move {o} to {d}", empieza=f"Disco {pila[d][-1]} a la Torre {d}.", contiene=(final,))
        t = self.marca("0", desde)
        u, texto = self.primero_tras(t, "0")
        comprobar(texto == "Torre 1 vacía. Torre 2 vacía. Torre 3, 3 discos, arriba el 1. Llevas 7 movimientos.",
                  f"0 says the board: {texto!r}")
        comprobar(self.oido_entero(u, texto), f"the board was not heard whole: {texto!r}")

    def comprobar_f2(self):
        """F2 cuts what is being said and its new game is heard; nothing of the old game after."""
        t = self.marca("F2")
        nuevo = self.linea(t, "F2", empieza="Partida nueva de 3 discos en la Torre 1.")
        despues = [(u, x) for u, x in self.dichos_tras(t) if x != nuevo]
        comprobar(not despues, f"said after the new game: {despues}")
        u = next(u for u, x in self.dichos_tras(t) if x == nuevo)
        resto = re.sub(r"\s", "", nuevo)
        fin = self.siguiente_marca(t)
        viejo = [x for v, d, x in self.oidos
                 if u < v < fin and not ECO.match(x) and re.sub(r"\s", "", x) not in resto]
        comprobar(not viejo, f"heard after the new game: {viejo}")

    def comprobar_solucion(self):
        t = self.marca("F4")
        u, texto = self.primero_tras(t, "F4")
        comprobar(u - t <= 1 and texto == "alerta Aviso:", f"the notice heard {u - t:.2f} s after F4: {texto!r}")
        t = self.marca("solución")
        fin = self.marca("fin de la solución")
        progreso = [(u, x) for u, x in self.dichos_tras(t, fin) if x.startswith("Movimiento ")]
        ver("progress of the solution", [(round(u - t, 1), x) for u, x in progreso])
        comprobar(len(progreso) >= 3, f"{len(progreso)} progress lines in a solution of 12 s")
        momentos = [t] + [u for u, _ in progreso]
        huecos = [b - a for a, b in zip(momentos, momentos[1:])]
        comprobar(max(huecos) <= 5.5, f"progress lines {huecos} s apart")
        for u, x in progreso:
            comprobar(SOLO_COMAS_Y_PUNTOS.match(x), f"a sign Orca reads aloud: {x!r}")
            comprobar(self.oido_entero(u, x), f"progress not heard whole: {x!r}")
        finales = [(u, x) for u, x in self.dichos_tras(t, fin) if "Completado en 31 movimientos." in x]
        comprobar(len(finales) == 1, f"the end said {len(finales)} times")
        comprobar(self.oido_entero(*finales[0]), f"the end not heard whole: {finales[0]}")
        t = self.marca("x")
        canceladas = [(u, x) for u, x in self.dichos_tras(t) if x.startswith("Solución cancelada tras ")]
        ver("the cancel", [x for _, x in canceladas])
        comprobar(len(canceladas) == 1, f"the cancel said {len(canceladas)} times")
        comprobar(self.oido_entero(*canceladas[0]), f"the cancel not heard whole: {canceladas[0]}")


def orca(e, registros=None, comprobar_dicho=True):
    lector = Orca(e)
    try:
        lector.arrancar()
        recorrido(e, lector)
        comprobar(lector.proceso.poll() is None, "Orca ended while the game was played")
        lector.terminar()
    finally:
        if registros:
            lector.guardar(registros)
        print(lector.informe())
    if comprobar_dicho:
        oido = Oido(lector)
        oido.comprobar_teclas()
        oido.comprobar_caja_y_vuelta()
        oido.comprobar_config()
        oido.comprobar_partida()
        oido.comprobar_f2()
        oido.comprobar_solucion()


class Lector(CasoEscritorio):
    def test_partida(self):
        partida(self.e)
        self.salir_con_f10()

    def test_orca(self):
        orca(self.e, os.environ.get("HANOI_E2E_REGISTROS"), not os.environ.get("HANOI_E2E_SIN_COMPROBAR"))
        self.salir_con_f10()
