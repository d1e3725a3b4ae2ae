// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG decoding through libjpeg: good pictures decode, damaged data fails quietly.
#include "jpeg.h"
#include "semilla.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {
// Four flat quarters, so colours survive compression in their middles.
QImage cuadrantes() {
    QImage img(64, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 24, QColor(255, 0, 0));
    p.fillRect(32, 0, 32, 24, QColor(0, 0, 255));
    p.fillRect(0, 24, 32, 24, QColor(0, 160, 0));
    p.fillRect(32, 24, 32, 24, QColor(255, 255, 255));
    return img;
}

// Quality 95 keeps losses small enough for the tolerance in parecido. The result of save is
// ignored, so a failed write shows up only through the bytes, which decodificaRgb checks for the
// start marker.
QByteArray comoJpeg(const QImage& img) {
    QByteArray datos;
    QBuffer salida(&datos);
    salida.open(QIODevice::WriteOnly);
    img.save(&salida, "JPG", 95);
    return datos;
}

// Offset of the first 0xFF byte followed by tipo, or -1 when the pair is absent. Compressed scan
// data can't give a false match, since JPEG follows a literal 0xFF there with a zero byte.
qsizetype marcador(const QByteArray& datos, char tipo) {
    return datos.indexOf(QByteArray("\xff") + tipo);
}

// JPEG is lossy, so each channel may drift by up to 12: a red of 243 passes for 255, 242 does not.
bool parecido(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}
} // namespace

class PruebaJpeg : public QObject {
    Q_OBJECT
  private slots:
    void decodificaRgb() {
        const QByteArray datos = comoJpeg(cuadrantes());
        QVERIFY(datos.startsWith("\xff\xd8"));
        QImage imagen;
        QVERIFY(DecodificarJpeg(datos, imagen));
        QCOMPARE(imagen.size(), QSize(64, 48));
        QCOMPARE(imagen.format(), QImage::Format_RGB888);
        // Each point is the centre of a 32x24 quarter, well away from the edges where neighbouring
        // colours bleed together.
        const struct {
            QPoint p;
            QColor c;
        } muestras[] = {
            {{16, 12}, QColor(255, 0, 0)},
            {{48, 12}, QColor(0, 0, 255)},
            {{16, 36}, QColor(0, 160, 0)},
            {{48, 36}, QColor(255, 255, 255)},
        };
        for (const auto& m : muestras)
            QVERIFY2(parecido(imagen.pixelColor(m.p), m.c),
                     qPrintable(imagen.pixelColor(m.p).name() + " vs " + m.c.name()));

        // Grey pictures come out as RGB too.
        QByteArray gris = comoJpeg(cuadrantes().convertToFormat(QImage::Format_Grayscale8));
        QVERIFY(DecodificarJpeg(gris, imagen));
        QCOMPARE(imagen.format(), QImage::Format_RGB888);
        const QColor c = imagen.pixelColor(48, 36);
        QVERIFY(c.red() > 240 && c.red() == c.green() && c.green() == c.blue());
    }

    void datosDanadosFallan_data() {
        QTest::addColumn<QByteArray>("datos");
        const QByteArray bueno = comoJpeg(cuadrantes());
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("solo el marcador de inicio") << bueno.left(2);
        QTest::newRow("cabeceras sin barrido") << bueno.left(marcador(bueno, '\xda'));
        // For three components the scan header takes 14 bytes: 2 of marker, 2 of length, 1 of
        // count, 3 x 2 of component selectors and 3 of spectral parameters. The cut therefore
        // leaves no compressed data at all.
        QTest::newRow("cabeceras y la cabecera del barrido")
            << bueno.left(marcador(bueno, '\xda') + 14);
        QTest::newRow("cortado por la mitad") << bueno.left(bueno.size() / 2);
        // The picture data is whole here; the missing two-byte end marker alone must make decoding
        // fail.
        QTest::newRow("sin el marcador final") << bueno.left(bueno.size() - 2);

        QByteArray anchoCero = bueno;
        const qsizetype sof = marcador(bueno, '\xc0');
        QVERIFY(sof > 0);
        // Counting from the marker's first byte, length is at 2-3, precision at 4, height at 5-6
        // and width at 7-8.
        anchoCero[sof + 7] = 0; // SOF: marker, length, precision, height, width
        anchoCero[sof + 8] = 0;
        QTest::newRow("ancho cero") << anchoCero;

        // Only the low 32 bits seed Qt's generator: the same either way.
        QRandomGenerator azar(static_cast<quint32>(semillaDePrueba()));
        QByteArray basura(4096, Qt::Uninitialized);
        for (char& c : basura)
            c = char(azar.bounded(256));
        QTest::newRow("basura") << basura;
        QTest::newRow("basura tras un marcador de inicio") << QByteArray("\xff\xd8") + basura;
        QTest::newRow("texto") << QByteArray("no soy una imagen");
    }
    void datosDanadosFallan() {
        QFETCH(QByteArray, datos);
        // Starts out non-null so that the isNull check below proves a failed decode clears the
        // caller's image.
        QImage imagen(8, 8, QImage::Format_RGB32);

        // libjpeg must not talk: catch anything written to stderr meanwhile.
        QTemporaryFile salida;
        QVERIFY(salida.open());
        // Flushed before the switch so earlier text stays out of the file, and again before
        // switching back so the decoder's text lands in it.
        std::fflush(stderr);
        const int guardado = dup(STDERR_FILENO);
        dup2(salida.handle(), STDERR_FILENO);
        const bool ok = DecodificarJpeg(datos, imagen);
        std::fflush(stderr);
        // Restored before any check, because a failing QVERIFY returns at once and would leave
        // stderr pointing at the temporary file.
        dup2(guardado, STDERR_FILENO);
        close(guardado);

        QVERIFY(!ok);
        QVERIFY(imagen.isNull());
        QCOMPARE(QFileInfo(salida.fileName()).size(), 0);
    }

    // A failed decode must leave nothing behind that spoils the next one in the same process.
    void sigueFuncionandoTrasLosFallos() {
        QImage imagen;
        QVERIFY(!DecodificarJpeg(QByteArray("\xff\xd8\xff"), imagen));
        QVERIFY(DecodificarJpeg(comoJpeg(cuadrantes()), imagen));
        QCOMPARE(imagen.size(), QSize(64, 48));
    }
};

QTEST_GUILESS_MAIN(PruebaJpeg)
#include "test_jpeg.moc"
