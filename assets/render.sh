#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Vuelve a sacar todas las imágenes del juego de sus fuentes SVG (src/) a imagenes/.
# Necesita rsvg-convert (librsvg2-bin) e ImageMagick; tools/dependencias.sh los instala.
set -euo pipefail

cd "$(dirname "$0")"
src=src
out=imagenes
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# Sin fecha ni perfiles en los ficheros, para que volver a renderizar dé los mismos bytes.
limpio=(-strip -define png:exclude-chunks=date,time)

# Imagen con clave azul: el botón y la portada hacen transparente todo píxel azul puro, sin
# términos medios. Por eso el alfa se corta al 50 % antes de poner el fondo azul: el borde
# suavizado del dibujo (que es de trazo oscuro) queda entero o desaparece, y nunca se mezcla
# con el azul, que dejaría un halo azulado al recortar.
con_clave() { # fuente.svg ancho alto salida.png
    local svg=$1 w=$2 h=$3 png=$4 corte="$tmp/corte.png"
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$tmp/rgba.png"
    convert "$tmp/rgba.png" -channel A -threshold 50% +channel "$corte"
    convert "$corte" -background '#0000ff' -alpha remove -alpha off "${limpio[@]}" \
        -type TrueColor "PNG24:$png"

    # Un píxel del dibujo que fuese azul puro abriría un agujero: el número de píxeles azules
    # tiene que ser justo el de píxeles transparentes.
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

# Fotogramas del Acerca de: JPEG de línea base (no progresivo), en color, sin metadatos; el
# @2x, del mismo dibujo al doble, para pantallas de densidad doble.
for n in 1 2; do
    for lado in "300 240 " "600 480 @2x"; do
        read -r w h sufijo <<<"$lado"
        rsvg-convert -w "$w" -h "$h" "$src/acerca$n.svg" -o "$tmp/acerca.png"
        convert "$tmp/acerca.png" -background white -alpha remove -alpha off -strip \
            -type TrueColor -interlace none -sampling-factor 2x2,1x1,1x1 -quality 92 \
            "JPEG:$out/acerca$n$sufijo.jpg"
    done
done

# Iconos: a 16 píxeles hay un dibujo propio, el resto sale del de 32.
for s in 16 22 24 32 48 64 128 256; do
    fuente="$src/icono.svg"
    [[ $s == 16 ]] && fuente="$src/icono16.svg"
    rsvg-convert -w "$s" -h "$s" "$fuente" -o "$tmp/icono.png"
    convert "$tmp/icono.png" "${limpio[@]}" "PNG32:$out/icono-$s.png"
done
cp "$out/icono-32.png" "$out/icono32.png"

# El .ico es de 256 colores: paleta de 8 bits y una máscara de un bit, así que también aquí
# el alfa se corta antes de reducir colores.
convert "$out/icono-32.png" -channel A -threshold 50% +channel -colors 256 -type PaletteAlpha \
    "ICO:$out/hanoi.ico"

echo "Imágenes en $(pwd)/$out"
