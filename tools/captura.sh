#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/captura.png again, the picture of the README, from the game as
# it is built now: see tools/captura.py.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target hanoi
/usr/bin/python3 tools/captura.py build/ui/hanoi docs/captura.png
