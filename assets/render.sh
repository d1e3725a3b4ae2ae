#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders all of the game's pictures again from their SVG sources (src/) into imagenes/.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick; tools/dependencias.sh installs them.
set -euo pipefail

cd "$(dirname "$0")"
src=src
out=imagenes
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# No date and no profiles in the files, so that rendering again gives the same bytes.
limpio=(-strip -define png:exclude-chunks=date,time)

# A picture with a blue colour key: the button and the splash make every pure blue pixel
# transparent, with nothing in between. That is why the alpha is cut at 50 % before the blue
# background goes in: the picture's anti-aliased edge (a dark stroke) either stays whole or
# goes, and never blends with the blue, which would leave a bluish halo once cut out.
con_clave() { # source.svg width height output.png
    local svg=$1 w=$2 h=$3 png=$4 corte="$tmp/corte.png"
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$tmp/rgba.png"
    convert "$tmp/rgba.png" -channel A -threshold 50% +channel "$corte"
    convert "$corte" -background '#0000ff' -alpha remove -alpha off "${limpio[@]}" \
        -type TrueColor "PNG24:$png"

    # A pixel of the picture that was pure blue would open a hole: the number of blue pixels
    # must be exactly the number of transparent ones.
    local fondo azules
    fondo=$(convert "$corte" -alpha extract -negate -format '%[fx:round(mean*w*h)]' info:)
    azules=$(convert "$png" -fill black +opaque '#0000ff' -fill white -opaque '#0000ff' \
        -format '%[fx:round(mean*w*h)]' info:)
    if [[ $fondo != "$azules" ]]; then
        echo "$png: $azules píxeles azul puro, pero $fondo de fondo" >&2
        exit 1
    fi
}

for n in 1 2 3; do
    for v in "" alt; do
        con_clave "$src/sb$n$v.svg" 199 100 "$out/sb$n$v.png"
        con_clave "$src/sb$n$v.svg" 398 200 "$out/sb$n$v@2x.png"
    done
done
con_clave "$src/splash.svg" 291 405 "$out/splash.png"
con_clave "$src/splash.svg" 582 810 "$out/splash@2x.png"

# The About box's frames: baseline JPEG (not progressive), in colour, with no metadata; the
# @2x ones, from the same drawing at twice the size, for double-density screens.
for n in 1 2; do
    for lado in "300 240 " "600 480 @2x"; do
        read -r w h sufijo <<<"$lado"
        rsvg-convert -w "$w" -h "$h" "$src/acerca$n.svg" -o "$tmp/acerca.png"
        convert "$tmp/acerca.png" -background white -alpha remove -alpha off -strip \
            -type TrueColor -interlace none -sampling-factor 2x2,1x1,1x1 -quality 92 \
            "JPEG:$out/acerca$n$sufijo.jpg"
    done
done

# Icons: the 16-pixel one has a drawing of its own, the other sizes come from the 32-pixel one.
for s in 16 22 24 32 48 64 128 256; do
    fuente="$src/icono.svg"
    [[ $s == 16 ]] && fuente="$src/icono16.svg"
    rsvg-convert -w "$s" -h "$s" "$fuente" -o "$tmp/icono.png"
    convert "$tmp/icono.png" "${limpio[@]}" "PNG32:$out/icono-$s.png"
done
cp "$out/icono-32.png" "$out/icono32.png"

# The .ico has 256 colours: an 8-bit palette and a one-bit mask, so here too the alpha is
# cut before the colours are reduced.
convert "$out/icono-32.png" -channel A -threshold 50% +channel -colors 256 -type PaletteAlpha \
    "ICO:$out/hanoi.ico"

echo "Imágenes en $(pwd)/$out"
