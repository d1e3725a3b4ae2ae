// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's two frames through our libjpeg decoder: the embedded
// pictures decode right, and damaged data of every kind fails quietly.
#include "plataforma/jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray recurso(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray primeroDe() { return recurso(QStringLiteral(":/imagenes/acerca1.jpg")); }

// A marker's offset: the 0xFF and its code.
qsizetype marcador(const QByteArray& datos, quint8 codigo) {
    return datos.indexOf(QByteArray("\xff") + char(codigo));
}

// Where the entropy-coded data of the first scan begins.
qsizetype inicioDelBarrido(const QByteArray& datos) {
    const qsizetype sos = marcador(datos, 0xDA);
    if (sos < 0)
        return -1;
    const int largo = (quint8(datos[sos + 2]) << 8) | quint8(datos[sos + 3]);
    return sos + 2 + largo;
}

void ponerTamano(QByteArray& datos, qsizetype sof, int ancho, int alto) {
    // SOF: marker, length (2), precision, height (2), width (2).
    datos[sof + 5] = char(alto >> 8);
    datos[sof + 6] = char(alto & 0xFF);
    datos[sof + 7] = char(ancho >> 8);
    datos[sof + 8] = char(ancho & 0xFF);
}

QByteArray jpegProgresivo() {
    QImage img(64, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(30, 90, 200));
    p.fillRect(0, 0, 32, 24, QColor(240, 200, 20));
    p.end();
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "jpeg");
    escritor.setProgressiveScanWrite(true);
    escritor.write(img);
    return datos;
}

// Decodes with stderr caught, so that anything libjpeg prints shows up.
struct Intento {
    bool ok = false;
    QImage imagen;
    qint64 impreso = 0;
    long picoKb = 0; // growth of the process's peak resident size
};

long picoResidenteKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}
Intento decodificar(const QByteArray& datos) {
    Intento r;
    r.imagen = QImage(4, 4, QImage::Format_RGB32); // must come back null on failure
    QTemporaryFile salida;
    if (!salida.open())
        qFatal("no temporary file");
    std::fflush(stderr);
    const int guardado = dup(STDERR_FILENO);
    dup2(salida.handle(), STDERR_FILENO);
    const long antes = picoResidenteKb();
    r.ok = DecodificarJpeg(datos, r.imagen);
    r.picoKb = picoResidenteKb() - antes;
    std::fflush(stderr);
    dup2(guardado, STDERR_FILENO);
    close(guardado);
    r.impreso = QFileInfo(salida.fileName()).size();
    return r;
}

} // namespace

class PruebaFotogramas : public QObject {
    Q_OBJECT
  private slots:
    void incrustados_data() {
        QTest::addColumn<QString>("ruta");
        QTest::newRow("acerca1") << QStringLiteral(":/imagenes/acerca1.jpg");
        QTest::newRow("acerca2") << QStringLiteral(":/imagenes/acerca2.jpg");
    }
    // Same pixels as an independent decoder sees them, in colour, the
    // right way up and with the channels in order.
    void incrustados() {
        QFETCH(QString, ruta);
        const QByteArray datos = recurso(ruta);
        QVERIFY2(!datos.isEmpty(), qPrintable(ruta));
        QImage imagen;
        QVERIFY(DecodificarJpeg(datos, imagen));
        QCOMPARE(imagen.size(), QSize(300, 240));
        QCOMPARE(imagen.format(), QImage::Format_RGB888);

        const QImage referencia =
            QImage::fromData(datos, "JPG").convertToFormat(QImage::Format_RGB888);
        QCOMPARE(referencia.size(), imagen.size());
        qint64 diferencia = 0;
        int coloreados = 0;
        for (int y = 0; y < imagen.height(); ++y) {
            const uchar* a = imagen.constScanLine(y);
            const uchar* b = referencia.constScanLine(y);
            for (int x = 0; x < imagen.width() * 3; x += 3) {
                for (int c = 0; c < 3; ++c)
                    diferencia += std::abs(int(a[x + c]) - int(b[x + c]));
                const int alto = std::max({a[x], a[x + 1], a[x + 2]});
                const int bajo = std::min({a[x], a[x + 1], a[x + 2]});
                coloreados += alto - bajo > 40;
            }
        }
        const double media = double(diferencia) / (300.0 * 240 * 3);
        QVERIFY2(media < 2.0, qPrintable(QString::number(media)));
        QVERIFY2(coloreados > 300 * 240 / 4, qPrintable(QString::number(coloreados)));
    }

