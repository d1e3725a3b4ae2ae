#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project with clang-format and the style in
# .clang-format, or, with --comprobar, only checks that none would change
# (the test command runs that check and fails if any file would change).
# The tree follows clang-format 14; other versions break some lines
# differently, so with another one the check only warns.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tracked files, or, outside a git checkout, those of the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t fuentes < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t fuentes < <(find engine ui tests bench -name '*.cpp' -o -name '*.h' | sort)
fi
# Debian 12 and Ubuntu 22.04 and 24.04 all have clang-format-14 under that
# name (tools/dependencias.sh installs it); the plain name is another
# version on some releases.
formato=clang-format-14
command -v "$formato" >/dev/null 2>&1 || formato=clang-format
version=$("$formato" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [[ ${1:-} == --comprobar ]]; then
  if [[ $version != 14 ]]; then
    echo "Aviso: clang-format $version no es la versión 14 que sigue el árbol; el formato no se comprueba." >&2
    exit 0
  fi
  if ! "$formato" --dry-run --Werror "${fuentes[@]}"; then
    echo "Hay C++ sin formatear (arriba); bash tools/formato.sh lo arregla." >&2
    exit 1
  fi
else
  "$formato" -i "${fuentes[@]}"
fi
