# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks' own desktops, sourced by the bench scripts: X servers that
# pick a free display number themselves, openbox on one of them, and the
# clean-up of everything started here when the script ends.
#
#   source bench/escritorio.sh
#   pantalla_nueva x11 DISPLAY     # an Xvfb 1280 x 1024; sets DISPLAY to ":N"
#   openbox_en "$DISPLAY"          # openbox on it, once it manages windows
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
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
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
