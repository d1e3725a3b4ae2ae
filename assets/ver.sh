#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Sample sheets of the rendered pictures, to look at them as a player will see them.
# Leaves the PNGs in ${1:-/tmp/hanoi-ver}; touches nothing in the project.
set -euo pipefail

cd "$(dirname "$0")/imagenes"
dest=${1:-/tmp/hanoi-ver}
mkdir -p "$dest"
claro='#f4f4f4'
oscuro='#202428'

# What the button and the splash show: pure blue turns transparent, with no tolerance.
recortar() { convert "$1" -transparent '#0000ff' -background "$2" -flatten "$3"; }

# Counts the bluish pixels that are not the key's blue: a halo left by the cut-out.
halo() {
    convert "$1" -fx '(b-max(r,g) > 0.35 && !(r==0 && g==0 && b==1)) ? 1 : 0' \
        -format '%[fx:round(mean*w*h)]' info:
}

hoja() { # picture, visible crop (geometry), zoom
    local img=$1 vis=$2 zoom=$3 base=${1%.png} t
    t=$(mktemp -d)
    convert "$img" -crop "$vis" +repage "$t/visible.png"
    recortar "$t/visible.png" "$claro" "$t/claro.png"
    recortar "$t/visible.png" "$oscuro" "$t/oscuro.png"
    convert "$t/visible.png" "$t/claro.png" "$t/oscuro.png" -bordercolor '#808080' -border 2 \
        +append "$t/fila.png"
    convert "$t/fila.png" -filter point -resize "$zoom" "$t/grande.png"
    convert "$t/fila.png" "$t/grande.png" -background '#808080' -gravity west -append \
        "$dest/$base.png"
    printf '%-16s halo azulado: %s píxeles\n' "$img" "$(halo "$img")"
    rm -rf "$t"
}

# The buttons show only rows 1..97; the splash loses 2 pixels on each side.
for f in sb1 sb1alt sb2 sb2alt sb3 sb3alt; do
    hoja "$f.png" 199x97+0+1 300%
    hoja "$f@2x.png" 398x194+0+2 100%
done
hoja splash.png 287x401+2+2 200%
hoja splash@2x.png 574x802+4+4 100%

# About box: each frame as the box shows it (without the bottom 5 rows and with the icon on
# top, stretched to 33 × 33 at 144,200), and the two side by side, enlarged.
for n in 1 2; do
    convert "acerca$n.jpg" \( icono32.png -resize 33x33! \) -geometry +144+200 -composite \
        -crop 300x235+0+0 +repage "$dest/acerca$n-caja.png"
done
convert "$dest/acerca1-caja.png" "$dest/acerca2-caja.png" +append -filter point -resize 200% \
    "$dest/acerca.png"

# Icons of every size, on light and on dark, at their own size and enlarged to 128.
t=$(mktemp -d)
for s in 16 22 24 32 48 64 128 256; do
    for fondo in "$claro" "$oscuro"; do
        convert "icono-$s.png" -background "$fondo" -gravity center -extent 260x260 \
            "$t/$s-${fondo#\#}.png"
        convert "icono-$s.png" -filter point -resize 128x128 -background "$fondo" -flatten \
            -gravity center -extent 260x260 "$t/$s-${fondo#\#}-x.png"
    done
done
filas=()
for sufijo in "${claro#\#}" "${oscuro#\#}" "${claro#\#}-x" "${oscuro#\#}-x"; do
    fila=()
    for s in 16 22 24 32 48 64 128 256; do fila+=("$t/$s-$sufijo.png"); done
    convert "${fila[@]}" +append "$t/fila-$sufijo.png"
    filas+=("$t/fila-$sufijo.png")
done
convert "${filas[@]}" -append -resize 50% "$dest/iconos.png"
convert hanoi.ico -background "$oscuro" -flatten -filter point -resize 800% "$dest/hanoi-ico.png"
rm -rf "$t"

echo "Hojas en $dest"
