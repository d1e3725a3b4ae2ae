// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Jpeg: turns the embedded JPEG pictures into images, through libjpeg.
#include "jpeg.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstring>

#include <jpeglib.h>

namespace {

// Far above any picture of ours. A damaged header can claim 65500 x 65500;
// a progressive one makes libjpeg hold the whole image's coefficients while
// starting, gigabytes before we see a single row. libjpeg refuses, with an
// ordinary error, anything beyond this.
constexpr unsigned long long LimiteMemoria = 64ULL << 20;

// libjpeg reports a fatal error by calling error_exit, which must not
// return; we jump back to the last setjmp instead. Everything the jump
// crosses is plain C data: the frames that call setjmp hold no object with a
// destructor, and the image being filled lives in the caller's frame.
struct Descompresion {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    std::jmp_buf salto;
    int avisos;
};

Descompresion* desde(j_common_ptr info) {
    // error is not the first member, so go back from the client pointer.
    return static_cast<Descompresion*>(info->client_data);
}

[[noreturn]] void salirConError(j_common_ptr info) { std::longjmp(desde(info)->salto, 1); }

void callar(j_common_ptr) {}

// Level -1 is a warning. The one that matters is the stream ending early,
// which libjpeg would otherwise paper over with grey rows; any damage it
// warns about makes the picture unusable for us.
void contarAviso(j_common_ptr info, int nivel) {
    if (nivel < 0)
        ++desde(info)->avisos;
}

// Up to the start of decompression: dimensions known, RGB chosen.
bool empezar(Descompresion* d, const unsigned char* datos, unsigned long tamano) {
    std::memset(&d->info, 0, sizeof d->info);
    d->info.client_data = d; // kept by jpeg_create_decompress
    d->info.err = jpeg_std_error(&d->error);
    d->error.error_exit = salirConError;
    d->error.output_message = callar;
    d->error.emit_message = contarAviso;
    d->avisos = 0;
    if (setjmp(d->salto)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    d->info.mem->max_memory_to_use = static_cast<long>(LimiteMemoria);
    jpeg_mem_src(&d->info, datos, tamano);
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK || d->avisos > 0 ||
        3ULL * d->info.image_width * d->info.image_height > LimiteMemoria) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    d->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->info);
    if (d->info.output_components != 3 || d->avisos > 0) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    return true;
}

// The rest of the stream, row by row into destino, then the clean-up.
bool leerFilas(Descompresion* d, unsigned char* destino, std::size_t paso) {
    if (setjmp(d->salto)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW fila = destino + d->info.output_scanline * paso;
        if (jpeg_read_scanlines(&d->info, &fila, 1) != 1) {
            jpeg_destroy_decompress(&d->info);
            return false;
        }
    }
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return d->avisos == 0;
}

} // namespace

bool DecodificarJpeg(const QByteArray& datos, QImage& imagen) {
    imagen = QImage();
    if (datos.isEmpty())
        return false;

    Descompresion d;
    if (!empezar(&d, reinterpret_cast<const unsigned char*>(datos.constData()),
                 static_cast<unsigned long>(datos.size())))
        return false;

    // The size was checked against the limit before starting.
    QImage resultado(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB888);
    if (resultado.isNull()) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    if (!leerFilas(&d, resultado.bits(), static_cast<std::size_t>(resultado.bytesPerLine())))
        return false;
    imagen = std::move(resultado);
    return true;
}
