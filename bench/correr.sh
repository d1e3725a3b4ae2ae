#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark on an Xvfb (1280x1024) with openbox of its own and prints the figures.
# No time ever makes it fail: only something that does not work at all.
# Usage: bash bench/correr.sh   (BUILD=build directory, build-bench by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/escritorio.sh x11 -- "$@"

build=${BUILD:-build-bench}
nucleos=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$nucleos" --target hanoi bench_auto bench_memoria vigia_arranque

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $nucleos, pantalla $DISPLAY 1280x1024, openbox"
echo
echo "== Solución automática a pausa 0 (16 discos)"
"$build/bench/bench_auto" --desglose
echo
echo "== Memoria"
"$build/bench/bench_memoria"
echo
echo "== Coste en reposo (10 s)"
bash bench/reposo.sh "$build/ui/hanoi" 10
echo
echo "== Arranque"
"$build/bench/vigia_arranque" --veces 7 "$build/ui/hanoi"