    // Cut anywhere, even just before the end marker, the picture is refused.
    void cortados() {
        for (const QString& ruta :
             {QStringLiteral(":/imagenes/acerca1.jpg"), QStringLiteral(":/imagenes/acerca2.jpg")}) {
            const QByteArray datos = recurso(ruta);
            QVERIFY(datos.size() > 1000);
            QList<qsizetype> cortes;
            for (qsizetype n = 1; n < datos.size() - 2; n += 53)
                cortes << n;
            cortes << inicioDelBarrido(datos) << datos.size() - 2 << datos.size() - 1;
            for (const qsizetype n : cortes) {
                const Intento r = decodificar(datos.left(n));
                QVERIFY2(!r.ok && r.imagen.isNull(),
                         qPrintable(QStringLiteral("%1 cut to %2 bytes").arg(ruta).arg(n)));
                QCOMPARE(r.impreso, 0);
            }
        }
    }

    void danados_data() {
        QTest::addColumn<QByteArray>("datos");
        const QByteArray bueno = primeroDe();
        const qsizetype sof = marcador(bueno, 0xC0);
        const qsizetype dqt = marcador(bueno, 0xDB);
        const qsizetype dht = marcador(bueno, 0xC4);
        const qsizetype sos = marcador(bueno, 0xDA);
        const qsizetype barrido = inicioDelBarrido(bueno);
        QVERIFY(sof > 0 && dqt > 0 && dht > 0 && sos > 0 && barrido > sos);
        const qsizetype medio = (barrido + bueno.size()) / 2;

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("start marker alone") << bueno.left(2);
        QTest::newRow("no start marker") << bueno.mid(2);

        QByteArray d = bueno;
        d.insert(medio, "\xff\xd9", 2);
        QTest::newRow("end marker in the middle of the scan") << d;

        d = bueno;
        d[medio] = '\xff';
        d[medio + 1] = '\xd3';
        QTest::newRow("restart marker out of place") << d;

        d = bueno;
        d.replace(medio, 64, QByteArray(64, '\xff'));
        QTest::newRow("fill bytes over the scan") << d;

        d = bueno;
        d[dqt + 4] = char(0x05); // precision 0, table 5: there are only four
        QTest::newRow("quantisation table number out of range") << d;

        d = bueno;
        d[sof + 9] = 0; // component count
        QTest::newRow("frame without components") << d;

        d = bueno;
        d[sof + 11] = 0; // first component's sampling factors
        QTest::newRow("sampling factor zero") << d;

        d = bueno;
        ponerTamano(d, sof, 0, 240);
        QTest::newRow("zero width") << d;

        d = bueno;
        d[sof + 1] = char(0xC3); // lossless
        QTest::newRow("lossless frame") << d;

        d = bueno;
        for (int k = 5; k < 21; ++k)
            d[dht + k] = char(0xFF); // code counts far past 256 codes
        QTest::newRow("bogus Huffman table") << d;

        d = bueno;
        d[sos + 5] = char(0x77); // a component the frame does not have
        QTest::newRow("scan of an unknown component") << d;

        d = bueno;
        ponerTamano(d, sof, 65500, 65500);
        QTest::newRow("huge baseline picture") << d;

        const QByteArray progresivo = jpegProgresivo();
        const qsizetype sof2 = marcador(progresivo, 0xC2);
        QVERIFY(sof2 > 0);
        QTest::newRow("progressive cut short") << progresivo.left(progresivo.size() * 2 / 3);
        d = progresivo;
        ponerTamano(d, sof2, 65500, 65500);
        QTest::newRow("huge progressive picture") << d;
    }
    void danados() {
        QFETCH(QByteArray, datos);
        const Intento r = decodificar(datos);
        QVERIFY(!r.ok);
        QVERIFY(r.imagen.isNull());
        QCOMPARE(r.impreso, 0);
        // A size claimed by a damaged header is never believed enough to
        // fetch the memory for it.
        QVERIFY2(r.picoKb < 100 * 1024, qPrintable(QStringLiteral("%1 kB").arg(r.picoKb)));

        // Nothing is left broken for the next picture.
        QImage imagen;
        QVERIFY(DecodificarJpeg(primeroDe(), imagen));
        QCOMPARE(imagen.size(), QSize(300, 240));
    }

    void progresivoEntero() {
        QImage imagen;
        QVERIFY(DecodificarJpeg(jpegProgresivo(), imagen));
        QCOMPARE(imagen.size(), QSize(64, 48));
        const QColor arriba = imagen.pixelColor(10, 10);
        QVERIFY2(arriba.red() > 200 && arriba.blue() < 80, qPrintable(arriba.name()));
    }
};

QTEST_GUILESS_MAIN(PruebaFotogramas)
#include "test_fotogramas.moc"
