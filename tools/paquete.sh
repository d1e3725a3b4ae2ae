#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the committed tree (HEAD, in a scratch
# folder, so the checkout stays clean) with its tests, and checks it with
# lintian: the source package too, so that debian/ itself is checked. The
# .deb, the source package, the build log and lintian's report land in
# build-paquete/ (PAQUETE_DESTINO names another folder). Extra arguments go
# to dpkg-buildpackage, e.g. -Pnocheck for a build without the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/dependencias.sh paquete

destino=$(realpath -m "${PAQUETE_DESTINO:-build-paquete}")
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "Aviso: hay cambios sin confirmar; el paquete se hace con lo confirmado (HEAD)." >&2
fi

obra=$(mktemp -d)
trap 'rm -rf "$obra"' EXIT
mkdir "$obra/fuente"
git archive HEAD | tar -x -C "$obra/fuente"

echo "Construyendo el paquete en $obra/fuente (registro en $destino/construccion.log)"
mkdir -p "$destino"
rm -f "$destino"/*.deb "$destino"/*.buildinfo "$destino"/*.changes "$destino"/*.dsc "$destino"/*.tar.*
if ! (cd "$obra/fuente" && dpkg-buildpackage -us -uc "$@") >"$destino/construccion.log" 2>&1; then
  tail -60 "$destino/construccion.log"
  echo "dpkg-buildpackage ha fallado (registro entero en $destino/construccion.log)." >&2
  exit 1
fi
shopt -s nullglob  # a binary-only build (-b) makes no .dsc
hechos=("$obra"/*.deb "$obra"/*.buildinfo "$obra"/*.changes "$obra"/*.dsc "$obra"/*.tar.*)
shopt -u nullglob
cp "${hechos[@]}" "$destino"/

# Informational and pedantic tags are shown too; errors and warnings fail.
cambios=$(ls "$destino"/*.changes)
estado=0
lintian --info --display-info --pedantic --fail-on error,warning "$cambios" \
  >"$destino/lintian.txt" 2>&1 || estado=$?
echo "=== lintian"
cat "$destino/lintian.txt"
echo "=== contenido"
for deb in "$destino"/*.deb; do
  dpkg-deb -c "$deb"
done
if ((estado != 0)); then
  echo "lintian ha encontrado errores o avisos (arriba)." >&2
  exit 1
fi
echo "Paquete listo en $destino:" "$(cd "$destino" && echo *.deb)"
