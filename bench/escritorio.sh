# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first thing by a bench script, from the checkout's root:
#
#   source bench/escritorio.sh x11 [weston] [gnome] -- "$@"
#
# Runs the calling script again inside the test harness's desktops (tests/e2e/entorno.py, with
# no D-Bus session and no accessibility bus), which end with everything started in them, also
# if the script is killed. There the script has the first desktop's DISPLAY, QT_QPA_PLATFORM and
# runtime folder, and $HANOI_ESCRITORIOS/NAME holds the arguments for `env` that take a program
# to another one; the locale is C.UTF-8.
if [[ -z ${HANOI_ESCRITORIOS:-} ]]; then
  escritorios=()
  while [[ $1 != -- ]]; do
    escritorios+=(--escritorio "$1")
    shift
  done
  shift
  bash tools/dependencias.sh
  exec /usr/bin/python3 tests/e2e/entorno.py --sin-bus "${escritorios[@]}" -- bash "bench/${0##*/}" "$@"
fi
export LC_ALL=C.UTF-8
