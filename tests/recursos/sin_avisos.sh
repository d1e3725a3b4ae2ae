#!/bin/sh
# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker and fails when it fails or says anything at all: the
# desktop entry's and the manual page's checkers print their warnings but
# still end with status 0.
salida=$("$@" 2>&1)
estado=$?
printf '%s\n' "$salida"
[ "$estado" -eq 0 ] && [ -z "$salida" ]
