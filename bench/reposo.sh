#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost: the CPU the game spends in 10 s doing nothing, with the clock stopped and with the
# clock running (a source disc chosen and nothing more). Measures from outside, in /proc.
# Usage: DISPLAY=... bench/reposo.sh GAME_PATH [SECONDS]
set -euo pipefail

programa=$1
segundos=${2:-10}
titulo='^Las Daziva Za Zurov$'

# CPU nanoseconds of all the process's threads (schedstat), and the
# utime+stime ticks of /proc/PID/stat as a cross-check.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ < "$t" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}
cpu_ticks() {
  # Fields 14 and 15, counted after the program's name in parentheses.
  local resto
  resto=$(sed 's/^.*) //' /proc/"$1"/stat)
  awk '{print $12 + $13}' <<< "$resto"
}

# Times the process's threads went to sleep of their own accord: each one is a
# wake-up. It does not depend on how loaded the machine is; the time does.
despertares() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'
}

# Does the screen change within half a second? That shows whether the clock runs.
pantalla_cambia() {
  local a b
  a=$(import -window root rgb:- 2>/dev/null | md5sum)
  sleep 0.5
  b=$(import -window root rgb:- 2>/dev/null | md5sum)
  [[ $a != "$b" ]] && echo "sí" || echo "no"
}

medir() { # $1 = pid; writes "percent_of_one_core ticks wakeups_per_second"
  local pid=$1 n0 n1 k0 k1 d0 d1
  n0=$(cpu_ns "$pid"); k0=$(cpu_ticks "$pid"); d0=$(despertares "$pid")
  sleep "$segundos"
  n1=$(cpu_ns "$pid"); k1=$(cpu_ticks "$pid"); d1=$(despertares "$pid")
  awk -v d=$((n1 - n0)) -v s="$segundos" -v k=$((k1 - k0)) -v w=$((d1 - d0)) \
    'BEGIN { printf "%.3f %d %.0f\n", 100 * d / (s * 1e9), k, w / s }'
}

"$programa" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT

# xdotool gives up when a window it is looking at goes away meanwhile (the
# splash does): ask again until the game window is there.
ventana=""
for _ in $(seq 1 100); do
  ventana=$(xdotool search --onlyvisible --name "$titulo" 2>/dev/null | head -1 || true)
  [[ -n $ventana ]] && break
  sleep 0.2
done
sleep 2 # the splash has gone and the window has settled

cambia_parado=$(pantalla_cambia)
read -r parado ticks_parado desp_parado < <(medir "$pid")

xdotool windowactivate --sync "$ventana" >/dev/null 2>&1 || true
xdotool key --clearmodifiers 1 # tower 1 as the source: the clock starts
sleep 1
cambia_marcha=$(pantalla_cambia)
read -r marcha ticks_marcha desp_marcha < <(medir "$pid")
if [[ -n ${CAPTURA_REPOSO:-} ]]; then
  import -window root "$CAPTURA_REPOSO"
fi

hz=$(getconf CLK_TCK)
printf 'reloj parado:     %7.3f %% de un núcleo (%d ticks de %d Hz en %s s; %s despertares/s; la pantalla cambia: %s)\n' \
  "$parado" "$ticks_parado" "$hz" "$segundos" "$desp_parado" "$cambia_parado"
printf 'reloj en marcha:  %7.3f %% de un núcleo (%d ticks de %d Hz en %s s; %s despertares/s; la pantalla cambia: %s)\n' \
  "$marcha" "$ticks_marcha" "$hz" "$segundos" "$desp_marcha" "$cambia_marcha"
awk -v a="$marcha" -v b="$parado" 'BEGIN {
  printf "diferencia:       %7.3f %% de un núcleo\n", a - b
  printf "objetivos: en marcha <= 1 %% de un núcleo (todo el proceso): %s; parado 0 %%: %s\n", \
    (a <= 1 ? "cumplido" : "NO cumplido"), (b < 0.0005 ? "cumplido" : "NO cumplido")
}'
