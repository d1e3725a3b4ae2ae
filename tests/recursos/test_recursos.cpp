// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every picture built into the program as the interface will read it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

const QRgb Azul = qRgb(0, 0, 255);

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QImage imagen(const QString& ruta) {
    QImage img;
    img.loadFromData(leer(ruta));
    return img;
}

bool esAzul(const QImage& img, int x, int y) { return img.pixel(x, y) == Azul; }

// A true 24-bit PNG: RGB colour with 8 bits per channel, no alpha and no palette. QImage turns
// it into 32 bits when it reads it, so the file's header is what is checked.
struct CabeceraPng {
    int ancho = 0, alto = 0, bits = 0, tipoColor = -1;
};

CabeceraPng cabeceraPng(const QByteArray& d) {
    CabeceraPng c;
    if (d.size() < 26 || !d.startsWith("\x89PNG\r\n\x1a\n") || d.mid(12, 4) != "IHDR")
        return c;
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    c.ancho = int(qFromBigEndian<quint32>(p + 16));
    c.alto = int(qFromBigEndian<quint32>(p + 20));
    c.bits = p[24];
    c.tipoColor = p[25];
    return c;
}

// Pixels of the picture next to the key that lean towards blue: the halo left by an anti-aliased
// edge blended with the background, which shows once the blue is taken away.
int pixelesDeHalo(const QImage& img) {
    int halo = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == Azul)
                continue;
            const bool junto = (x > 0 && esAzul(img, x - 1, y)) ||
                               (x + 1 < img.width() && esAzul(img, x + 1, y)) ||
                               (y > 0 && esAzul(img, x, y - 1)) ||
                               (y + 1 < img.height() && esAzul(img, x, y + 1));
            if (junto && qBlue(c) - qMax(qRed(c), qGreen(c)) > 90)
                ++halo;
        }
    return halo;
}

double fraccionAzul(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += esAzul(img, x, y);
    return double(n) / (r.width() * r.height());
}

double fraccionIgual(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) == b.pixel(x, y);
    return double(n) / (r.width() * r.height());
}

// Reading with libjpeg just as the About box does it; an error is returned instead of ending
// the program, which is what the default error handler would do.
struct ErrorJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf salto;
    char mensaje[JMSG_LENGTH_MAX];
};

void alFallar(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorJpeg*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->mensaje);
    std::longjmp(e->salto, 1);
}

struct Jpeg {
    QString error;
    int ancho = 0, alto = 0, componentes = 0;
    bool progresivo = true;
    J_COLOR_SPACE espacio = JCS_UNKNOWN;
    int filasLeidas = 0;
    std::vector<unsigned char> pixeles;
};

Jpeg decodificar(const QByteArray& datos) {
    Jpeg r;
    jpeg_decompress_struct cinfo;
    ErrorJpeg err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = alFallar;
    if (setjmp(err.salto)) {
        r.error = QString::fromLocal8Bit(err.mensaje);
        jpeg_destroy_decompress(&cinfo);
        return r;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(datos.constData()),
                 static_cast<unsigned long>(datos.size()));
    jpeg_read_header(&cinfo, TRUE);
    r.progresivo = jpeg_has_multiple_scans(&cinfo);
    r.espacio = cinfo.jpeg_color_space;
    jpeg_start_decompress(&cinfo);
    r.ancho = int(cinfo.output_width);
    r.alto = int(cinfo.output_height);
    r.componentes = cinfo.output_components;
    const int paso = r.ancho * r.componentes;
    r.pixeles.resize(std::size_t(paso) * r.alto);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW fila = r.pixeles.data() + std::size_t(cinfo.output_scanline) * paso;
        r.filasLeidas += int(jpeg_read_scanlines(&cinfo, &fila, 1));
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return r;
}

const QStringList Botones = {"sb1", "sb1alt", "sb2", "sb2alt", "sb3", "sb3alt"};
const QList<int> LadosIcono = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

class PruebaRecursos : public QObject {
    Q_OBJECT

  private slots:
    // What is in :/imagenes is exactly what the interface opens, no more and no less.
    void listaCompleta() {
        QSet<QString> esperadas = {"splash.png",  "splash@2x.png",  "acerca1.jpg", "acerca1@2x.jpg",
                                   "acerca2.jpg", "acerca2@2x.jpg", "icono32.png", "hanoi.ico"};
        for (const QString& b : Botones)
            esperadas << b + ".png" << b + "@2x.png";
        for (int n : LadosIcono)
            esperadas << QStringLiteral("icono-%1.png").arg(n);
        const QStringList hay = QDir(":/imagenes").entryList(QDir::Files);
        QCOMPARE(QSet<QString>(hay.begin(), hay.end()), esperadas);
    }

