#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and runs every test: the normal
# build first, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer. The end-to-end tests start their own X server.
# HANOI_BUILD and HANOI_BUILD_SAN name other build folders than build and
# build-san, so that a second checkout of the suite can run beside this one.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/dependencias.sh

# One layout for all the C++: the check fails on a file clang-format would change.
bash tools/formato.sh --comprobar

nucleos=$(nproc)
construccion=${HANOI_BUILD:-build}
cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$construccion" -j"$nucleos"
# The case rule of the README's names, on the sources just built.
bash tools/nombres.sh "$construccion"
ctest --test-dir "$construccion" --output-on-failure -j"$nucleos"

# Every test carries one of the labels that "ctest -L" selects by; one added
# with a bare add_test (or a new label) would silently slip out of them.
etiquetas='^(engine|plataforma|ui|e2e|recursos|bench)$'
if ctest --test-dir "$construccion" -N -LE "$etiquetas" | grep 'Test *#'; then
  echo "Estas pruebas no llevan ninguna de las etiquetas $etiquetas (hanoi_prueba en CMake)." >&2
  exit 1
fi

# The same suite, end-to-end cases included: they start the sanitized hanoi.
sanitizada=${HANOI_BUILD_SAN:-build-san}
cmake -S . -B "$sanitizada" -G Ninja -DHANOI_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$sanitizada" -j"$nucleos"

# Every report also goes to a file: an end-to-end case may end the program
# in ways whose exit status it never looks at, and the report must not be
# lost with it.
informes="$(cd "$sanitizada" && pwd)/informes-sanitizer"
rm -rf "$informes"
mkdir -p "$informes"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$informes/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$informes/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

fallo=0
ctest --test-dir "$sanitizada" --output-on-failure -j"$nucleos" || fallo=1
if compgen -G "$informes/*" >/dev/null; then
  for informe in "$informes"/*; do
    echo "=== $informe"
    cat "$informe"
  done
  echo "Los sanitizadores han informado de errores (arriba)." >&2
  fallo=1
fi
exit "$fallo"
