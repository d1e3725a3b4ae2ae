// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The tower buttons: keyed pictures, mouse signals in order, no focus.
#include "botonimagen.h"

#include <QLineEdit>
#include <QPainter>
#include <QtTest>

namespace {
const QColor Azul(0, 0, 255);
const QColor Amarillo(255, 255, 0);
const QColor Rojo(255, 0, 0);

// A 199 x 100 tower picture in small: key-colour background, a yellow block
// in the middle and a red line across its second row.
QPixmap dibujo(const QColor& clave, QSize tamano = QSize(199, 100)) {
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(clave);
    QPainter p(&img);
    p.fillRect(QRect(QPoint(0, 0), tamano).adjusted(60, 30, -60, -30), Amarillo);
    p.fillRect(0, 1, tamano.width(), 1, Rojo);
    return QPixmap::fromImage(img);
}
} // namespace

class PruebaBotonImagen : public QObject {
    Q_OBJECT
  private:
    QWidget* ventana_ = nullptr;
    BotonImagen* boton_ = nullptr;
    QLineEdit* campo_ = nullptr;
    QStringList sucesos_;

    static QString nombre(Qt::MouseButton b) {
        return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "?";
    }
    QPoint enVentana(QPoint p) const { return boton_->mapTo(ventana_, p); }

  private slots:
    void init() {
        ventana_ = new QWidget;
        ventana_->setAutoFillBackground(true);
        QPalette paleta = ventana_->palette();
        paleta.setColor(QPalette::Window, QColor(0, 200, 200));
        ventana_->setPalette(paleta);
        ventana_->resize(300, 200);
        campo_ = new QLineEdit(ventana_);
        campo_->setGeometry(10, 150, 100, 20);
        boton_ = new BotonImagen(ventana_);
        boton_->setGeometry(10, 10, 217, 97);
        boton_->setGlyph(dibujo(Azul));
        sucesos_.clear();
        connect(boton_, &BotonImagen::ratonPulsado, this,
                [this](Qt::MouseButton b) { sucesos_ << "press " + nombre(b); });
        connect(boton_, &BotonImagen::ratonSoltado, this,
                [this](Qt::MouseButton b) { sucesos_ << "release " + nombre(b); });
        connect(boton_, &QAbstractButton::clicked, this, [this] { sucesos_ << "click"; });
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_));
    }
    void cleanup() { delete ventana_; }

    void colorClaveTransparente_data() {
        QTest::addColumn<QColor>("clave");
        QTest::newRow("fondo azul") << Azul;
        QTest::newRow("cualquier color abajo a la izquierda") << QColor(200, 0, 200);
    }
    void colorClaveTransparente() {
        QFETCH(QColor, clave);
        boton_->setGlyph(dibujo(clave));
        const QImage img = boton_->grab().toImage();
        const QColor cara = boton_->palette().button().color();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(img.pixelColor(x, y) != clave,
                         qPrintable(QString("key at %1,%2").arg(x).arg(y)));
        // Where the key was, the button face shows; the picture elsewhere.
        QCOMPARE(img.pixelColor(30, 48), cara);
        QCOMPARE(img.pixelColor(108, 48), Amarillo);
    }

    void dibujoCentradoYRecortado() {
        // 199 x 100 in 217 x 97: 9 pixels each side, the picture's first row
        // above the button and its second row on the button's first.
        const QImage img = boton_->grab().toImage();
        QCOMPARE(img.pixelColor(9, 0), Rojo);
        QCOMPARE(img.pixelColor(207, 0), Rojo);
        QVERIFY(img.pixelColor(8, 0) != Rojo);
        QVERIFY(img.pixelColor(208, 0) != Rojo);
        // The yellow block covers picture rows 30 to 69.
        QVERIFY(img.pixelColor(108, 28) != Amarillo);
        QCOMPARE(img.pixelColor(108, 29), Amarillo);
        QCOMPARE(img.pixelColor(108, 68), Amarillo);
        QVERIFY(img.pixelColor(108, 69) != Amarillo);
    }

    void pulsadoSeVeHundido() {
        const QImage suelto = boton_->grab().toImage();
        QTest::mousePress(ventana_->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        QVERIFY(boton_->isDown());
        const QImage hundido = boton_->grab().toImage();
        QTest::mouseRelease(ventana_->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        // The bevel turns round: the light top-left edge goes dark.
        QVERIFY(qGray(hundido.pixel(0, 50)) < qGray(suelto.pixel(0, 50)));
        QVERIFY(qGray(hundido.pixel(216, 50)) > qGray(suelto.pixel(216, 50)));
    }

    void dibujoIdaYVueltaPorUnIntermediario() {
        BotonImagen normal(ventana_), alterno(ventana_), temporal(ventana_);
        const QPixmap a = dibujo(Azul), b = dibujo(Azul, QSize(50, 50));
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
        QWindow* w = ventana_->windowHandle();
        QTest::mousePress(w, Qt::MouseButton(tecla), {}, QPoint(100, 50));
        QTest::mouseMove(w, suelta);
        QTest::mouseRelease(w, Qt::MouseButton(tecla), {}, suelta);
        QCOMPARE(sucesos_, esperado);
        QVERIFY(!boton_->isDown());
    }

    void dobleClicSonDosPulsaciones() {
        // As the window system delivers it: press, release, press with a
        // double-click event after it, release.
        QTest::mouseDClick(ventana_->windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
        const QStringList clic{"press L", "release L", "click"};
        QCOMPARE(sucesos_, clic + clic);

        // The older form, where the double click stands for the second press.
        sucesos_.clear();
        QTest::mousePress(boton_, Qt::LeftButton);
        QTest::mouseRelease(boton_, Qt::LeftButton);
        QTest::mouseDClick(boton_, Qt::LeftButton);
        QTest::mouseRelease(boton_, Qt::LeftButton);
        QCOMPARE(sucesos_, clic + clic);

        // And the form where the double click follows the second press.
        sucesos_.clear();
        QTest::mouseClick(boton_, Qt::LeftButton);
        QTest::mousePress(boton_, Qt::LeftButton);
        QTest::mouseDClick(boton_, Qt::LeftButton);
        QTest::mouseRelease(boton_, Qt::LeftButton);
        QCOMPARE(sucesos_, clic + clic);
    }

    void nuncaTomaElFoco() {
        ventana_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana_));
        campo_->setFocus();
        QTest::mouseClick(ventana_->windowHandle(), Qt::LeftButton, {}, enVentana({100, 50}));
        QCOMPARE(sucesos_.last(), QString("click"));
        QCOMPARE(QApplication::focusWidget(), campo_);
    }

    void dibujoDeAltaDensidadATamanoLogico() {
        // 40 x 40 device pixels at ratio 2: a 20 x 20 picture whose yellow
        // middle (device 10..29) lands on logical 10..19 of a 30 x 30 button.
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(Azul);
        QPainter(&img).fillRect(10, 10, 20, 20, Amarillo);
        QPixmap doble = QPixmap::fromImage(img);
        doble.setDevicePixelRatio(2.0);
        boton_->setGeometry(10, 10, 30, 30);
        boton_->setGlyph(doble);
        const QImage vista = boton_->grab().toImage();
        QCOMPARE(vista.size(), QSize(30, 30));
        QCOMPARE(vista.pixelColor(10, 10), Amarillo);
        QCOMPARE(vista.pixelColor(19, 19), Amarillo);
        QVERIFY(vista.pixelColor(9, 9) != Amarillo);
        QVERIFY(vista.pixelColor(20, 20) != Amarillo);
    }
};

QTEST_MAIN(PruebaBotonImagen)
#include "test_botonimagen.moc"
