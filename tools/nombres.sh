#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# The case rule of the README's "Names and format", checked with clang-tidy's
# readability-identifier-naming on every source of the tree and the headers
# beside them: .clang-tidy holds the rule, and engine/, bench/, tests/ and
# tests/engine/ refine it. Fails on any name that breaks it.
#
#   bash tools/nombres.sh [BUILD]
#
# BUILD (build by default) is a configured build folder: its
# compile_commands.json, and the headers Qt generates in it, are used.
set -euo pipefail
cd "$(dirname "$0")/.."

construccion=${1:-build}
ordenes="$construccion/compile_commands.json"
if [[ ! -f $ordenes ]]; then
  echo "No hay $ordenes: configura y construye antes $construccion." >&2
  exit 1
fi
revisor=run-clang-tidy-14
command -v "$revisor" >/dev/null 2>&1 || revisor=run-clang-tidy
if ! "$revisor" -p "$construccion" -j "$(nproc)" -quiet \
  "$PWD/(engine|ui|bench|tests)/.*\.cpp$" >"$construccion/nombres.log" 2>&1; then
  grep -E '(warning|error): ' "$construccion/nombres.log" | sed -E 's/\x1b\[[0-9;]*m//g' | sort -u >&2
  echo "Hay nombres que no siguen la regla de mayúsculas del README (arriba; todo en $construccion/nombres.log)." >&2
  exit 1
fi
