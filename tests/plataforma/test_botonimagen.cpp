// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The tower buttons: keyed pictures, mouse signals in order, no focus.
#include "botonimagen.h"

#include <QLineEdit>
#include <QPainter>
#include <QtTest>

namespace {
const QColor azul(0, 0, 255);
const QColor amarillo(255, 255, 0);
const QColor rojo(255, 0, 0);

// A 199 x 100 tower picture in small: key-colour background, a yellow block
// in the middle and a red line across its second row.
QPixmap dibujo(const QColor& clave, QSize tamano = QSize(199, 100)) {
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(clave);
    QPainter p(&img);
    p.fillRect(QRect(QPoint(0, 0), tamano).adjusted(60, 30, -60, -30), amarillo);
    p.fillRect(0, 1, tamano.width(), 1, rojo);
    return QPixmap::fromImage(img);
}
} // namespace

class PruebaBotonImagen : public QObject {
    Q_OBJECT
  private:
    QWidget* ventana = nullptr;
    BotonImagen* boton = nullptr;
    QLineEdit* campo = nullptr;
    QStringList sucesos;

    static QString nombre(Qt::MouseButton b) {
        return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "?";
    }
    QPoint enVentana(QPoint p) const { return boton->mapTo(ventana, p); }

  private slots:
    void init() {
        ventana = new QWidget;
        ventana->setAutoFillBackground(true);
        QPalette paleta = ventana->palette();
        paleta.setColor(QPalette::Window, QColor(0, 200, 200));
        ventana->setPalette(paleta);
        ventana->resize(300, 200);
        campo = new QLineEdit(ventana);
        campo->setGeometry(10, 150, 100, 20);
        boton = new BotonImagen(ventana);
        boton->setGeometry(10, 10, 217, 97);
        boton->setGlyph(dibujo(azul));
        sucesos.clear();
        connect(boton, &BotonImagen::ratonPulsado, this,
                [this](Qt::MouseButton b) { sucesos << "press " + nombre(b); });
        connect(boton, &BotonImagen::ratonSoltado, this,
                [this](Qt::MouseButton b) { sucesos << "release " + nombre(b); });
        connect(boton, &QAbstractButton::clicked, this, [this] { sucesos << "click"; });
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }
    void cleanup() { delete ventana; }

    void colorClaveTransparente_data() {
        QTest::addColumn<QColor>("clave");
        QTest::newRow("fondo azul") << azul;
        QTest::newRow("cualquier color abajo a la izquierda") << QColor(200, 0, 200);
    }
    void colorClaveTransparente() {
        QFETCH(QColor, clave);
        boton->setGlyph(dibujo(clave));
        const QImage img = boton->grab().toImage();
        const QColor cara = boton->palette().button().color();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(img.pixelColor(x, y) != clave,
                         qPrintable(QString("key at %1,%2").arg(x).arg(y)));
        // Where the key was, the button face shows; the picture elsewhere.
        QCOMPARE(img.pixelColor(30, 48), cara);
        QCOMPARE(img.pixelColor(108, 48), amarillo);
    }

    void dibujoCentradoYRecortado() {
        // 199 x 100 in 217 x 97: 9 pixels each side, the picture's first row
        // above the button and its second row on the button's first.
        const QImage img = boton->grab().toImage();
        QCOMPARE(img.pixelColor(9, 0), rojo);
        QCOMPARE(img.pixelColor(207, 0), rojo);
        QVERIFY(img.pixelColor(8, 0) != rojo);
        QVERIFY(img.pixelColor(208, 0) != rojo);
        // The yellow block covers picture rows 30 to 69.
        QVERIFY(img.pixelColor(108, 28) != amarillo);
        QCOMPARE(img.pixelColor(108, 29), amarillo);
        QCOMPARE(img.pixelColor(108, 68), amarillo);
        QVERIFY(img.pixelColor(108, 69) != amarillo);
    }

