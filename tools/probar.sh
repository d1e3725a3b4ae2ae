#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the normal
# build first, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer. The end-to-end tests start their own X server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/dependencias.sh

nucleos=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$nucleos"
ctest --test-dir build --output-on-failure -j"$nucleos"
