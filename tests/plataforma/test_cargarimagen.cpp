// Loading button pictures on a high-density screen: the @2x twin when there is one.
#include "botonimagen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class PruebaCargarImagen : public QObject {
    Q_OBJECT
  private slots:
    void picksTheDoubleSizeTwin() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QTemporaryDir dir;
        QImage normal(199, 100, QImage::Format_RGB32), doble(398, 200, QImage::Format_RGB32);
        normal.fill(Qt::blue);
        doble.fill(Qt::red);
        QVERIFY(normal.save(dir.filePath("sb1.png")));
        QVERIFY(doble.save(dir.filePath("sb1@2x.png")));
        QVERIFY(normal.save(dir.filePath("sb2.png")));

        const QPixmap conGemela = CargarImagen(dir.filePath("sb1.png"));
        QCOMPARE(conGemela.devicePixelRatio(), 2.0);
        QCOMPARE(conGemela.size(), QSize(398, 200));
        QCOMPARE(conGemela.deviceIndependentSize().toSize(), QSize(199, 100));

        const QPixmap sola = CargarImagen(dir.filePath("sb2.png"));
        QCOMPARE(sola.size(), QSize(199, 100));
        QCOMPARE(sola.devicePixelRatio(), 1.0);

        QVERIFY(CargarImagen(dir.filePath("no-existe.png")).isNull());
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
