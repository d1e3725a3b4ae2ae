// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading pictures on a high-density screen: the @2x twin when there is one,
// keyed and scaled to the screen's own pixel ratio.
#include "botonimagen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class PruebaCargarImagen : public QObject {
    Q_OBJECT
  private slots:
    void eligeLaGemelaDeTamanoDoble() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QTemporaryDir carpeta;
        QImage normal(199, 100, QImage::Format_RGB32), doble(398, 200, QImage::Format_RGB32);
        normal.fill(Qt::blue);
        doble.fill(Qt::red);
        QVERIFY(normal.save(carpeta.filePath("sb1.png")));
        QVERIFY(doble.save(carpeta.filePath("sb1@2x.png")));
        QVERIFY(normal.save(carpeta.filePath("sb2.png")));

        const QPixmap conGemela = CargarImagen(carpeta.filePath("sb1.png"));
        QCOMPARE(conGemela.devicePixelRatio(), 2.0);
        QCOMPARE(conGemela.size(), QSize(398, 200));
        QCOMPARE(conGemela.deviceIndependentSize().toSize(), QSize(199, 100));

        const QPixmap sola = CargarImagen(carpeta.filePath("sb2.png"));
        QCOMPARE(sola.size(), QSize(199, 100));
        QCOMPARE(sola.devicePixelRatio(), 1.0);

        QVERIFY(CargarImagen(carpeta.filePath("no-existe.png")).isNull());
    }

    // A drawing with no blue in it, on the blue key, at the picture's own
    // ratio and at ratios that need scaling: the key turns transparent and no
    // drawn pixel takes any blue from it, not even along the blended edges.
    void sinFondoAntesDeEscalar_data() {
        QTest::addColumn<qreal>("propia");
        QTest::addColumn<qreal>("escala");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("1x a 1") << 1.0 << 1.0 << QSize(40, 20);
        QTest::newRow("2x a 2") << 2.0 << 2.0 << QSize(80, 40);
        QTest::newRow("2x a 1.5") << 2.0 << 1.5 << QSize(60, 30);
        QTest::newRow("2x a 1.25") << 2.0 << 1.25 << QSize(50, 25);
        QTest::newRow("2x a 3") << 2.0 << 3.0 << QSize(120, 60);
    }
    void sinFondoAntesDeEscalar() {
        QFETCH(qreal, propia);
        QFETCH(qreal, escala);
        QFETCH(QSize, tamano);
        const int lado = int(20 * propia);
        QImage imagen(2 * lado, lado, QImage::Format_RGB32);
        imagen.fill(qRgb(0, 0, 255));
        for (int y = lado / 4; y < lado - lado / 4; ++y)
            for (int x = lado / 4; x < 2 * lado - lado / 4; ++x)
                imagen.setPixel(x, y, (y + x) % 3 ? qRgb(200, 0, 0) : qRgb(20, 20, 20));
        QPixmap dibujo = QPixmap::fromImage(imagen);
        dibujo.setDevicePixelRatio(propia);

        const QPixmap hecho = SinFondo(dibujo, qRgb(0, 0, 255), escala);
        QCOMPARE(hecho.size(), tamano);
        QCOMPARE(hecho.devicePixelRatio(), escala);
        QCOMPARE(hecho.deviceIndependentSize().toSize(), QSize(40, 20));
        const QImage fuera = hecho.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(fuera.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(fuera.pixel(tamano.width() / 2, tamano.height() / 2)), 255);
        int conAzul = 0;
        for (int y = 0; y < fuera.height(); ++y)
            for (int x = 0; x < fuera.width(); ++x)
                if (qAlpha(fuera.pixel(x, y)) > 0 && qBlue(fuera.pixel(x, y)) > 30)
                    ++conAzul;
        QCOMPARE(conAzul, 0);
    }
};

int main(int argc, char** argv) {
    // The whole screen at twice the density, as on a high-density monitor.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PruebaCargarImagen prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "test_cargarimagen.moc"
