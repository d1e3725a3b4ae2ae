# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks' own desktops, sourced by the bench scripts: X servers that
# pick a free display number themselves, openbox on one of them, and the
# clean-up of everything started here when the script ends.
#
#   source bench/escritorio.sh
#   pantalla_nueva x11 DISPLAY     # an Xvfb 1280 x 1024; sets DISPLAY to ":N"
#   openbox_en "$DISPLAY"          # openbox on it, once it manages windows
#   gnome_en "$DISPLAY"            # GNOME Shell nested on it; fills gnome_env
#
# $registros is a fresh folder for logs and sockets, removed at the end. The
# programs started afterwards get a C.UTF-8 locale, their own runtime folder
# and no session bus, accessibility or Wayland display of the caller's.
#
# Everything started from here on has its runtime folder in $registros, and so
# has everything those start, also a daemon that leaves its process group (a
# D-Bus the program's libraries launch for themselves, say): at the end every
# process of this user whose command line or environment names $registros is
# killed. A watcher in a session of its own does the same if the script is
# killed before its EXIT trap can run (SIGKILL).

registros=$(mktemp -d)
pids=()

# Kills what names the folder $1 (but the caller), until none is left.
acabar_con_carpeta() {
  local carpeta=$1 fuera=" $$ $BASHPID " d p quedan partes
  for _ in $(seq 50); do
    quedan=0
    for d in /proc/[0-9]*; do
      p=${d#/proc/}
      [[ $fuera == *" $p "* || ! -O $d ]] && continue
      # Read with builtins only: a program started for it would name the folder too.
      partes=()
      { mapfile -d '' -t partes <"$d/cmdline" && mapfile -d '' -t -O "${#partes[@]}" partes <"$d/environ"; } 2>/dev/null || true
      if [[ "${partes[*]}" == *"$carpeta/"* ]]; then
        kill -KILL "$p" 2>/dev/null && quedan=1
      fi
    done
    ((quedan)) || return 0
    sleep 0.05
  done
}

# Forked off (setsid -f): nobody's child but init's, so that a kill of this script's whole
# tree leaves it alone. Its command line names the folder: the clean-up below ends it too.
setsid -f bash -c "$(declare -f acabar_con_carpeta)"'
  while kill -0 "$1" 2>/dev/null; do sleep 0.5; done
  acabar_con_carpeta "${2%/}"
  rm -rf "$2"' vigia "$$" "$registros/" </dev/null >/dev/null 2>&1

terminar() {
  # A negative entry is a process group (a desktop that starts helpers of its own).
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -- "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]#-}" 2>/dev/null || true
  done
  acabar_con_carpeta "$registros"
  rm -rf "$registros"
}
trap terminar EXIT

export LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$registros/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# An Xvfb (1280 x 1024) named $1 for its log; the variable named $2 gets ":N".
pantalla_nueva() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$registros/$1" \
    >"$registros/$1.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [[ -s $registros/$1 ]] && break
    sleep 0.1
  done
  [[ -s $registros/$1 ]] || { echo "Xvfb no arrancó" >&2; exit 1; }
  printf -v "$2" ':%s' "$(cat "$registros/$1")"
}

# openbox on the display $1, once it says it manages the windows.
openbox_en() {
  DISPLAY=$1 openbox >"$registros/openbox$1.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
}

# GNOME Shell nested on the display $1 (an Xvfb), its output as large as the Xvfb, as a
# Wayland session with its own XWayland, its own D-Bus session and system bus, and its
# overview closed. Fills the array gnome_env with what a program of that session gets: the
# shell's Wayland display, DISPLAY and XAUTHORITY of its XWayland, its D-Bus session, GNOME
# as the desktop. Everything it starts stays in the process group of its session bus or its
# own, and is ended with them.
gnome_en() {
  local raiz=$registros/gnome bus sistema=$registros/gnome/sistema.sock
  local sesion=$registros/gnome/sesion.sock enchufe=hanoi-bench-gnome-$$
  mkdir -p -m 700 "$raiz/runtime" "$raiz/casa" "$raiz/config/glib-2.0/settings"
  printf '[org/gnome/desktop/interface]\nenable-animations=false\n' \
    >"$raiz/config/glib-2.0/settings/keyfile"
  for bus in system session; do
    local enchufe_bus=$sistema servicios=
    [[ $bus == session ]] && enchufe_bus=$sesion servicios='<standard_session_servicedirs/>'
    cat >"$raiz/$bus.conf" <<FIN
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$bus</type>
  <listen>unix:path=$enchufe_bus</listen>
  <auth>EXTERNAL</auth>
  $servicios
  <policy context="default">
    <allow user="*"/> <allow own="*"/> <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
FIN
    # Without DISPLAY: the accessibility bus the session starts would publish itself there.
    env -u DISPLAY XDG_RUNTIME_DIR="$raiz/runtime" setsid dbus-daemon --nofork \
      --config-file="$raiz/$bus.conf" >"$raiz/$bus.log" 2>&1 &
    pids+=(-$!)
  done
  for _ in $(seq 100); do
    [[ -S $sistema && -S $sesion ]] && break
    sleep 0.1
  done
  # The pointer inside the shell's output from the start, away from the overview's corner.
  DISPLAY=$1 xdotool mousemove 1240 980
  env DISPLAY="$1" HOME="$raiz/casa" XDG_RUNTIME_DIR="$raiz/runtime" \
    XDG_CONFIG_HOME="$raiz/config" GSETTINGS_BACKEND=keyfile \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$sistema" DBUS_SESSION_BUS_ADDRESS="unix:path=$sesion" \
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    setsid gnome-shell --nested --wayland --wayland-display="$enchufe" >"$raiz/shell.log" 2>&1 &
  pids+=(-$!)
  local x11=
  for _ in $(seq 300); do
    x11=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$raiz/shell.log")
    [[ -n $x11 ]] && compgen -G "$raiz/runtime/.mutter-Xwaylandauth.*" >/dev/null && break
    sleep 0.1
  done
  [[ -n $x11 ]] || { cat "$raiz/shell.log"; echo "GNOME Shell no arrancó" >&2; exit 1; }
  local autoridad
  autoridad=$(compgen -G "$raiz/runtime/.mutter-Xwaylandauth.*" | head -1)
  gnome_env=(DISPLAY="$x11" XAUTHORITY="$autoridad" WAYLAND_DISPLAY="$enchufe"
    XDG_RUNTIME_DIR="$raiz/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$sesion"
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland)
  # The shell opens its overview once its start-up is over: wait for it, then close it.
  local propiedad=(gdbus call --address "unix:path=$sesion" --dest org.gnome.Shell
    --object-path /org/gnome/Shell --method org.freedesktop.DBus.Properties)
  for _ in $(seq 300); do
    "${propiedad[@]}.Get" org.gnome.Shell OverviewActive 2>/dev/null | grep -q true && break
    sleep 0.1
  done
  for _ in $(seq 100); do
    "${propiedad[@]}.Set" org.gnome.Shell OverviewActive '<false>' >/dev/null 2>&1
    sleep 0.3
    "${propiedad[@]}.Get" org.gnome.Shell OverviewActive 2>/dev/null | grep -q false && break
  done
}
