#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian or Ubuntu packages the project needs. Asks apt only
# for what is missing.
#
#   bash tools/dependencias.sh            to build, play, test and re-render
#                                         the pictures (what jugar.sh and
#                                         probar.sh use)
#   bash tools/dependencias.sh paquete    the same, and the tools that build
#                                         and check the .deb (paquete.sh)
#
# The names are meant to be the same on Debian and Ubuntu; the README
# says which releases they were checked against, and how.
set -euo pipefail

# The game alone: compiler, CMake, Qt 6 Widgets and libjpeg; qt6-qpa-plugins
# and qt6-wayland bring the platforms.
# libx11-dev and libxcb1-dev: the window manager's word on a window's frame
# comes as an X event. fonts-liberation2: Liberation Sans, the face every
# window of the game is drawn in.
juego=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libx11-dev libxcb1-dev
  libjpeg-dev fonts-dejavu-core fonts-liberation2
)
# The test suite: GoogleTest, the end-to-end desktop (X server, window
# manager, xdotool, screenshots, the accessibility bus, a Wayland
# compositor, GNOME Shell with its XWayland and gdbus to talk to it, the
# Orca screen reader, GNOME's own face and the GTK theme through which Qt
# takes GNOME's font), the checks of the desktop entry, metainfo and manual
# page, clang-format for the layout of the C++ and clang-tidy for its names.
# Orca's case listens: speech-dispatcher with its audio plugins (an ALSA
# device that throws the sound away), espeak-ng to time each line, the
# Spanish locale built from `locales`, and gsettings (libglib2.0-bin,
# above) with its dconf store.
pruebas=(
  libgtest-dev
  xvfb xauth openbox xdotool imagemagick x11-utils x11-xserver-utils weston
  gnome-shell xwayland libglib2.0-bin
  dbus-x11 at-spi2-core python3 python3-pyatspi python3-gi orca
  fonts-cantarell qt6-gtk-platformtheme
  speech-dispatcher speech-dispatcher-audio-plugins espeak-ng locales
  dconf-gsettings-backend
  appstream desktop-file-utils man-db clang-format-14 clang-tidy-14
)
# Re-rendering the pictures of assets/ from their SVG sources.
imagenes=(librsvg2-bin imagemagick)
# Building and checking the Debian package.
paquete=(debhelper devscripts fakeroot lintian appstream desktop-file-utils)

paquetes=("${juego[@]}" "${pruebas[@]}" "${imagenes[@]}")
for grupo in "$@"; do
  case $grupo in
    paquete) paquetes+=("${paquete[@]}") ;;
    *) echo "uso: $0 [paquete]" >&2; exit 2 ;;
  esac
done

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if ((${#faltan[@]} == 0)); then
  exit 0
fi

echo "Instalando: ${faltan[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Another install on the machine (a second checkout's test command, the
# desktop's updater) holds dpkg's lock for a while: wait for it, not fail.
espera=(-o DPkg::Lock::Timeout=600)
$SUDO apt-get "${espera[@]}" update -qq
$SUDO apt-get "${espera[@]}" install -y -qq --no-install-recommends "${faltan[@]}"
