// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Jpeg: turns the embedded JPEG pictures into images, through libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a whole JPEG into an RGB888 image. Empty, cut short or damaged
// data gives false and a null image; nothing is printed and nothing leaks.
bool DecodificarJpeg(const QByteArray& datos, QImage& imagen);
