#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# The automatic solution at pause 0 on both desktops: X11 (Xvfb with openbox) and native
# Wayland (weston nested in another Xvfb, drawing with pixman), in alternate passes, for every
# bench_auto it is given (for example the one from before a change and the one from after).
# Prints the medians of (a) the game window and (c) the painting floor, and the Wayland / X11
# ratio. No time ever makes it fail.
# Usage: bash bench/escritorios.sh [bench_auto ...]
#        (by default build-bench/bench/bench_auto, which it builds;
#        PASADAS=2, DISCOS=12, RONDAS=3)
set -euo pipefail
cd "$(dirname "$0")/.."

programas=("$@")
if ((${#programas[@]} == 0)); then
  bash tools/dependencias.sh
  build=${BUILD:-build-bench}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target bench_auto
  programas=("$build/bench/bench_auto")
fi
pasadas=${PASADAS:-2}
discos=${DISCOS:-12}
rondas=${RONDAS:-3}

source bench/escritorio.sh

pantalla_nueva x11 x11
openbox_en "$x11"

pantalla_nueva wayland anidado
enchufe="hanoi-bench-$$"
printf '[core]\nidle-time=0\n\n[input-method]\npath=\n\n[shell]\nlocking=false\npanel-position=none\n' >"$registros/weston.ini"
DISPLAY=$anidado weston --backend=x11-backend.so --use-pixman --socket="$enchufe" \
  --config="$registros/weston.ini" --width=1280 --height=1024 >"$registros/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [[ -S $XDG_RUNTIME_DIR/$enchufe ]] && break
  sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$enchufe ]] || { cat "$registros/weston.log"; echo "weston no arrancó" >&2; exit 1; }

# One pass of bench_auto; writes "a c" (the two medians) to the output.
medir() { # desktop program
  local salida
  if [[ $1 == x11 ]]; then
    salida=$(DISPLAY=$x11 QT_QPA_PLATFORM=xcb "$2" --discos "$discos" --rondas "$rondas" --partes ac)
  else
    salida=$(DISPLAY=$anidado WAYLAND_DISPLAY=$enchufe QT_QPA_PLATFORM=wayland \
      "$2" --discos "$discos" --rondas "$rondas" --partes ac)
  fi
  echo "$salida" | sed -n 's/^(\(a\|c\)) .*mediana *\([0-9]*\) mov\/s.*/\2/p' | paste -sd' '
}

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), 1280x1024; X11: Xvfb $x11 + openbox;" \
  "Wayland: weston $(weston --version | awk '{print $2}') (x11-backend, pixman) en Xvfb $anidado"
echo "== $discos discos, pausa 0, $rondas rondas por pasada; medianas en mov/s: (a) ventana del juego, (c) suelo"
declare -A suma
for ((p = 1; p <= pasadas; p++)); do
  for prog in "${programas[@]}"; do
    for escritorio in x11 wayland; do
      read -r a c <<<"$(medir "$escritorio" "$prog")"
      printf 'pasada %d  %-8s %-40s (a) %7s  (c) %7s\n' "$p" "$escritorio" "$prog" "$a" "$c"
      suma[$prog,$escritorio,a]+="$a "
      suma[$prog,$escritorio,c]+="$c "
    done
  done
done
echo
for prog in "${programas[@]}"; do
  media() { echo "$1" | awk '{s=0; for(i=1;i<=NF;i++) s+=$i; printf "%.0f", s/NF}'; }
  xa=$(media "${suma[$prog,x11,a]}"); wa=$(media "${suma[$prog,wayland,a]}")
  xc=$(media "${suma[$prog,x11,c]}"); wc=$(media "${suma[$prog,wayland,c]}")
  printf '%s\n  media (a): X11 %s, Wayland %s, Wayland/X11 %s\n  media (c): X11 %s, Wayland %s, Wayland/X11 %s\n' \
    "$prog" "$xa" "$wa" "$(awk -v w="$wa" -v x="$xa" 'BEGIN{printf "%.2f", w/x}')" \
    "$xc" "$wc" "$(awk -v w="$wc" -v x="$xc" 'BEGIN{printf "%.2f", w/x}')"
done
