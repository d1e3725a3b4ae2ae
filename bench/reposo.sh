#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Coste en reposo: CPU que gasta el juego en 10 s sin hacer nada, con el reloj parado y con el
# reloj en marcha (un disco de origen elegido y nada más). Mide desde fuera, en /proc.
# Uso: DISPLAY=... bench/reposo.sh RUTA_DEL_JUEGO [SEGUNDOS]
set -euo pipefail

programa=$1
segundos=${2:-10}
titulo='^Las Daziva Za Zurov$'

# Nanosegundos de CPU de todos los hilos del proceso (schedstat), y los
# ticks de utime+stime de /proc/PID/stat como comprobación.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ < "$t" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}
cpu_ticks() {
  # Campos 14 y 15, contados tras el nombre del programa entre paréntesis.
  local resto
  resto=$(sed 's/^.*) //' /proc/"$1"/stat)
  awk '{print $12 + $13}' <<< "$resto"
}

# Veces que los hilos del proceso se durmieron por su cuenta: cada una es un
# despertar. No depende de lo cargada que esté la máquina, el tiempo sí.
despertares() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'
}

# ¿Cambia la pantalla en medio segundo? Así se ve si el reloj corre.
pantalla_cambia() {
  local a b
  a=$(import -window root rgb:- 2>/dev/null | md5sum)
  sleep 0.5
  b=$(import -window root rgb:- 2>/dev/null | md5sum)
  [[ $a != "$b" ]] && echo "sí" || echo "no"
}

medir() { # $1 = pid; escribe "porcentaje_de_un_núcleo ticks despertares_por_segundo"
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
sleep 2 # el splash ya se fue y la ventana se ha asentado

cambia_parado=$(pantalla_cambia)
read -r parado ticks_parado desp_parado < <(medir "$pid")

xdotool windowactivate --sync "$ventana" >/dev/null 2>&1 || true
xdotool key --clearmodifiers 1 # torre 1 como origen: el reloj arranca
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
