#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run, test and
# re-render its pictures. Asks apt only for what is missing.
set -euo pipefail

paquetes=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6opengl6-dev libx11-dev
  libjpeg62-turbo-dev libgtest-dev googletest
  xvfb xauth openbox xdotool imagemagick x11-utils x11-xserver-utils
  qt6-wayland weston
  dbus-x11 at-spi2-core python3 python3-pyatspi python3-gi
  librsvg2-bin fonts-dejavu-core
)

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
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