    // Buttons and splash: 24 bits, a pure blue background, the picture inside what shows and an
    // edge that leaves no blue halo when the key is made transparent.
    void conClave_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QRect>("visible"); // outside it everything is blue
        for (const QString& b : Botones) {
            // The button shows rows 1..97 and leaves its right third free.
            QTest::newRow(qPrintable(b)) << b + ".png" << QSize(199, 100) << QRect(0, 1, 133, 97);
            QTest::newRow(qPrintable(b + "@2x"))
                << b + "@2x.png" << QSize(398, 200) << QRect(0, 2, 266, 194);
        }
        QTest::newRow("splash") << "splash.png" << QSize(291, 405) << QRect(2, 2, 287, 401);
        QTest::newRow("splash@2x") << "splash@2x.png" << QSize(582, 810) << QRect(4, 4, 574, 802);
    }

    void conClave() {
        QFETCH(QString, nombre);
        QFETCH(QSize, tamano);
        QFETCH(QRect, visible);
        const QString ruta = ":/imagenes/" + nombre;
        const QByteArray datos = leer(ruta);
        QVERIFY2(!datos.isEmpty(), qPrintable(ruta));

        const CabeceraPng c = cabeceraPng(datos);
        QCOMPARE(QSize(c.ancho, c.alto), tamano);
        QCOMPARE(c.bits, 8);
        QCOMPARE(c.tipoColor, 2);

        const QImage img = imagen(ruta);
        QCOMPARE(img.size(), tamano);
        QVERIFY(!img.hasAlphaChannel());
        QCOMPARE(img.pixel(0, img.height() - 1), Azul);

        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!visible.contains(x, y) && !esAzul(img, x, y))
                    QFAIL(qPrintable(
                        QStringLiteral("dibujo fuera de lo visible en %1,%2").arg(x).arg(y)));

        // Neither blank nor wholly covered: there is background and there is picture.
        const double fondo = fraccionAzul(img, img.rect());
        QVERIFY2(fondo > 0.2 && fondo < 0.9, qPrintable(QString::number(fondo)));
        QCOMPARE(pixelesDeHalo(img), 0);
    }

    // The @2x version is the same picture: its outline, scaled down, matches the normal one.
    void dobleEsElMismoDibujo_data() {
        QTest::addColumn<QString>("nombre");
        for (const QString& b : Botones)
            QTest::newRow(qPrintable(b)) << b;
        QTest::newRow("splash") << "splash";
    }

    void dobleEsElMismoDibujo() {
        QFETCH(QString, nombre);
        const QImage normal = imagen(":/imagenes/" + nombre + ".png");
        const QImage doble = imagen(":/imagenes/" + nombre + "@2x.png");
        QCOMPARE(doble.size(), normal.size() * 2);
        int iguales = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const int azules = esAzul(doble, 2 * x, 2 * y) + esAzul(doble, 2 * x + 1, 2 * y) +
                                   esAzul(doble, 2 * x, 2 * y + 1) +
                                   esAzul(doble, 2 * x + 1, 2 * y + 1);
                iguales += (azules >= 2) == esAzul(normal, x, y);
            }
        const double parecido = double(iguales) / (normal.width() * normal.height());
        QVERIFY2(parecido > 0.97, qPrintable(QString::number(parecido)));
    }

    // Pressed, the penguin stays still and the digit moves: the right half of the picture is the
    // same and the digit's half changes. And every tower has a digit of its own.
    void pulsadoSoloGiraLaCifra_data() {
        QTest::addColumn<int>("torre");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }

    void pulsadoSoloGiraLaCifra() {
        QFETCH(int, torre);
        const QImage suelto = imagen(QStringLiteral(":/imagenes/sb%1.png").arg(torre));
        const QImage pulsado = imagen(QStringLiteral(":/imagenes/sb%1alt.png").arg(torre));
        const int siguiente = torre % 3 + 1;
        const QImage otro = imagen(QStringLiteral(":/imagenes/sb%1.png").arg(siguiente));
        const QImage otroPulsado = imagen(QStringLiteral(":/imagenes/sb%1alt.png").arg(siguiente));
        const QRect pinguino(80, 1, 53, 97);
        const QRect cifra(0, 1, 60, 97);
        QVERIFY(fraccionIgual(suelto, pulsado, pinguino) > 0.97);
        QVERIFY(fraccionIgual(suelto, pulsado, cifra) < 0.8);
        QVERIFY(fraccionIgual(suelto, otro, cifra) < 0.8);
        QVERIFY(fraccionIgual(pulsado, otroPulsado, cifra) < 0.8);
    }

    // The About box's frames are read with libjpeg directly, as in the box.
    void fotogramasAcerca_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("escala");
        QTest::newRow("acerca1") << "acerca1.jpg" << 1;
        QTest::newRow("acerca2") << "acerca2.jpg" << 1;
        QTest::newRow("acerca1@2x") << "acerca1@2x.jpg" << 2;
        QTest::newRow("acerca2@2x") << "acerca2@2x.jpg" << 2;
    }

    void fotogramasAcerca() {
        QFETCH(QString, nombre);
        QFETCH(int, escala);
        const QByteArray datos = leer(":/imagenes/" + nombre);
        QVERIFY(!datos.isEmpty());
        const Jpeg j = decodificar(datos);
        QVERIFY2(j.error.isEmpty(), qPrintable(j.error));
        QCOMPARE(j.ancho, 300 * escala);
        QCOMPARE(j.alto, 240 * escala);
        QCOMPARE(j.componentes, 3);
        QCOMPARE(j.espacio, JCS_YCbCr);
        QVERIFY(!j.progresivo);
        QCOMPARE(j.filasLeidas, 240 * escala);
        // No progressive start-of-frame marker (SOF2) in the file.
        QVERIFY(datos.contains("\xff\xc0"));
        QVERIFY(!datos.contains("\xff\xc2"));
    }

    // Each @2x frame is its 1x frame drawn twice as fine: each 2 x 2 block
    // averages to the 1x pixel, give or take the JPEG's own losses.
    void fotogramasDoblesDelMismoDibujo() {
        for (const char* n : {"acerca1", "acerca2"}) {
            const Jpeg a = decodificar(leer(QStringLiteral(":/imagenes/%1.jpg").arg(n)));
            const Jpeg b = decodificar(leer(QStringLiteral(":/imagenes/%1@2x.jpg").arg(n)));
            QVERIFY(a.error.isEmpty() && b.error.isEmpty());
            double diferencia = 0;
            for (int y = 0; y < a.alto; ++y)
                for (int x = 0; x < a.ancho; ++x)
                    for (int c = 0; c < 3; ++c) {
                        int suma = 0;
                        for (int dy = 0; dy < 2; ++dy)
                            for (int dx = 0; dx < 2; ++dx)
                                suma += b.pixeles[((2 * y + dy) * b.ancho + 2 * x + dx) * 3 + c];
                        diferencia += std::abs(suma / 4.0 - a.pixeles[(y * a.ancho + x) * 3 + c]);
                    }
            diferencia /= a.ancho * a.alto * 3.0;
            QVERIFY2(diferencia < 8, qPrintable(QStringLiteral("%1: %2").arg(n).arg(diferencia)));
        }
    }

    void fotogramasDistintos() {
        const Jpeg a = decodificar(leer(":/imagenes/acerca1.jpg"));
        const Jpeg b = decodificar(leer(":/imagenes/acerca2.jpg"));
        QVERIFY(a.error.isEmpty() && b.error.isEmpty());
        QCOMPARE(a.pixeles.size(), b.pixeles.size());
        std::size_t distintos = 0;
        for (std::size_t i = 0; i < a.pixeles.size(); ++i)
            distintos += std::abs(int(a.pixeles[i]) - int(b.pixeles[i])) > 40;
        // Something visible changes (the disc and the flipper), not the whole scene.
        const double fraccion = double(distintos) / a.pixeles.size();
        QVERIFY2(fraccion > 0.01 && fraccion < 0.3, qPrintable(QString::number(fraccion)));
    }

    void iconos_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("lado");
        QTest::newRow("icono32") << "icono32.png" << 32;
        for (int n : LadosIcono)
            QTest::newRow(qPrintable(QStringLiteral("icono-%1").arg(n)))
                << QStringLiteral("icono-%1.png").arg(n) << n;
    }

    void iconos() {
        QFETCH(QString, nombre);
        QFETCH(int, lado);
        const QImage img = imagen(":/imagenes/" + nombre);
        QCOMPARE(img.size(), QSize(lado, lado));
        // The motif fills the icon: the centre shows and the rounded corners do not.
        QCOMPARE(qAlpha(img.pixel(lado / 2, lado / 2)), 255);
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    }

    // The About box's .ico: 32 × 32 with 256 colours (an 8-bit palette).
    void icoDe256Colores() {
        const QByteArray d = leer(":/imagenes/hanoi.ico");
        QVERIFY(d.size() > 6 + 16 + 40);
        const auto* p = reinterpret_cast<const uchar*>(d.constData());
        QCOMPARE(qFromLittleEndian<quint16>(p + 2), quint16(1)); // icon, not cursor
        QVERIFY(qFromLittleEndian<quint16>(p + 4) >= 1);
        const uchar* entrada = p + 6;
        QCOMPARE(int(entrada[0]), 32);
        QCOMPARE(int(entrada[1]), 32);
        QCOMPARE(qFromLittleEndian<quint16>(entrada + 6), quint16(8));
        const quint32 desplazamiento = qFromLittleEndian<quint32>(entrada + 12);
        QVERIFY(desplazamiento + 40 <= quint32(d.size()));
        const uchar* bmp = p + desplazamiento;
        QCOMPARE(qFromLittleEndian<quint32>(bmp), quint32(40));
        QCOMPARE(qFromLittleEndian<qint32>(bmp + 4), 32);
        QCOMPARE(qFromLittleEndian<qint32>(bmp + 8), 64); // image plus mask
        QCOMPARE(qFromLittleEndian<quint16>(bmp + 14), quint16(8));

        if (!QImageReader::supportedImageFormats().contains("ico"))
            QSKIP("Qt sin el lector de .ico");
        const QImage img = imagen(":/imagenes/hanoi.ico");
        QCOMPARE(img.size(), QSize(32, 32));
        QCOMPARE(qAlpha(img.pixel(16, 16)), 255);
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    }
};

QTEST_GUILESS_MAIN(PruebaRecursos)
#include "test_recursos.moc"
