#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command on a loaded machine: one endless shell loop per core
# keeps every core busy while the suite runs, as on a machine where other
# builds are running. A test that races a timer against work of unknown
# length shows up here long before it shows up on an idle machine.
#
#   bash tools/carga.sh [--veces N] [--nucleos LISTA] [-- orden ...]
#
# --veces N       runs the command N times in a row (1 by default) and stops
#                 at the first failure.
# --nucleos LISTA pins the command and the loops to those cores (a taskset
#                 list such as 0,1), one loop per core of the list; without
#                 it, one loop per core of the machine, nothing pinned.
# The command is the whole test command (bash tools/probar.sh) unless one
# is given after --.
set -euo pipefail
cd "$(dirname "$0")/.."

veces=1
nucleos=""
while [ $# -gt 0 ]; do
  case "$1" in
    --veces) veces=$2; shift 2 ;;
    --nucleos) nucleos=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "uso: bash tools/carga.sh [--veces N] [--nucleos LISTA] [-- orden ...]" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || set -- bash tools/probar.sh
[[ "$veces" =~ ^[1-9][0-9]*$ ]] || { echo "--veces quiere un número positivo" >&2; exit 2; }

fijar=()
if [ -n "$nucleos" ]; then
  fijar=(taskset -c "$nucleos")
  # taskset says which cores the list names; nproc under it counts them.
  lazos=$("${fijar[@]}" nproc)
else
  lazos=$(nproc)
fi

bucles=()
parar() {
  for pid in "${bucles[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait "${bucles[@]}" 2>/dev/null || true
}
trap parar EXIT
for _ in $(seq "$lazos"); do
  "${fijar[@]}" bash -c 'while :; do :; done' &
  bucles+=($!)
done
echo "carga: $lazos bucles ocupados${nucleos:+ en los núcleos $nucleos}; orden: $*"

for vez in $(seq "$veces"); do
  inicio=$(date +%s)
  if "${fijar[@]}" "$@"; then
    echo "carga: pasada $vez de $veces bien en $(( $(date +%s) - inicio )) s"
  else
    codigo=$?
    echo "carga: pasada $vez de $veces FALLÓ (código $codigo) en $(( $(date +%s) - inicio )) s" >&2
    exit "$codigo"
  fi
done