    void pulsadoSeVeHundido() {
        const QImage suelto = boton->grab().toImage();
        QTest::mousePress(ventana->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        QVERIFY(boton->isDown());
        const QImage hundido = boton->grab().toImage();
        QTest::mouseRelease(ventana->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        // The bevel turns round: the light top-left edge goes dark.
        QVERIFY(qGray(hundido.pixel(0, 50)) < qGray(suelto.pixel(0, 50)));
        QVERIFY(qGray(hundido.pixel(216, 50)) > qGray(suelto.pixel(216, 50)));
    }

    void dibujoIdaYVueltaPorUnIntermediario() {
        BotonImagen normal(ventana), alterno(ventana), temporal(ventana);
        const QPixmap a = dibujo(azul), b = dibujo(azul, QSize(50, 50));
        normal.setGlyph(a);
        alterno.setGlyph(b);
        for (int vez = 0; vez < 2; ++vez) {
            temporal.setGlyph(normal.glyph());
            normal.setGlyph(alterno.glyph());
            alterno.setGlyph(temporal.glyph());
        }
        QCOMPARE(normal.glyph().cacheKey(), a.cacheKey());
        QCOMPARE(alterno.glyph().cacheKey(), b.cacheKey());
    }

    void senalesDelRatonEnOrden_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QPoint>("suelta");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("clic izquierdo") << int(Qt::LeftButton) << QPoint(150, 60)
                                        << QStringList{"press L", "release L", "click"};
        QTest::newRow("izquierdo soltado fuera")
            << int(Qt::LeftButton) << QPoint(250, 150) << QStringList{"press L", "release L"};
        QTest::newRow("clic derecho")
            << int(Qt::RightButton) << QPoint(150, 60) << QStringList{"press R", "release R"};
        QTest::newRow("derecho soltado fuera")
            << int(Qt::RightButton) << QPoint(250, 150) << QStringList{"press R", "release R"};
    }
    void senalesDelRatonEnOrden() {
        QFETCH(int, tecla);
        QFETCH(QPoint, suelta);
        QFETCH(QStringList, esperado);
        QWindow* w = ventana->windowHandle();
        QTest::mousePress(w, Qt::MouseButton(tecla), {}, QPoint(100, 50));
        QTest::mouseMove(w, suelta);
        QTest::mouseRelease(w, Qt::MouseButton(tecla), {}, suelta);
        QCOMPARE(sucesos, esperado);
        QVERIFY(!boton->isDown());
    }

    void dobleClicSonDosPulsaciones() {
        // As the window system delivers it: press, release, press with a
        // double-click event after it, release.
        QTest::mouseDClick(ventana->windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
        const QStringList clic{"press L", "release L", "click"};
        QCOMPARE(sucesos, clic + clic);

        // The older form, where the double click stands for the second press.
        sucesos.clear();
        QTest::mousePress(boton, Qt::LeftButton);
        QTest::mouseRelease(boton, Qt::LeftButton);
        QTest::mouseDClick(boton, Qt::LeftButton);
        QTest::mouseRelease(boton, Qt::LeftButton);
        QCOMPARE(sucesos, clic + clic);

        // And the form where the double click follows the second press.
        sucesos.clear();
        QTest::mouseClick(boton, Qt::LeftButton);
        QTest::mousePress(boton, Qt::LeftButton);
        QTest::mouseDClick(boton, Qt::LeftButton);
        QTest::mouseRelease(boton, Qt::LeftButton);
        QCOMPARE(sucesos, clic + clic);
    }

    void nuncaTomaElFoco() {
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        campo->setFocus();
        QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        QCOMPARE(sucesos.last(), QString("click"));
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    void dibujoDeAltaDensidadATamanoLogico() {
        // 40 x 40 device pixels at ratio 2: a 20 x 20 picture whose yellow
        // middle (device 10..29) lands on logical 10..19 of a 30 x 30 button.
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(azul);
        QPainter(&img).fillRect(10, 10, 20, 20, amarillo);
        QPixmap doble = QPixmap::fromImage(img);
        doble.setDevicePixelRatio(2.0);
        boton->setGeometry(10, 10, 30, 30);
        boton->setGlyph(doble);
        const QImage vista = boton->grab().toImage();
        QCOMPARE(vista.size(), QSize(30, 30));
        QCOMPARE(vista.pixelColor(10, 10), amarillo);
        QCOMPARE(vista.pixelColor(19, 19), amarillo);
        QVERIFY(vista.pixelColor(9, 9) != amarillo);
        QVERIFY(vista.pixelColor(20, 20) != amarillo);
    }
};

QTEST_MAIN(PruebaBotonImagen)
#include "test_botonimagen.moc"
