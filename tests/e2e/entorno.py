# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of our own (Xvfb + openbox + D-Bus + AT-SPI, or weston, or a nested GNOME Shell) to
test the game from outside, as a player does, and to run the benchmarks on.

As a module: `Escritorio`, a desktop with the program inside, for the end-to-end cases.
As a command: desktops for another program, which gets the first one's environment and the
others' in files, and whatever it leaves behind ends with the desktops:

    /usr/bin/python3 tests/e2e/entorno.py [--sin-bus] [--tamano 1280x1024] \
        --escritorio x11|weston|gnome [--escritorio ...] -- ORDEN [ARGUMENTOS...]

ORDEN runs with the variables a game on the first desktop gets (DISPLAY, WAYLAND_DISPLAY,
QT_QPA_PLATFORM, XDG_RUNTIME_DIR...) and HANOI_ESCRITORIOS, a folder with one file per
desktop named as on the command line: the arguments for `env` that turn ORDEN's environment
into that desktop's ("-u NAME" lines first, then "NAME=value" lines; empty for the first).
The command ends with ORDEN's exit status. --sin-bus: no D-Bus session and no accessibility
bus (as a benchmark wants it); on GNOME the program then gets the shell's D-Bus session."""

import atexit
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITULO_JUEGO = "Las Daziva Za Zurov"
TITULO_APLICACION = "Las Daziva za Zurov"
FONDO_WAYLAND = (0x3A, 0x7D, 0x44)  # weston's desktop, in a colour the game does not use

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)

# libatspi settles on its bus when it starts and never reads it again: a test
# process can talk to only one desktop in its whole life.
_bus_atspi_del_proceso = None


def _ancestros(pid):
    """The pid and every process above it, up to init."""
    res = set()
    while pid > 1 and pid not in res:
        res.add(pid)
        try:
            with open(f"/proc/{pid}/stat") as f:
                pid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            break
    return res


def procesos_de_carpeta(carpeta, excepto=()):
    """Pids of this user's processes whose command line or environment names `carpeta`.

    Everything a desktop of ours starts gets its runtime, config and cache folders inside
    `carpeta`, and so does everything those start: also the daemons that leave their process
    group (speech-dispatcher, the services a D-Bus daemon activates, a compositor's
    Xwayland). This process and those above it never count."""
    dentro = os.fsencode(carpeta) + b"/"
    sola = os.fsencode(carpeta) + b"\0"
    fuera = set(excepto) | _ancestros(os.getpid())
    uid = os.getuid()
    res = []
    for entrada in os.scandir("/proc"):
        if not entrada.name.isdigit() or int(entrada.name) in fuera:
            continue
        try:
            if entrada.stat().st_uid != uid:
                continue
            for parte in ("cmdline", "environ"):
                with open(os.path.join(entrada.path, parte), "rb") as f:
                    datos = f.read()
                if dentro in datos or sola in datos:
                    res.append(int(entrada.name))
                    break
        except OSError:  # gone meanwhile
            continue
    return res


def acabar_con_carpeta(carpeta, excepto=()):
    """Kills every process that `procesos_de_carpeta` finds, until none is left: a parent
    killed may have started another child in the meantime. Answers the pids still there."""
    for _ in range(50):
        quedan = procesos_de_carpeta(carpeta, excepto)
        if not quedan:
            return []
        for pid in quedan:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        time.sleep(0.05)
    return procesos_de_carpeta(carpeta, excepto)


def quitar_cerrojos_x(pids):
    """Removes the lock file and the socket of every X display whose server was one of `pids` and
    is gone. A server that ends without its own clean-up leaves them behind (GNOME Shell's
    XWayland displays, when the shell is stopped; an Xvfb killed with SIGKILL), and nobody else
    on the machine can then take that display number."""
    pids = set(pids)
    for _ in range(20):
        vivos = False
        for nombre in os.listdir("/tmp"):
            m = re.fullmatch(r"\.X(\d+)-lock", nombre)
            if not m:
                continue
            cerrojo = os.path.join("/tmp", nombre)
            try:
                with open(cerrojo) as f:
                    pid = int(f.read().strip())
            except (OSError, ValueError):
                continue
            if pid not in pids:
                continue
            try:
                with open(f"/proc/{pid}/stat") as f:
                    estado = f.read().rpartition(")")[2].split()[0]
            except (OSError, IndexError):
                estado = None  # gone
            if estado not in (None, "Z"):  # a zombie serves no display any more
                vivos = True  # still dying
                continue
            for ruta in (cerrojo, f"/tmp/.X11-unix/X{m.group(1)}"):
                try:
                    os.unlink(ruta)
                except OSError:
                    pass
        if not vivos:
            return
        time.sleep(0.05)


def _guardian():
    """Lives apart from the test, in a session of its own, and acts only if the test dies
    without saying "fin" (SIGKILL, which is what ctest sends when a test's time is up): then it
    kills whatever it was told about and whatever names the test's folder, and removes it."""
    grupos, pids, directorio = [], [], None
    for linea in sys.stdin:
        orden, _, valor = linea.strip().partition(" ")
        if orden == "fin":
            return
        if orden == "grupo":
            grupos.append(int(valor))
        elif orden == "pid":
            pids.append(int(valor))
        elif orden == "dir":
            directorio = valor
    for g in reversed(grupos):
        try:
            os.killpg(g, signal.SIGKILL)
        except OSError:
            pass
    for p in pids:
        try:
            os.kill(p, signal.SIGKILL)
        except OSError:
            pass
    if directorio:
        acabar_con_carpeta(directorio)
        shutil.rmtree(directorio, ignore_errors=True)
    quitar_cerrojos_x(grupos + pids)


# A bus of the GNOME desktop's own, on a socket of its own, that lets everyone do everything.
_CONFIG_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{tipo}</type>
  <listen>unix:path={enchufe}</listen>
  <auth>EXTERNAL</auth>
  {servicios}
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""


class FalloPrueba(AssertionError):
    """What the test saw is not what it expected; the message says what."""


