// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of the board shapes, as the board draws them.
#include "forma.h"
#include "tablero.h"

#include <QImage>
#include <QScreen>
#include <QtTest>

namespace {
const QColor Fondo(255, 255, 0); // the board behind the shapes
const QColor Granate(128, 0, 0);
const QColor Verde(0, 128, 0);
const QPoint Origen(10, 10);
} // namespace

class PruebaForma : public QObject {
    Q_OBJECT
  private:
    Tablero* tablero_ = nullptr;

    QImage pintar(Forma& forma, int ancho, int alto) {
        forma.setGeometry(QRect(Origen, QSize(ancho, alto)));
        forma.show();
        return tablero_->grab().toImage();
    }
    QColor en(const QImage& imagen, int x, int y) const {
        return imagen.pixelColor(Origen + QPoint(x, y));
    }

  private slots:
    void init() {
        tablero_ = new Tablero;
        tablero_->setFrameStyle(QFrame::NoFrame);
        QPalette paleta;
        paleta.setColor(QPalette::Window, Fondo);
        tablero_->setPalette(paleta);
        tablero_->resize(120, 120);
        tablero_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tablero_));
    }
    void cleanup() {
        delete tablero_;
        tablero_ = nullptr;
    }

    void bordeYRelleno_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::newRow("palo") << int(TipoForma::Rectangulo) << 6 << 80;
        QTest::newRow("rectángulo pequeño") << int(TipoForma::Rectangulo) << 3 << 3;
        QTest::newRow("disco ancho") << int(TipoForma::RectanguloRedondeado) << 90 << 12;
        QTest::newRow("disco cuadrado") << int(TipoForma::RectanguloRedondeado) << 40 << 40;
        QTest::newRow("disco diminuto") << int(TipoForma::RectanguloRedondeado) << 5 << 3;
    }
    void bordeYRelleno() {
        QFETCH(int, tipo);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        Forma forma(TipoForma(tipo), tablero_);
        forma.setColor(Granate);
        const QImage img = pintar(forma, ancho, alto);
        const int esquina = std::min(ancho, alto) / 4;
        const int libre = tipo == int(TipoForma::Rectangulo) ? 0 : esquina / 2 + 1;

        // Outline on the widget's own border, away from rounded corners.
        for (int x = libre; x < ancho - libre; ++x) {
            QCOMPARE(en(img, x, 0), QColor(Qt::black));
            QCOMPARE(en(img, x, alto - 1), QColor(Qt::black));
        }
        for (int y = libre; y < alto - libre; ++y) {
            QCOMPARE(en(img, 0, y), QColor(Qt::black));
            QCOMPARE(en(img, ancho - 1, y), QColor(Qt::black));
        }
        // Inside, every pixel clear of the corners is the brush.
        for (int y = 1; y < alto - 1; ++y)
            for (int x = 1 + libre; x < ancho - 1 - libre; ++x)
                QCOMPARE(en(img, x, y), Granate);
        // Nothing leaks outside the widget.
        QCOMPARE(en(img, -1, alto / 2), Fondo);
        QCOMPARE(en(img, ancho, alto / 2), Fondo);
        QCOMPARE(en(img, ancho / 2, -1), Fondo);
        QCOMPARE(en(img, ancho / 2, alto), Fondo);
    }

    void lasEsquinasRedondeadasDejanVerElTablero_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::newRow("ancho") << 90 << 16;
        QTest::newRow("cuadrado") << 40 << 40;
        QTest::newRow("alto") << 20 << 60;
    }
    void lasEsquinasRedondeadasDejanVerElTablero() {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        Forma disco(TipoForma::RectanguloRedondeado, tablero_);
        disco.setColor(Verde);
        const QImage img = pintar(disco, ancho, alto);
        const QPoint esquinas[] = {{0, 0}, {ancho - 1, 0}, {0, alto - 1}, {ancho - 1, alto - 1}};
        for (const QPoint& p : esquinas)
            QCOMPARE(en(img, p.x(), p.y()), Fondo);
        QCOMPARE(en(img, ancho / 2, alto / 2), Verde);

        // The same size as a plain rectangle fills its corners.
        Forma palo(TipoForma::Rectangulo, tablero_);
        disco.hide();
        const QImage recto = pintar(palo, ancho, alto);
        for (const QPoint& p : esquinas)
            QCOMPARE(en(recto, p.x(), p.y()), QColor(Qt::black));
    }

    void tamanosDegenerados_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        for (int tipo : {int(TipoForma::Rectangulo), int(TipoForma::RectanguloRedondeado)}) {
            const char* n = tipo == int(TipoForma::Rectangulo) ? "recto" : "redondeado";
            QTest::addRow("%s 0x0", n) << tipo << 0 << 0;
            QTest::addRow("%s 0x10", n) << tipo << 0 << 10;
            QTest::addRow("%s 10x0", n) << tipo << 10 << 0;
            QTest::addRow("%s 1x1", n) << tipo << 1 << 1;
            QTest::addRow("%s 1x10", n) << tipo << 1 << 10;
            QTest::addRow("%s 10x1", n) << tipo << 10 << 1;
            QTest::addRow("%s 2x2", n) << tipo << 2 << 2;
        }
    }
    void tamanosDegenerados() {
        QFETCH(int, tipo);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        Forma forma(TipoForma(tipo), tablero_);
        forma.setColor(Granate);
        const QImage img = pintar(forma, ancho, alto);
        // No inside to fill: whatever is shown is outline.
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x)
                QCOMPARE(en(img, x, y), QColor(Qt::black));
        QCOMPARE(en(img, std::max(ancho, 1), 0), Fondo);
        QCOMPARE(en(img, 0, std::max(alto, 1)), Fondo);
    }

    void cambiarElColorRepinta() {
        Forma disco(TipoForma::RectanguloRedondeado, tablero_);
        disco.setColor(Granate);
        QCOMPARE(en(pintar(disco, 50, 10), 25, 5), Granate);
        disco.setColor(Verde);
        QCOMPARE(disco.color(), Verde);
        QCOMPARE(en(tablero_->grab().toImage(), 25, 5), Verde);
    }

    // The board is a raised panel: light top and left edges, dark bottom
    // and right ones, also when a repaint covers only part of an edge.
    void bisel_data() {
        QTest::addColumn<QRect>("zona");
        QTest::newRow("todo el tablero") << QRect(0, 0, 120, 90);
        QTest::newRow("esquina superior izquierda") << QRect(0, 0, 25, 15);
        QTest::newRow("esquina inferior derecha") << QRect(100, 70, 20, 20);
        QTest::newRow("franja de lado a lado") << QRect(0, 40, 120, 10);
        QTest::newRow("un píxel del borde inferior") << QRect(60, 89, 1, 1);
    }
    void bisel() {
        QFETCH(QRect, zona);
        Tablero panel;
        panel.resize(120, 90);
        Forma palo(TipoForma::Rectangulo, &panel);
        // Covers x 55 to 64 and y 8 to 81, with its outline on the outermost pixels; the brush
        // fills x 56 to 63 and y 9 to 80.
        palo.setGeometry(55, 8, 10, 74);
        QImage img(panel.size(), QImage::Format_RGB32);
        // Magenta marks what render() did not paint: a bevel pixel left out of the repaint keeps
        // it and fails the comparison.
        img.fill(Qt::magenta);
        // Only the zone is painted, where it lies on the board.
        panel.render(&img, zona.topLeft(), QRegion(zona));
        const QRgb claro = panel.palette().color(QPalette::Light).rgb();
        const QRgb oscuro = panel.palette().color(QPalette::Dark).rgb();
        const int derecha = panel.width() - 1;
        const int abajo = panel.height() - 1;
        for (int y = zona.top(); y <= zona.bottom(); ++y) {
            for (int x = zona.left(); x <= zona.right(); ++x) {
                const bool borde = x == 0 || y == 0 || x == derecha || y == abajo;
                if (!borde)
                    continue;
                // The dark edges win the shared corners: (119, 0) and (0, 89) are dark, and of the
                // four corners just (0, 0) is light.
                const bool claroAqui = (x == 0 && y < abajo) || (y == 0 && x < derecha);
                QCOMPARE(img.pixel(x, y), claroAqui ? claro : oscuro);
            }
        }
        // Inside the bevel the face colour and the shapes are drawn as usual.
        if (zona.contains(1, zona.center().y()))
            QCOMPARE(img.pixel(1, zona.center().y()),
                     panel.palette().color(QPalette::Window).rgb());
        // x 60 lies inside palo, and the y limits keep the check on its brush, white because no
        // colour was set. The whole board has its centre at y 44 and is checked; the one-pixel
        // zone at y 89 contains x 60 but lies below palo and is skipped.
        if (zona.contains(60, zona.center().y()) && zona.center().y() >= 9 &&
            zona.center().y() < 81)
            QCOMPARE(img.pixel(60, zona.center().y()), QColor(Qt::white).rgb());
    }

    // A repaint of part of the board gives the pixels a repaint of the
    // whole board gives there, whatever lies under or over a disc.
    void repintadoParcialIgualAlCompleto_data() {
        QTest::addColumn<QList<QRect>>("palos");
        QTest::addColumn<QList<QRect>>("discos");
        QTest::addColumn<QRect>("zona");
        const QRect disco(30, 40, 60, 12);
        QTest::newRow("disco sobre su palo")
            << QList<QRect>{{55, 8, 10, 74}} << QList<QRect>{disco} << disco;
        QTest::newRow("palo que empieza dentro del disco")
            << QList<QRect>{{55, 44, 10, 40}} << QList<QRect>{disco} << disco;
        QTest::newRow("palo que acaba dentro del disco")
            << QList<QRect>{{55, 8, 10, 40}} << QList<QRect>{disco} << disco;
        QTest::newRow("dos palos detrás")
            << QList<QRect>{{40, 8, 6, 74}, {70, 8, 6, 74}} << QList<QRect>{disco} << disco;
        QTest::newRow("disco sobre otro disco")
            << QList<QRect>{{55, 8, 10, 74}} << QList<QRect>{disco, {40, 46, 40, 12}}
            << QRect(40, 46, 40, 12);
        QTest::newRow("parte de un disco")
            << QList<QRect>{{55, 8, 10, 74}} << QList<QRect>{disco} << QRect(50, 42, 20, 6);
        QTest::newRow("sitio vacío")
            << QList<QRect>{{55, 8, 10, 74}} << QList<QRect>{disco} << QRect(30, 60, 60, 12);
        QTest::newRow("disco sobre el bisel")
            << QList<QRect>{} << QList<QRect>{{0, 77, 60, 13}} << QRect(0, 77, 60, 13);
    }
    void repintadoParcialIgualAlCompleto() {
        QFETCH(QList<QRect>, palos);
        QFETCH(QList<QRect>, discos);
        QFETCH(QRect, zona);
        Tablero panel;
        panel.resize(120, 90);
        for (const QRect& r : palos) {
            auto* f = new Forma(TipoForma::Rectangulo, &panel);
            f->setColor(Qt::black);
            f->setGeometry(r);
        }
        QList<Forma*> formasDeDisco;
        for (const QRect& r : discos) {
            formasDeDisco << new Forma(TipoForma::RectanguloRedondeado, &panel);
            formasDeDisco.last()->setColor(Granate);
            formasDeDisco.last()->setGeometry(r);
        }
        // Twice, the second time in another colour: nothing drawn for the
        // first may stand for the second. The zone alone, and with a bare
        // stretch of face far from it in the same paint, as a move repaints
        // two places at once.
        const QRect lejos(100, 70, 15, 10);
        for (const QColor& color : {Granate, Verde}) {
            formasDeDisco.last()->setColor(color);
            QImage entero(panel.size(), QImage::Format_RGB32);
            panel.render(&entero);
            for (const QRegion& region : {QRegion(zona), QRegion(zona) + lejos}) {
                QImage parte(panel.size(), QImage::Format_RGB32);
                parte.fill(Qt::magenta);
                panel.render(&parte, region.boundingRect().topLeft(), region);
                for (const QRect& r : region)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            QCOMPARE(parte.pixel(x, y), entero.pixel(x, y));
            }
        }
    }

    // The board keeps the pictures it composes in a table of bounded size,
    // and what it knows of each shape beside the shapes. More pictures than
    // the table holds, in alternate colours, and a shape gone from the
    // middle of the drawing order still leave each repaint as a full paint
    // leaves it.
    void muchosDibujosYUnaFormaQuitada() {
        Tablero panel;
        panel.setFrameStyle(QFrame::NoFrame);
        panel.resize(400, 60);
        auto* palo = new Forma(TipoForma::Rectangulo, &panel);
        palo->setColor(Qt::black);
        palo->setGeometry(QRect(195, 0, 10, 60));
        auto* quitada = new Forma(TipoForma::RectanguloRedondeado, &panel);
        quitada->setGeometry(QRect(0, 0, 30, 10));
        auto* disco = new Forma(TipoForma::RectanguloRedondeado, &panel);
        disco->setColor(Granate);
        disco->setGeometry(QRect(150, 20, 100, 12));
        delete quitada;
        // First only the colour changes, then the size too.
        for (int ancho = 19; ancho < 380; ++ancho) {
            disco->setColor(ancho % 2 ? Granate : Verde);
            if (ancho >= 20)
                disco->setGeometry(QRect(200 - ancho / 2, 20 + ancho % 3, ancho, 12));
            const QRect zona = disco->geometry();
            QImage entero(panel.size(), QImage::Format_RGB32);
            entero.fill(Qt::magenta);
            panel.render(&entero);
            QImage parte(panel.size(), QImage::Format_RGB32);
            parte.fill(Qt::magenta);
            panel.render(&parte, zona.topLeft(), QRegion(zona));
            for (int y = zona.top(); y <= zona.bottom(); ++y)
                for (int x = zona.left(); x <= zona.right(); ++x)
                    QCOMPARE(parte.pixel(x, y), entero.pixel(x, y));
        }
    }

    // What the screen holds of the board, as painted so far; no new paint.
    QColor enPantalla(int x, int y) {
        const QImage img = tablero_->screen()->grabWindow(tablero_->winId()).toImage();
        return img.pixelColor(Origen + QPoint(x, y));
    }

    // Deferred, a change waits for the owner's repaint, and reaches the
    // screen all the same within a refresh or two when none comes; leaving
    // the mode, or handing the changes over, takes them to the next pass.
    void losCambiosDiferidosLleganALaPantalla_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("nadie repinta") << "nadie";
        QTest::newRow("repintado del dueño") << "repintar";
        QTest::newRow("entregados al pase") << "publicar";
        QTest::newRow("fin del modo") << "fin";
    }
    void losCambiosDiferidosLleganALaPantalla() {
        QFETCH(QString, como);
        Forma disco(TipoForma::RectanguloRedondeado, tablero_);
        disco.setColor(Granate);
        disco.setGeometry(QRect(Origen, QSize(50, 10)));
        QTRY_COMPARE(enPantalla(25, 5), Granate);
        tablero_->setDiferido(true);
        disco.setColor(Verde);
        QVERIFY(tablero_->hayCambios());
        if (como == "repintar") {
            tablero_->repintarCambios();
            QCOMPARE(enPantalla(25, 5), Verde);
            QVERIFY(!tablero_->hayCambios());
        } else if (como == "publicar") {
            tablero_->publicar();
            QCoreApplication::processEvents();
            QCOMPARE(enPantalla(25, 5), Verde);
        } else if (como == "fin") {
            tablero_->setDiferido(false);
            QCoreApplication::processEvents();
            QCOMPARE(enPantalla(25, 5), Verde);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(enPantalla(25, 5), Verde, 1000);
        }
        QVERIFY(!tablero_->hayCambios());
    }

    void losClicsVanAlTablero() {
        Forma palo(TipoForma::Rectangulo, tablero_);
        palo.setGeometry(20, 20, 10, 50);
        QCOMPARE(tablero_->childAt(25, 40), nullptr);
    }

    // Later shapes are drawn over earlier ones, a hidden shape not at all,
    // and shapes die with their board.
    void ordenVisibilidadYPropiedad() {
        auto* palo = new Forma(TipoForma::Rectangulo, tablero_);
        palo->setColor(Qt::black);
        palo->setGeometry(40, 10, 6, 80);
        auto* disco = new Forma(TipoForma::Rectangulo, tablero_);
        disco->setColor(Granate);
        disco->setGeometry(20, 50, 50, 10);
        QCOMPARE(en(tablero_->grab().toImage(), 33, 45), Granate);
        disco->hide();
        QCOMPARE(en(tablero_->grab().toImage(), 33, 45), QColor(Qt::black));
        disco->move(20, 70);
        disco->show();
        QCOMPARE(en(tablero_->grab().toImage(), 33, 65), Granate);
        QCOMPARE(en(tablero_->grab().toImage(), 33, 45), QColor(Qt::black));
        QCOMPARE(tablero_->formas().size(), size_t(2));
        delete palo;
        QCOMPARE(tablero_->formas().size(), size_t(1));
        QCOMPARE(en(tablero_->grab().toImage(), 33, 45), Fondo);
        QPointer<Forma> vivo(disco);
        delete tablero_;
        tablero_ = nullptr;
        QVERIFY(vivo.isNull());
    }
};

QTEST_MAIN(PruebaForma)
#include "test_forma.moc"
