#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares this checkout with an earlier commit in one run, on one Xvfb
# (1280 x 1024) with openbox: the automatic solution at pause 0 (16 discs,
# maximised) of both builds in alternate rounds, one solution each per round,
# this build's floor beside it (filled, and with the game's own pictures of
# the discs), and then the idle cost of each build.
#
#   bash bench/comparar.sh COMMIT [RONDAS]
#
# The earlier commit is checked out in a detached worktree under
# build-bench-antes/ and built there with its own benchmark; this checkout is
# built in build-bench/. Prints every round; the medians are the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/escritorio.sh x11 -- "$@"

antes=${1:?uso: bash bench/comparar.sh COMMIT [RONDAS]}
rondas=${2:-5}
nucleos=$(nproc)

arbol_antes=build-bench-antes/fuente
if [[ ! -d $arbol_antes ]]; then
  git worktree add --detach "$arbol_antes" "$antes" >/dev/null
else
  git -C "$arbol_antes" checkout --detach -q "$antes"
fi
construir() { # $1 = source tree, $2 = build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$2" -j"$nucleos" --target hanoi bench_auto >/dev/null
}
construir "$arbol_antes" build-bench-antes/build
construir . build-bench

# $1 = the measure, a, c or d; $2 = what of it: the moves a second (by default),
# the CPU a move ("CPU us.mov"), or the CPU a move in user space ("CPU usuario")
cifra() { awk '/^\('"$1"'\) '"${2:-[vs]}"'/ { print $(NF - 1) }'; }
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $nucleos, carga $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== antes: $(git -C "$arbol_antes" log --oneline -1 | cut -c1-60)"
echo "== ahora: $(git log --oneline -1 | cut -c1-60)"
a_antes=() a_ahora=() c_ahora=() d_ahora=() cpu_antes=() cpu_ahora=() cpu_suelo=() cpu_dibujos=()
usr_antes=() usr_ahora=() usr_suelo=() usr_dibujos=()
for r in $(seq "$rondas"); do
  salida_antes=$(build-bench-antes/build/bench/bench_auto --discos 16 --rondas 1 --partes a)
  salida_ahora=$(build-bench/bench/bench_auto --discos 16 --rondas 1 --partes acd)
  a_antes+=("$(cifra a <<<"$salida_antes")")
  a_ahora+=("$(cifra a <<<"$salida_ahora")")
  c_ahora+=("$(cifra c <<<"$salida_ahora")")
  d_ahora+=("$(cifra d <<<"$salida_ahora")")
  # An earlier benchmark may not tell its CPU.
  cpu_antes+=("$(cifra a 'CPU us.mov' <<<"$salida_antes")") cpu_ahora+=("$(cifra a 'CPU us.mov' <<<"$salida_ahora")")
  cpu_suelo+=("$(cifra c 'CPU us.mov' <<<"$salida_ahora")") cpu_dibujos+=("$(cifra d 'CPU us.mov' <<<"$salida_ahora")")
  usr_antes+=("$(cifra a 'CPU usuario' <<<"$salida_antes")") usr_ahora+=("$(cifra a 'CPU usuario' <<<"$salida_ahora")")
  usr_suelo+=("$(cifra c 'CPU usuario' <<<"$salida_ahora")") usr_dibujos+=("$(cifra d 'CPU usuario' <<<"$salida_ahora")")
  grep -F '(!)' <<<"$salida_antes$salida_ahora" || true
  echo "ronda $r: antes ${a_antes[-1]} mov/s, ahora ${a_ahora[-1]} mov/s, suelo ${c_ahora[-1]} mov/s," \
    "suelo con dibujos ${d_ahora[-1]} mov/s; CPU por movimiento (de ella en espacio de usuario):" \
    "antes ${cpu_antes[-1]:-?} (${usr_antes[-1]:-?}) us, ahora ${cpu_ahora[-1]} (${usr_ahora[-1]}) us," \
    "suelo ${cpu_suelo[-1]} (${usr_suelo[-1]}) us, con dibujos ${cpu_dibujos[-1]} (${usr_dibujos[-1]}) us"
done
mediana() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ma=$(mediana "${a_antes[@]}") mh=$(mediana "${a_ahora[@]}") mc=$(mediana "${c_ahora[@]}") md=$(mediana "${d_ahora[@]}")
awk -v a="$ma" -v h="$mh" -v c="$mc" -v d="$md" 'BEGIN {
  printf "medianas: antes %d, ahora %d, suelo %d, suelo con dibujos %d mov/s; ahora/antes %.2f (objetivo >= 3), ahora/suelo %.3f (objetivo >= 0.9)\n", a, h, c, d, h / a, h / c
  printf "información: suelo con dibujos/suelo %.3f (lo que cuestan los dibujos de los discos), ahora/suelo con dibujos %.3f (lo que añade el juego a sus dibujos)\n", d / c, h / d
}'
ca=$(mediana "${cpu_antes[@]}") ch=$(mediana "${cpu_ahora[@]}") cs=$(mediana "${cpu_suelo[@]}") cdib=$(mediana "${cpu_dibujos[@]}")
ua=$(mediana "${usr_antes[@]}") uh=$(mediana "${usr_ahora[@]}") us=$(mediana "${usr_suelo[@]}") ud=$(mediana "${usr_dibujos[@]}")
echo "CPU por movimiento, medianas: antes ${ca:-?} us, ahora $ch us, suelo $cs us, con dibujos $cdib us"
echo "  de ella en espacio de usuario: antes ${ua:-?} us, ahora $uh us, suelo $us us, con dibujos $ud us"
echo
for b in build-bench-antes/build build-bench; do
  echo "== reposo, $b"
  bash bench/reposo.sh "$b/ui/hanoi" 10
done
echo "== $(date -u '+%H:%M UTC'), carga $(cut -d' ' -f1-3 /proc/loadavg)"