def muere_con_esta_prueba(grupo_propio=False):
    """A `preexec_fn` for a child that must not outlive this process, even when it is killed
    with SIGKILL; with `grupo_propio`, in a process group of its own as well, to kill it with
    all its children."""
    padre = os.getpid()

    def atar():
        if grupo_propio:
            os.setsid()
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != padre:  # the test died before the line above
            os._exit(1)
    return atar


def _locale_espanol():
    try:
        salida = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    except OSError:
        salida = ""
    disponibles = {l.strip().lower().replace("-", "") for l in salida.split()}
    if "es_es.utf8" in disponibles:
        return "es_ES.UTF-8"
    return "C.UTF-8"


def _sin_amp(texto):
    return texto.replace("&", "") if texto else texto


# Deadline of every wait: a wait ends as soon as its condition holds, so only a
# failure uses it up. Long, because on a loaded machine the program may take
# seconds over what is immediate on an idle one.
PLAZO = 30.0


def esperar(condicion, segundos=PLAZO, paso=0.1, que=None):
    """Repeats `condicion()` until it gives something true, and returns that.

    Reading errors (AT-SPI objects that no longer exist, windows caught
    half closed) count as "not yet"; when the time runs out it raises
    FalloPrueba with the last error seen."""
    limite = time.monotonic() + segundos
    ultimo_error = None
    while True:
        try:
            valor = condicion()
            if valor:
                return valor
        except FalloPrueba:
            raise
        except Exception as e:  # noqa: BLE001 - any reading failure is tried again
            ultimo_error = e
        if time.monotonic() >= limite:
            descripcion = que or getattr(condicion, "__name__", "condición")
            extra = f" (último error: {ultimo_error!r})" if ultimo_error else ""
            raise FalloPrueba(f"no se cumplió en {segundos:g} s: {descripcion}{extra}")
        time.sleep(paso)


