#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# The automatic solution at pause 0 on four desktops: X11 (Xvfb with openbox), native Wayland
# on weston (nested in another Xvfb, drawing with pixman), and GNOME Shell (nested in a third
# Xvfb) twice: `gnome` as GNOME starts a program, choosing no platform for it (the game then
# picks XWayland by itself), and `gnome-wayland` natively on Wayland. In alternate passes, for
# every bench_auto it is given (for example the one from before a change and the one from
# after). Prints the medians of (a) the game window and (c) the painting floor, each desktop's
# ratio to X11, and the platform each program ran on. No time ever makes it fail.
# Usage: bash bench/escritorios.sh [bench_auto ...]
#        (by default build-bench/bench/bench_auto, which it builds;
#        PASADAS=2, DISCOS=12, RONDAS=3)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/escritorio.sh x11 weston gnome -- "$@"

programas=("$@")
if ((${#programas[@]} == 0)); then
  build=${BUILD:-build-bench}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target bench_auto
  programas=("$build/bench/bench_auto")
fi
pasadas=${PASADAS:-2}
discos=${DISCOS:-12}
rondas=${RONDAS:-3}
registros=$(mktemp -d)
trap 'rm -rf "$registros"' EXIT

# What turns this script's environment (X11's) into a program's on weston and on GNOME.
mapfile -t en_weston <"$HANOI_ESCRITORIOS/weston"
mapfile -t en_gnome <"$HANOI_ESCRITORIOS/gnome"
valor() { # NAME ARGUMENTS...: the value the arguments for env give NAME
  local a
  for a in "${@:2}"; do [[ $a == "$1="* ]] && echo "${a#*=}"; done
}
escritorios=(x11 wayland gnome gnome-wayland)

# One pass of bench_auto; writes "a c" (the two medians) to the output, and the platform and
# window sizes it reports to $registros/ventana-N-DESKTOP (N: the program's place in the list).
medir() { # desktop program number
  local salida opciones=(--discos "$discos" --rondas "$rondas" --partes ac)
  case $1 in
    x11) salida=$("$2" "${opciones[@]}") ;;
    wayland) salida=$(env "${en_weston[@]}" "$2" "${opciones[@]}") ;;
    gnome) salida=$(env "${en_gnome[@]}" "$2" "${opciones[@]}") ;;
    gnome-wayland) salida=$(env "${en_gnome[@]}" QT_QPA_PLATFORM=wayland "$2" "${opciones[@]}") ;;
  esac
  echo "$salida" | grep -m1 '^plataforma' >"$registros/ventana-$3-$1"
  echo "$salida" | sed -n 's/^(\(a\|c\)) .*mediana *\([0-9]*\) mov\/s.*/\2/p' | paste -sd' '
}

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), carga $(cut -d' ' -f1-3 /proc/loadavg)," \
  "1280x1024; X11: Xvfb $DISPLAY + openbox;" \
  "Wayland: weston $(weston --version | awk '{print $2}') (x11-backend, pixman) en Xvfb $(valor DISPLAY "${en_weston[@]}");" \
  "$(gnome-shell --version) anidado en Xvfb, XWayland $(valor DISPLAY "${en_gnome[@]}")"
echo "== $discos discos, pausa 0, $rondas rondas por pasada; medianas en mov/s: (a) ventana del juego, (c) suelo"
declare -A suma
for ((p = 1; p <= pasadas; p++)); do
  for n in "${!programas[@]}"; do
    prog=${programas[n]}
    for escritorio in "${escritorios[@]}"; do
      read -r a c <<<"$(medir "$escritorio" "$prog" "$n")"
      printf 'pasada %d  %-15s %-40s (a) %7s  (c) %7s\n' "$p" "$escritorio" "$prog" "$a" "$c"
      suma[$prog,$escritorio,a]+="$a "
      suma[$prog,$escritorio,c]+="$c "
    done
  done
done
echo
media() { echo "$1" | awk '{s=0; for(i=1;i<=NF;i++) s+=$i; printf "%.0f", s/NF}'; }
for n in "${!programas[@]}"; do
  prog=${programas[n]}
  echo "$prog"
  for escritorio in "${escritorios[@]}"; do
    printf '  %-15s %s\n' "$escritorio" "$(cat "$registros/ventana-$n-$escritorio")"
  done
  for parte in a c; do
    xm=$(media "${suma[$prog,x11,$parte]}")
    linea="  media ($parte):"
    for escritorio in "${escritorios[@]}"; do
      m=$(media "${suma[$prog,$escritorio,$parte]}")
      linea+=" $escritorio $m ($(awk -v m="$m" -v x="$xm" 'BEGIN{printf "%.2f", m/x}'))"
    done
    echo "$linea"
  done
done