class Escritorio:
    """A virtual desktop with the program inside.

    with Escritorio(ruta) as e:
        e.esperar_ventana()
        e.tecla("F2")
        print(e.textos_estado())
    """

    def __init__(self, programa=None, argumentos=(), ancho=1280, alto=1024, espera_arranque=PLAZO,
                 wayland=False, entorno_programa=None, gestor_ventanas=True, gnome=False, bus=True):
        # wayland: instead of openbox, a weston nested in the Xvfb (its X11 output gives it the
        # keyboard and mouse), and the program as a Wayland client; weston's background is
        # FONDO_WAYLAND. entorno_programa: variables for the program; None takes one away.
        # gnome: instead of openbox, a GNOME Shell nested in the Xvfb with its own XWayland, and
        # the program started as a GNOME session starts it, choosing no platform for it (see
        # _arrancar_gnome). programa None: the desktop alone (see arrancar_escritorio). bus: a
        # D-Bus session with the accessibility bus on it.
        self.wayland = wayland
        self.bus = bus
        self.gnome = gnome
        self.gnome_env = None  # the shell's own environment (its D-Bus session, its XWayland)
        self.display_xwayland = None
        self._conexiones_gnome = {}
        self.entorno_programa = dict(entorno_programa or {})
        self.ancho, self.alto = ancho, alto
        self.ruta_programa = os.path.abspath(programa) if programa else None
        # Without a window manager nobody hands out the keyboard focus or frames a window.
        self.gestor_ventanas = gestor_ventanas
        self.argumentos = list(argumentos)
        self.geometria = f"{ancho}x{alto}x24"
        self.espera_arranque = espera_arranque
        self.display = None
        self.idioma = None
        self.env = None
        self.tiempos = {}
        self.programa = None
        self._procesos = []  # (name, Popen) in start order
        self._pid_bus_sesion = None
        self._grupos_sueltos = []
        self._guardian = None
        self._pid_guardian = None
        self._dir = None
        self._atspi = None
        self._t0 = None
        self.wayland_display = None

    # ---------------------------------------------------------------- start-up

    def __enter__(self):
        try:
            self.arrancar()
        except BaseException:
            self.cerrar(mostrar_registros=True)
            raise
        return self

    def __exit__(self, tipo, valor, traza):
        self.cerrar(mostrar_registros=tipo is not None)
        return False

    def _lanzar(self, nombre, orden, **extra):
        registro = open(os.path.join(self._dir, f"{nombre}.log"), "wb")
        proceso = subprocess.Popen(
            orden,
            env=extra.pop("env", self.env),
            stdin=subprocess.DEVNULL,
            stdout=registro,
            stderr=subprocess.STDOUT,
            preexec_fn=muere_con_esta_prueba(grupo_propio=True),
            **extra,
        )
        registro.close()
        self._procesos.append((nombre, proceso))
        self._anotar("grupo", proceso.pid)
        return proceso

    def _anotar(self, orden, valor=""):
        try:
            self._guardian.stdin.write(f"{orden} {valor}\n")
            self._guardian.stdin.flush()
        except (OSError, AttributeError, ValueError):
            pass

    def _comprobar_vivo(self, nombre, proceso):
        if proceso.poll() is not None:
            raise FalloPrueba(f"{nombre} terminó al arrancar (código {proceso.returncode}):\n"
                              + self._cola_registro(nombre))

    def arrancar(self):
        """The desktop, then the program on it, once it is on the accessibility bus."""
        if not os.access(self.ruta_programa, os.X_OK):
            raise FalloPrueba(f"no encuentro el programa ejecutable {self.ruta_programa}")
        direccion = self.arrancar_escritorio()
        self.programa = self._lanzar("programa", [self.ruta_programa] + self.argumentos,
                                     env=self.entorno_del_programa())
        self._iniciar_atspi(direccion)
        esperar(lambda: self._comprobar_vivo("programa", self.programa) or self.aplicacion(),
                self.espera_arranque, 0.1, "el programa aparece en AT-SPI")
        self.tiempos["programa"] = time.monotonic() - self._t0

    def arrancar_escritorio(self):
        """Xvfb and, on it, openbox, weston or GNOME Shell (or nothing, without a window
        manager); then, unless bus is off, a D-Bus session and the accessibility bus, whose
        address it returns. Everything started has its folders in a temporary one, and a
        guardian clears them all up should this process die unannounced."""
        t0 = self._t0 = time.monotonic()
        self._dir = tempfile.mkdtemp(prefix="hanoi-e2e-")
        os.chmod(self._dir, 0o700)
        lanzador = subprocess.Popen([sys.executable, "-B", os.path.abspath(__file__), "--guardian"],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                    start_new_session=True)
        self._guardian = lanzador
        self._pid_guardian = int(lanzador.stdout.readline() or 0)
        lanzador.stdout.close()
        lanzador.wait()
        self._anotar("dir", self._dir)
        atexit.register(self.cerrar)
        # SIGTERM (kill's default) must go through the clean-up just as a failure does; SIGKILL
        # (what ctest sends at a test's time limit) is the guardian's.
        if signal.getsignal(signal.SIGTERM) in (signal.SIG_DFL, None):
            signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                             "DBUS_SESSION_BUS_PID", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER",
                             "QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "LANGUAGE")}
        for sub in ("runtime", "config", "cache", "data"):
            os.makedirs(os.path.join(self._dir, sub), mode=0o700)
        idioma = self.idioma = _locale_espanol()
        base.update({
            "XDG_RUNTIME_DIR": os.path.join(self._dir, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(self._dir, "config"),
            "XDG_CACHE_HOME": os.path.join(self._dir, "cache"),
            "XDG_DATA_HOME": os.path.join(self._dir, "data"),
            "LANG": idioma,
            "LC_ALL": idioma,
        })
        self.env = base

        # Xvfb picks a free display itself and tells us through the pipe.
        lectura, escritura = os.pipe()
        xvfb = self._lanzar("Xvfb", ["Xvfb", "-displayfd", str(escritura), "-screen", "0",
                                     self.geometria, "-nolisten", "tcp", "-noreset"],
                            pass_fds=(escritura,))
        os.close(escritura)
        numero = b""
        limite = time.monotonic() + PLAZO
        while not numero.endswith(b"\n"):
            if time.monotonic() > limite:
                os.close(lectura)
                raise FalloPrueba(f"Xvfb no dijo su display en {PLAZO:g} s:\n" + self._cola_registro("Xvfb"))
            trozo = os.read(lectura, 16)
            if not trozo:
                os.close(lectura)
                self._comprobar_vivo("Xvfb", xvfb)
                raise FalloPrueba("Xvfb cerró la tubería sin dar display")
            numero += trozo
        os.close(lectura)
        self.display = ":" + numero.decode().strip()
        self.env["DISPLAY"] = self.display
        self.tiempos["xvfb"] = time.monotonic() - t0

        if self.gnome:
            self._arrancar_gnome()
        elif self.wayland:
            self._arrancar_weston()
        elif self.gestor_ventanas:
            openbox = self._lanzar("openbox", ["openbox", "--sm-disable"])
            esperar(lambda: self._comprobar_vivo("openbox", openbox) or
                    "window id" in self._xprop_raiz("_NET_SUPPORTING_WM_CHECK"),
                    PLAZO, 0.05, "openbox gestiona el display")
        self.tiempos["openbox"] = time.monotonic() - t0
        if not self.bus:
            return None

        # --exit-with-x11: if all else fails, the bus dies with the Xvfb.
        # Its watcher stays in dbus-launch's group: that group is killed on closing too.
        lanzador_bus = subprocess.Popen(["dbus-launch", "--sh-syntax", "--exit-with-x11"], env=self.env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, start_new_session=True)
        self._grupos_sueltos.append(lanzador_bus.pid)
        self._anotar("grupo", lanzador_bus.pid)
        try:
            salida, errores = lanzador_bus.communicate(timeout=PLAZO)
        except subprocess.TimeoutExpired:
            raise FalloPrueba(f"dbus-launch no respondió en {PLAZO:g} s") from None
        if lanzador_bus.returncode != 0:
            raise FalloPrueba(f"dbus-launch falló: {errores.strip()}")
        for nombre, valor in re.findall(r"^(\w+)='?([^';\n]*)'?;", salida, re.M):
            if nombre in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
                self.env[nombre] = valor
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            raise FalloPrueba(f"dbus-launch no dio dirección: {salida!r}")
        self._pid_bus_sesion = int(self.env.get("DBUS_SESSION_BUS_PID", "0")) or None
        if self._pid_bus_sesion:
            self._anotar("pid", self._pid_bus_sesion)
        self.tiempos["dbus"] = time.monotonic() - t0

        lanzador = self._lanzar("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        direccion = esperar(lambda: self._comprobar_vivo("at-spi", lanzador) or
                            self._bus_atspi(), PLAZO, 0.05, "el bus de accesibilidad está listo")
        # Qt 6.4 misses its own "accessibility is on" signal if it finds the
        # bus on the root window (it reads it before it listens to itself),
        # and then never registers; through the D-Bus session the signal arrives.
        self._x("xprop", "-root", "-remove", "AT_SPI_BUS")
        self.tiempos["at-spi"] = time.monotonic() - t0
        return direccion

    def entorno_del_programa(self):
        """The environment a program started on this desktop gets: its platform, its displays,
        and the test's variables for it (entorno_programa)."""
        env_programa = dict(self.env, QT_QPA_PLATFORM="xcb")
        if self.bus:
            env_programa["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.wayland:
            env_programa.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.wayland_display)
        if self.gnome:
            env_programa = self._entorno_programa_gnome(env_programa)
        if (self.wayland or self.gnome) and env_programa.get("ASAN_OPTIONS"):
            # The graphics driver is unloaded before the leak report: with the whole stack
            # it shows which library the memory allocated at start-up came from.
            env_programa["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        env_programa.update(self.entorno_programa)
        # A variable given as None is taken away from the program.
        return {k: v for k, v in env_programa.items() if v is not None}

    def _arrancar_weston(self):
        """weston with its X11 output full screen in the Xvfb, drawing with pixman, with no
        panel and no screen lock; ready once its background shows."""
        self.wayland_display = f"hanoi-{os.getpid()}"
        config = os.path.join(self._dir, "weston.ini")
        with open(config, "w") as f:
            # Without weston's on-screen keyboard, which would come up with every text field.
            f.write("[core]\nidle-time=0\n\n[input-method]\npath=\n\n"
                    "[shell]\nlocking=false\npanel-position=none\n"
                    "background-color=0xff%02x%02x%02x\n" % FONDO_WAYLAND)
        weston = self._lanzar("weston", [
            "weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={self.wayland_display}",
            f"--config={config}", f"--width={self.ancho}", f"--height={self.alto}"])
        enchufe = os.path.join(self.env["XDG_RUNTIME_DIR"], self.wayland_display)
        # Weston may take the X pointer's place as its own when it starts: not the middle of
        # the screen, where the background is looked at.
        self._x("xdotool", "mousemove", str(self.ancho - 1), str(self.alto - 1))

        def fondo_pintado():
            self._comprobar_vivo("weston", weston)
            if not os.path.exists(enchufe):
                return False
            r = self._x("convert", f"x:root[1x1+{self.ancho // 2}+{self.alto // 2}]", "-format",
                        "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:")
            return r.returncode == 0 and tuple(map(int, r.stdout.split(","))) == FONDO_WAYLAND
        esperar(fondo_pintado, PLAZO, 0.1, "weston está listo y pinta su fondo")
        # The pointer weston draws starts in the top-left corner or where the X pointer was, and
        # then follows the X pointer by how far it moves, the first motion at times only saying
        # where from (weston 10's X11 output): from one corner to the other it lands in the
        # bottom-right corner whatever came before, where its arrow covers nothing. With no
        # window manager the keyboard focus follows it, and it stays inside weston's output.
        self._x("xdotool", "mousemove", "0", "0")
        self._x("xdotool", "mousemove", str(self.ancho - 1), str(self.alto - 1))

    # ---------------------------------------------------------------- GNOME Shell

    def _arrancar_gnome(self):
        """GNOME Shell nested in the Xvfb, as a Wayland session with its own XWayland: a system
        bus and a D-Bus session of its own (its services come and go with them, in their process
        groups), its own runtime folder, and the desktop entry installed where the shell looks
        for applications. Ready once the shell is on its bus and has left the overview it starts
        in; then self.display_xwayland and self.gnome_env are set."""
        raiz = os.path.join(self._dir, "gnome")
        runtime = os.path.join(raiz, "runtime")
        for sub in ("runtime", "casa", "config", "datos/applications", "bin"):
            os.makedirs(os.path.join(raiz, sub), mode=0o700)
        # The desktop entry and its icons where the package installs them, and its program on
        # the PATH: GLib ignores an entry whose program it cannot find.
        activos = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
        shutil.copy(os.path.join(activos, "org.dazivazurov.Hanoi.desktop"),
                    os.path.join(raiz, "datos", "applications"))
        for icono in os.listdir(os.path.join(activos, "imagenes")):
            m = re.fullmatch(r"icono-(\d+)\.png", icono)
            if m:
                destino = os.path.join(raiz, "datos", "icons", "hicolor", f"{m[1]}x{m[1]}", "apps")
                os.makedirs(destino, exist_ok=True)
                shutil.copy(os.path.join(activos, "imagenes", icono),
                            os.path.join(destino, "org.dazivazurov.Hanoi.png"))
        if self.ruta_programa:
            os.symlink(self.ruta_programa, os.path.join(raiz, "bin", "hanoi"))
        # No notice that the screen cannot be locked (it is shown once per user).
        os.makedirs(os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell"), exist_ok=True)
        open(os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "lock-warning-shown"), "w").close()
        # Animations off: every window takes its final place at once.
        os.makedirs(os.path.join(raiz, "config", "glib-2.0", "settings"))
        with open(os.path.join(raiz, "config", "glib-2.0", "settings", "keyfile"), "w") as f:
            f.write("[org/gnome/desktop/interface]\nenable-animations=false\n")

        self.wayland_display = f"hanoi-gnome-{os.getpid()}"
        sistema = os.path.join(raiz, "sistema.sock")
        sesion = os.path.join(raiz, "sesion.sock")
        env = {k: v for k, v in self.env.items() if not k.startswith("DBUS_")}
        env.update({
            "HOME": os.path.join(raiz, "casa"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(raiz, "config"),
            "XDG_DATA_DIRS": os.path.join(raiz, "datos") + ":/usr/local/share:/usr/share",
            "PATH": os.path.join(raiz, "bin") + ":" + env.get("PATH", "/usr/bin:/bin"),
            "GSETTINGS_BACKEND": "keyfile",
            "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={sistema}",
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={sesion}",
            "MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{self.ancho}x{self.alto}",
            "XDG_SESSION_TYPE": "wayland",
            "XDG_CURRENT_DESKTOP": "GNOME",
        })
        for nombre, tipo, enchufe in (("bus-sistema", "system", sistema),
                                      ("bus-gnome", "session", sesion)):
            config = os.path.join(raiz, f"{nombre}.conf")
            with open(config, "w") as f:
                f.write(_CONFIG_BUS.format(tipo=tipo, enchufe=enchufe,
                                           servicios="<standard_session_servicedirs/>"
                                           if tipo == "session" else ""))
            # Without DISPLAY: the accessibility bus that the shell's session starts would
            # otherwise publish itself on the Xvfb, in place of the test's own.
            bus = self._lanzar(nombre, ["dbus-daemon", "--nofork", f"--config-file={config}"],
                               env={k: v for k, v in env.items() if k != "DISPLAY"})
            esperar(lambda: self._comprobar_vivo(nombre, bus) or os.path.exists(enchufe),
                    PLAZO, 0.05, f"el bus {nombre} escucha")

        # Its keyboard and mouse come from the Xvfb: the pointer inside its output from the
        # start, away from the corner that opens the overview.
        self._x("xdotool", "mousemove", str(self.ancho - 40), str(self.alto - 40))
        shell = self._lanzar("gnome-shell", ["gnome-shell", "--nested", "--wayland",
                                             f"--wayland-display={self.wayland_display}"], env=env)

        def xwayland():
            self._comprobar_vivo("gnome-shell", shell)
            m = re.search(r"Using public X11 display (:\d+)", self._cola_registro("gnome-shell", 400))
            autoridad = [n for n in os.listdir(runtime) if n.startswith(".mutter-Xwaylandauth.")]
            return (m.group(1), os.path.join(runtime, autoridad[0])) if m and autoridad else None
        self.display_xwayland, autoridad = esperar(xwayland, PLAZO, 0.1,
                                                   "GNOME Shell dice su display de XWayland")
        env.update(DISPLAY=self.display_xwayland, XAUTHORITY=autoridad,
                   WAYLAND_DISPLAY=self.wayland_display)
        self.gnome_env = env

        from gi.repository import GLib

        def resumen():
            self._comprobar_vivo("gnome-shell", shell)
            return self.shell_dbus("org.gnome.Shell", "/org/gnome/Shell",
                                   "org.freedesktop.DBus.Properties", "Get", "(ss)",
                                   ("org.gnome.Shell", "OverviewActive"))[0]
        # The shell opens its overview once its start-up is over; an earlier order to close it
        # would come before that.
        esperar(resumen, PLAZO, 0.1, "GNOME Shell termina de arrancar en su resumen")
        visto_cerrado = []

        def cerrado_y_quieto():
            if resumen():
                visto_cerrado.clear()
                self.shell_dbus("org.gnome.Shell", "/org/gnome/Shell",
                                "org.freedesktop.DBus.Properties", "Set", "(ssv)",
                                ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", False)))
                return False
            visto_cerrado.append(True)
            return len(visto_cerrado) >= 5
        esperar(cerrado_y_quieto, PLAZO, 0.1, "GNOME Shell deja su resumen cerrado")

    def _entorno_programa_gnome(self, env_programa):
        """The program as GNOME starts it: no platform chosen, the shell's Wayland display and
        its XWayland. Its D-Bus session stays the test's, where the accessibility bus is; with
        no bus of the test's, it is the shell's."""
        env = dict(env_programa)
        env.pop("QT_QPA_PLATFORM", None)
        # GNOME's platform theme brings GTK into the program, and GTK would register a second,
        # empty application of the same process on the accessibility bus, over which libatspi
        # in the test process hangs: the program keeps GTK's bridge off, and the GNOME cases
        # see that it does.
        for clave in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                      "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "PATH"):
            env[clave] = self.gnome_env[clave]
        if not self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.gnome_env["DBUS_SESSION_BUS_ADDRESS"]
        return env

    def shell_dbus(self, destino, objeto, interfaz, metodo, firma=None, argumentos=None,
                   como=None):
        """Calls a method on the shell's D-Bus session and returns its answer unpacked. With
        `como`, the call is made from a connection that owns that well-known name first (the
        shell answers some questions only to the portals it trusts)."""
        from gi.repository import Gio, GLib
        conexion = self._conexiones_gnome.get(como)
        if conexion is None:
            conexion = Gio.DBusConnection.new_for_address_sync(
                self.gnome_env["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            if como:
                conexion.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "RequestName",
                                   GLib.Variant("(su)", (como, 4)), None,
                                   Gio.DBusCallFlags.NONE, int(PLAZO * 1000), None)
            self._conexiones_gnome[como] = conexion
        parametros = GLib.Variant(firma, argumentos) if firma else None
        respuesta = conexion.call_sync(destino, objeto, interfaz, metodo, parametros, None,
                                       Gio.DBusCallFlags.NONE, int(PLAZO * 1000), None)
        return respuesta.unpack() if respuesta is not None else None

    def x_xwayland(self, *orden):
        """An X client on the shell's XWayland, where the program's windows are when it runs
        through X11."""
        try:
            return subprocess.run(list(orden), env=self.gnome_env, capture_output=True, text=True,
                                  timeout=PLAZO)
        except subprocess.TimeoutExpired:
            raise FalloPrueba(f"{' '.join(orden)} no terminó en {PLAZO} s") from None

    def _xprop_raiz(self, propiedad):
        r = subprocess.run(["xprop", "-root", propiedad], env=self.env,
                           capture_output=True, text=True, timeout=PLAZO)
        return r.stdout

    def _bus_atspi(self):
        m = re.search(r'= "(.*)"', self._xprop_raiz("AT_SPI_BUS"))
        return m.group(1) if m else None

    def _iniciar_atspi(self, direccion):
        global _bus_atspi_del_proceso
        if _bus_atspi_del_proceso not in (None, direccion):
            raise FalloPrueba("un proceso de prueba sólo puede usar un Escritorio en su vida")
        if _bus_atspi_del_proceso is None:
            # Only this process and only for libatspi: so it looks for the bus neither
            # on the DISPLAY nor in the D-Bus session of whoever started the test.
            os.environ["AT_SPI_BUS_ADDRESS"] = direccion
            _bus_atspi_del_proceso = direccion
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        Atspi.init()
        # During a solution the program answers only in its event passes, which a
        # loaded machine spaces out: a single call may have to wait for one.
        Atspi.set_timeout(10000, int(PLAZO * 1000))
        self._atspi = Atspi

    # ---------------------------------------------------------------- shutdown

    def cerrar(self, mostrar_registros=False):
        if self._dir is None:
            return
        if mostrar_registros:
            if self.display and any(n == "Xvfb" and p.poll() is None for n, p in self._procesos):
                ruta = os.path.join(tempfile.gettempdir(), f"hanoi-e2e-fallo-{os.getpid()}.png")
                try:
                    self.captura(ruta)
                    print(f"captura de la pantalla al fallar: {ruta}", file=sys.stderr)
                except Exception:  # noqa: BLE001 - an aid; it must not hide the failure
                    pass
            # Of the desktop, only the logs of what went down; of the program, always.
            for nombre, proceso in self._procesos:
                if nombre != "programa" and proceso.poll() is None:
                    continue
                cola = self._cola_registro(nombre)
                if cola.strip():
                    print(f"--- registro de {nombre} ---\n{cola}", file=sys.stderr)
        lanzados = [proceso.pid for _, proceso in self._procesos]
        # In reverse order: the program before its desktop.
        for nombre, proceso in reversed(self._procesos):
            self._matar_grupo(proceso)
        for grupo in self._grupos_sueltos:
            try:
                os.killpg(grupo, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._grupos_sueltos = []
        if self._pid_bus_sesion:
            try:
                os.kill(self._pid_bus_sesion, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self._pid_bus_sesion = None
        self._procesos = []
        self._conexiones_gnome = {}
        # And what left its group on the way: speech-dispatcher, the services of the buses.
        quedan = acabar_con_carpeta(self._dir, (self._pid_guardian,))
        if quedan:
            print(f"no pude acabar con los procesos {quedan} del escritorio", file=sys.stderr)
        quitar_cerrojos_x(lanzados)
        if os.environ.get("HANOI_E2E_CONSERVAR"):
            print(f"registros en {self._dir}", file=sys.stderr)
        else:
            shutil.rmtree(self._dir, ignore_errors=True)
        self._dir = None
        if self._guardian is not None:
            self._anotar("fin")
            try:
                self._guardian.stdin.close()
            except OSError:
                pass
            self._guardian = None

    @staticmethod
    def _matar_grupo(proceso):
        for senal, espera in ((signal.SIGTERM, 2.0), (signal.SIGKILL, 5.0)):
            try:
                os.killpg(proceso.pid, senal)
            except ProcessLookupError:
                pass
            try:
                proceso.wait(espera)
                # The group leader is dead, but its children may not be.
                os.killpg(proceso.pid, signal.SIGKILL)
            except ProcessLookupError:
                return
            except subprocess.TimeoutExpired:
                continue
            return

    def _cola_registro(self, nombre, lineas=30):
        try:
            with open(os.path.join(self._dir, f"{nombre}.log"), errors="replace") as f:
                return "".join(f.readlines()[-lineas:])
        except (OSError, TypeError):
            return ""

    # ---------------------------------------------------------------- program

    def programa_vivo(self):
        return self.programa is not None and self.programa.poll() is None

    def esperar_fin(self, segundos=10.0):
        """The program's exit code, or None if it is still alive after the deadline."""
        try:
            return self.programa.wait(segundos)
        except subprocess.TimeoutExpired:
            return None

    def registro_programa(self):
        return self._cola_registro("programa", 200)

    # ---------------------------------------------------------------- X

    def _x(self, *orden, timeout=PLAZO):
        try:
            return subprocess.run(list(orden), env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            raise FalloPrueba(f"{' '.join(orden)} no terminó en {timeout} s") from None

    def ventanas_x(self):
        """[(id, title)] of the program's visible windows, according to X."""
        r = self._x("xdotool", "search", "--onlyvisible", "--pid", str(self.programa.pid))
        res = []
        for wid in r.stdout.split():
            nombre = self._x("xdotool", "getwindowname", wid).stdout.rstrip("\n")
            res.append((wid, nombre))
        return res

    def ventana_x(self, titulo=TITULO_JUEGO):
        # xdotool compares names ignoring case, and the help box is called
        # almost the same as the game: the exact title is checked here.
        for wid, nombre in self.ventanas_x():
            if nombre == titulo:
                return wid
        return None

    def esperar_ventana(self, titulo=TITULO_JUEGO, segundos=PLAZO):
        if self.wayland or self.gnome:
            # X does not see Wayland windows: AT-SPI is asked for them.
            return esperar(lambda: (titulo, "frame") in self.ventanas(), segundos, 0.1,
                           f"ventana «{titulo}» visible")
        return esperar(lambda: self.ventana_x(titulo), segundos, 0.1, f"ventana «{titulo}» visible")

    def activar(self, titulo=TITULO_JUEGO):
        wid = self.esperar_ventana(titulo)
        self._x("xdotool", "windowactivate", "--sync", wid)
        return wid

    def activa(self):
        """Id of the window the window manager has made active, or None."""
        r = self._x("xdotool", "getactivewindow")
        return r.stdout.strip() if r.returncode == 0 and r.stdout.strip() else None

    def esperar_activa(self, titulo, segundos=PLAZO):
        """Waits until the window manager has given the focus to the program's window with that title.

        A window is in AT-SPI as soon as the program shows it, before the
        window manager raises and focuses it; until then keys go to the window
        that had the focus."""
        if self.wayland or self.gnome:
            return None  # the compositor gives the keyboard to the window it opens
        def enfocada():
            wid = self.ventana_x(titulo)
            return wid if wid is not None and wid == self.activa() else None
        return esperar(enfocada, segundos, 0.05, f"ventana «{titulo}» activa")

    def _activa_es_nuestra(self):
        r = self._x("xdotool", "getactivewindow", "getwindowpid")
        return r.returncode == 0 and r.stdout.strip() == str(self.programa.pid)

    def _dar_foco(self, ventana):
        if self.wayland or self.gnome:
            return  # the compositor gives the keyboard to the window it opens
        if ventana is not None:
            self.activar(ventana)
        elif not self._activa_es_nuestra():
            self.activar(TITULO_JUEGO)

    def tecla(self, *teclas, ventana=None):
        """Presses the keys (xdotool's names: "F2", "Return", "ctrl+q").

        Without `ventana` they go to the program's window that has the focus
        (so an open message box takes the key), and if the focus is not the
        program's, the game window is activated first."""
        self._dar_foco(ventana)
        r = self._x("xdotool", "key", "--clearmodifiers", "--delay", "30", *teclas)
        if r.returncode != 0:
            raise FalloPrueba(f"xdotool key {teclas}: {r.stderr.strip()}")

    def escribir(self, texto, ventana=None):
        self._dar_foco(ventana)
        r = self._x("xdotool", "type", "--clearmodifiers", "--delay", "30", texto)
        if r.returncode != 0:
            raise FalloPrueba(f"xdotool type {texto!r}: {r.stderr.strip()}")

    def clic(self, x, y, boton=1, veces=1):
        # `mousemove --sync` waits for a motion that never comes when the
        # pointer is already there: then only click. The clicks of a double
        # click come from one xdotool, so that a loaded machine cannot spread
        # them beyond the double-click time.
        donde = self._x("xdotool", "getmouselocation", "--shell").stdout
        actual = dict(linea.split("=", 1) for linea in donde.split() if "=" in linea)
        clics = ["click", "--repeat", str(veces), "--delay", "60", str(boton)]
        if actual.get("X") == str(int(x)) and actual.get("Y") == str(int(y)):
            r = self._x("xdotool", *clics)
        else:
            r = self._x("xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), *clics)
        if r.returncode != 0:
            raise FalloPrueba(f"xdotool clic en {x},{y}: {r.stderr.strip()}")

    def centro(self, accesible):
        x, y, an, al = self.extension(accesible)
        if an <= 0 or al <= 0:
            raise FalloPrueba(f"«{accesible.get_name()}» no ocupa sitio en pantalla")
        return x + an // 2, y + al // 2

    def clic_en(self, accesible, boton=1):
        x, y = self.centro(accesible)
        self.clic(x, y, boton)

    def captura(self, ruta):
        r = self._x("import", "-window", "root", ruta)
        if r.returncode != 0:
            raise FalloPrueba(f"import falló: {r.stderr.strip()}")
        return ruta

    def maximizada(self, titulo=TITULO_JUEGO):
        wid = self.ventana_x(titulo)
        if wid is None:
            return False
        estado = self._x("xprop", "-id", wid, "_NET_WM_STATE").stdout
        return "_NET_WM_STATE_MAXIMIZED_VERT" in estado and "_NET_WM_STATE_MAXIMIZED_HORZ" in estado

    # ---------------------------------------------------------------- AT-SPI

    def aplicacion(self):
        """The program's application in AT-SPI, read afresh every time."""
        escritorio = self._atspi.get_desktop(0)
        escritorio.clear_cache()
        por_nombre = None
        for i in range(escritorio.get_child_count()):
            try:
                app = escritorio.get_child_at_index(i)
                if app is None:
                    continue
                if app.get_process_id() == self.programa.pid:
                    return self._sin_cache(app)
                # If the program runs under a wrapper (valgrind...), the pid is not its own.
                if app.get_name() == os.path.basename(self.ruta_programa):
                    por_nombre = app
            except Exception:  # noqa: BLE001 - applications going away while we look
                continue
        return self._sin_cache(por_nombre) if por_nombre is not None else None

    def _sin_cache(self, app):
        # Every read goes to the program and not to a stale copy in libatspi.
        app.set_cache_mask(self._atspi.Cache.NONE)
        app.clear_cache()
        return app

    def _app_o_fallo(self):
        app = self.aplicacion()
        if app is None:
            raise LookupError("el programa no está en AT-SPI")
        return app

    @staticmethod
    def rol(accesible):
        return accesible.get_role_name()

    @staticmethod
    def nombre(accesible):
        return accesible.get_name() or ""

    def visible(self, accesible):
        estados = accesible.get_state_set()
        return estados.contains(self._atspi.StateType.SHOWING)

    def extension(self, accesible):
        r = accesible.get_extents(self._atspi.CoordType.SCREEN)
        return r.x, r.y, r.width, r.height

    @staticmethod
    def hijos(accesible):
        res = []
        for i in range(accesible.get_child_count()):
            h = accesible.get_child_at_index(i)
            if h is not None:
                res.append(h)
        return res

    def buscar(self, raiz=None, rol=None, nombre=None, solo_visibles=True, limite=4000):
        """All the descendants (breadth first) with that role and that name.

        Names are compared without "&", which Qt already strips from the menus."""
        raiz = raiz if raiz is not None else self._app_o_fallo()
        roles = (rol,) if isinstance(rol, str) else rol
        hallados, cola, vistos = [], [raiz], 0
        while cola and vistos < limite:
            actual = cola.pop(0)
            vistos += 1
            for h in self.hijos(actual):
                if solo_visibles and not self.visible(h):
                    continue
                if (roles is None or self.rol(h) in roles) and \
                        (nombre is None or self.nombre(h) == _sin_amp(nombre)):
                    hallados.append(h)
                cola.append(h)
        return hallados

    def ventanas(self):
        """[(name, role)] of the program's windows that are showing."""
        res = []
        for v in self.hijos(self._app_o_fallo()):
            if self.visible(v):
                res.append((self.nombre(v), self.rol(v)))
        return res

    def marco_propio(self, titulo, rol="dialog"):
        """(width, height) of the program's window `titulo` as the program draws it, when it draws
        a title bar of its own across the top of it (the frame it gives its boxes where Qt would
        draw one); None otherwise. A frame that Qt or the compositor draws lies outside it."""
        for v in self.hijos(self._app_o_fallo()):
            if self.rol(v) != rol or self.nombre(v) != titulo or not self.visible(v):
                continue
            x, y, ancho, alto = self.extension(v)
            for h in self.hijos(v):
                hx, hy, h_ancho, h_alto = self.extension(h)
                if (hx, hy, h_ancho) == (x, y, ancho) and 0 < h_alto < alto // 2:
                    return ancho, alto
        return None

    def textos_estado(self):
        """Texts of the status bar's panels, from left to right."""
        barras = self.buscar(rol="status bar")
        if not barras:
            raise LookupError("no hay barra de estado visible")
        # In the children's order, which is the panels' order; an empty panel
        # may have no width and no "showing", and it still counts.
        return [self.nombre(h) for h in self.hijos(barras[0]) if self.rol(h) == "label"]

    def caja_mensaje(self):
        """The open message box (an AT-SPI object), or None.

        A box is a window of the program, other than the game window, with
        texts and buttons but no fields to fill in: that way the settings
        dialog does not pass for a message."""
        for v in self.hijos(self._app_o_fallo()):
            if not self.visible(v) or self.rol(v) not in ("dialog", "alert", "frame"):
                continue
            if self.nombre(v) == TITULO_JUEGO:
                continue
            if self.buscar(v, rol=("spin button", "text", "entry", "password text")):
                continue
            if self.buscar(v, rol="push button") and self._textos(v):
                return v
        return None

    def _textos(self, raiz):
        return [self.nombre(e) for e in self.buscar(raiz, rol="label") if self.nombre(e)]

    def mensaje(self):
        """(title, text) of the open message box, or None if there is none."""
        caja = self.caja_mensaje()
        if caja is None:
            return None
        return self.nombre(caja), "\n".join(self._textos(caja))

    def boton(self, nombre, raiz=None):
        hallados = self.buscar(raiz, rol=("push button", "toggle button"), nombre=nombre)
        if not hallados:
            raise LookupError(f"no hay botón «{nombre}» visible")
        return hallados[0]

    def menu(self, nombre, raiz=None):
        """The menu or menu entry with that name (with or without "&")."""
        hallados = self.buscar(raiz, rol=("menu", "popup menu", "menu item"), nombre=nombre,
                               solo_visibles=False)
        # What shows comes first: the menu bar's entry before the closed menu.
        hallados.sort(key=lambda m: not self.visible(m))
        if not hallados:
            raise LookupError(f"no hay menú «{nombre}»")
        return hallados[0]

    def arbol(self, raiz=None, sangria=0, profundidad=8):
        """Text with the accessible tree, to see what a screen reader sees."""
        raiz = raiz if raiz is not None else self._app_o_fallo()
        lineas = [f"{'  ' * sangria}[{self.rol(raiz)}] {self.nombre(raiz)!r}"]
        if profundidad > 0:
            for h in self.hijos(raiz):
                lineas.append(self.arbol(h, sangria + 1, profundidad - 1))
        return "\n".join(lineas)


# The variables that tell one desktop from another, for a program started on it.
_DEL_ESCRITORIO = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM",
                   "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "PATH",
                   "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME")


def _diferencia(desde, hasta):
    """The arguments for `env` that turn the environment `desde` into `hasta`, as far as the
    desktop's own variables go: removals first, as `env` wants them."""
    quitar = [f"-u {k}" for k in _DEL_ESCRITORIO if k in desde and k not in hasta]
    poner = [f"{k}={hasta[k]}" for k in _DEL_ESCRITORIO if k in hasta and desde.get(k) != hasta[k]]
    return quitar + poner


def _orden(argumentos):
    """The command line: desktops for the command after "--", which ends with its status."""
    import argparse
    lector = argparse.ArgumentParser(prog="entorno.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    lector.add_argument("--escritorio", action="append", required=True,
                        choices=("x11", "weston", "gnome"),
                        help="x11: Xvfb with openbox; weston: weston nested in an Xvfb; "
                             "gnome: GNOME Shell nested in an Xvfb, with its XWayland")
    lector.add_argument("--tamano", default="1280x1024", help="the screen, WIDTHxHEIGHT")
    lector.add_argument("--sin-bus", action="store_true",
                        help="no D-Bus session and no accessibility bus")
    lector.add_argument("orden", nargs=argparse.REMAINDER, help="-- ORDEN [ARGUMENTOS...]")
    opciones = lector.parse_args(argumentos)
    orden = opciones.orden[1:] if opciones.orden[:1] == ["--"] else opciones.orden
    if not orden or len(set(opciones.escritorio)) != len(opciones.escritorio):
        lector.error("hace falta una orden tras --, y cada escritorio una sola vez")
    ancho, alto = (int(n) for n in opciones.tamano.split("x"))
    for senal in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(senal, lambda numero, _: sys.exit(128 + numero))

    escritorios = []
    proceso = None
    try:
        for tipo in opciones.escritorio:
            e = Escritorio(ancho=ancho, alto=alto, wayland=tipo == "weston", gnome=tipo == "gnome",
                           bus=not opciones.sin_bus)
            escritorios.append(e)
            try:
                e.arrancar_escritorio()
            except BaseException:
                e.cerrar(mostrar_registros=True)
                raise
        primero = escritorios[0]
        carpeta = os.path.join(primero._dir, "escritorios")
        os.makedirs(carpeta)
        env = dict(primero.entorno_del_programa(), HANOI_ESCRITORIOS=carpeta)
        for tipo, e in zip(opciones.escritorio, escritorios):
            with open(os.path.join(carpeta, tipo), "w") as f:
                f.writelines(f"{linea}\n" for linea in _diferencia(env, e.entorno_del_programa()))
        print("escritorios: " + "; ".join(
            f"{tipo} en {e.display}" + (f" (XWayland {e.display_xwayland})" if e.gnome else "")
            for tipo, e in zip(opciones.escritorio, escritorios)), file=sys.stderr, flush=True)
        # It dies with this process, and a guardian ends it if this one is killed.
        proceso = subprocess.Popen(orden, env=env, preexec_fn=muere_con_esta_prueba())
        primero._anotar("pid", proceso.pid)
        estado = proceso.wait()
        return 128 - estado if estado < 0 else estado  # killed by a signal: as a shell says it
    except FalloPrueba as fallo:
        print(f"entorno.py: {fallo}", file=sys.stderr)
        return 1
    finally:
        if proceso is not None and proceso.poll() is None:
            proceso.terminate()
            try:
                proceso.wait(5)
            except subprocess.TimeoutExpired:
                proceso.kill()
        for e in reversed(escritorios):
            e.cerrar()


if __name__ == "__main__" and sys.argv[1:] == ["--guardian"]:
    # The test's child ends at once and the guardian goes on as nobody's child but init's: ctest
    # kills a test that runs out of time with its whole tree of children, and the guardian must
    # outlive it to clear up. It says its pid first, so that its test does not take it for
    # something of the desktop's.
    if os.fork() > 0:
        os._exit(0)
    print(os.getpid(), flush=True)
    sys.stdout.close()
    _guardian()
elif __name__ == "__main__":
    sys.exit(_orden(sys.argv[1:]))
