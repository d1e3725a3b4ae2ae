// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The four-panel status bar: texts, widths, and text changes that move nothing.
#include "barraestado.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolTip>
#include <QtTest>

namespace {
// Counts the layout requests a widget receives.
class ContadorDisposicion : public QObject {
  public:
    int pedidas = 0;
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::LayoutRequest)
            ++pedidas;
        return false;
    }
};
// The rightmost column of a panel's picture with text ink in it, inside its
// one-pixel bevel; -1 when none.
int UltimaColumnaConTinta(QLabel* panel) {
    const QImage imagen = panel->grab().toImage();
    for (int x = imagen.width() - 2; x >= 1; --x)
        for (int y = 1; y < imagen.height() - 1; ++y)
            if (qGray(imagen.pixel(x, y)) < 100)
                return x;
    return -1;
}

// Whether the panel, asked for its tooltip as the pointer rests on it,
// shows one. A tooltip shown before goes first.
bool MuestraAyuda(QLabel* panel) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return true;
    QHelpEvent ayuda(QEvent::ToolTip, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(panel, &ayuda);
    return QToolTip::isVisible();
}
} // namespace

class PruebaBarraEstado : public QObject {
    Q_OBJECT
  private:
    QMainWindow* ventana = nullptr;
    BarraEstado* barra = nullptr;

  private slots:
    void init() {
        ventana = new QMainWindow;
        barra = new BarraEstado(4);
        ventana->setStatusBar(barra);
        ventana->setCentralWidget(new QWidget);
        ventana->resize(600, 300);
        const int anchos[] = {170, 110, 180, 120};
        for (int i = 0; i < 4; ++i)
            barra->setAncho(i, anchos[i]);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }
    void cleanup() { delete ventana; }

    void textosYAnchosPorPanel() {
        QCOMPARE(barra->paneles(), 4);
        const QString textos[] = {"Discos: 5  (mín: 31)", "Movs: 0", "Tiempo: 0,00", "Vel: 0"};
        for (int i = 0; i < 4; ++i)
            barra->setTexto(i, textos[i]);
        QTRY_COMPARE(barra->etiqueta(3)->text(), textos[3]); // shown by the event loop
        int izquierda = -1;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(barra->texto(i), textos[i]);
            QLabel* panel = barra->etiqueta(i);
            QCOMPARE(panel->text(), textos[i]);
            QCOMPARE(panel->width(), barra->ancho(i));
            QVERIFY(panel->x() > izquierda); // left to right in panel order
            izquierda = panel->x();
        }
        QCOMPARE(barra->ancho(2), 180);

        barra->setAncho(1, 60);
        QCoreApplication::processEvents();
        QCOMPARE(barra->etiqueta(1)->width(), 60);
        QCOMPARE(barra->ancho(1), 60);

        // Panels that do not exist are ignored.
        barra->setTexto(4, "x");
        barra->setTexto(-1, "x");
        barra->setAncho(7, 10);
        QCOMPARE(barra->texto(4), QString());
        QCOMPARE(barra->ancho(-1), 0);
    }

    // The game writes its texts in UTF-8; they reach the panels whole, and
    // a text the same as the one there leaves nothing waiting to be shown.
    void losTextosEnUtf8LleganEnterosYLosIgualesNoCuentan() {
        const char* textos[] = {"3 discos, mín. en 7 Movimientos", "Llevas 7 movimientos", "0.83s",
                                "Velocidad: 8٫43 mov/seg"};
        for (int i = 0; i < 4; ++i)
            barra->setTextoUtf8(i, textos[i]);
        QVERIFY(barra->aplicarAtrasados(0));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(barra->texto(i), QString::fromUtf8(textos[i]));
            QCOMPARE(barra->etiqueta(i)->text(), QString::fromUtf8(textos[i]));
        }
        barra->setTextoUtf8(3, textos[3]);
        barra->setTexto(1, QString::fromUtf8(textos[1]));
        QVERIFY(!barra->aplicarAtrasados(0));
        barra->setTextoUtf8(3, "Velocidad: 8٫44 mov/seg");
        QVERIFY(barra->aplicarAtrasados(0));
        QCOMPARE(barra->etiqueta(3)->text(), QString::fromUtf8("Velocidad: 8٫44 mov/seg"));
    }

    void cambiarElTextoNoMueveNada() {
        barra->setTexto(2, "Tiempo: 0,00");
        QCoreApplication::processEvents();
        QList<QRect> antes;
        for (int i = 0; i < 4; ++i)
            antes << barra->etiqueta(i)->geometry();
        const QSize ventanaAntes = ventana->size();

        ContadorDisposicion contador;
        barra->installEventFilter(&contador);
        ventana->installEventFilter(&contador);
        // Each text reaches its panel, as the refresh timer would bring it:
        // a single event pass right after setTexto comes before that timer.
        for (const char* texto :
             {"Tiempo: 1,23", "Tiempo: 123456,78 un texto mucho más largo que el panel", ""}) {
            barra->setTexto(2, texto);
            barra->aplicarTextos();
            QCOMPARE(barra->etiqueta(2)->text(), QString::fromUtf8(texto));
            QCoreApplication::processEvents();
        }
        QCOMPARE(contador.pedidas, 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(barra->etiqueta(i)->geometry(), antes[i]);
        QCOMPARE(ventana->size(), ventanaAntes);
    }

    void losPanelesNuncaEnsanchanLaVentana() {
        // The main window gives each panel a quarter of the board, and the
        // board may be wider than what is left for the bar.
        for (int i = 0; i < 4; ++i)
            barra->setAncho(i, 400);
        ventana->resize(500, 300);
        QCoreApplication::processEvents();
        QCOMPARE(ventana->width(), 500);
        QVERIFY(ventana->minimumSizeHint().width() < 500);
        QCOMPARE(barra->etiqueta(3)->width(), 400); // cut by the bar, not shrunk
        QVERIFY(barra->etiqueta(1)->x() < 500 && barra->etiqueta(2)->x() > 500);
        QVERIFY(barra->height() >= barra->etiqueta(0)->height());
    }

    // A text wider than its panel stays whole for a screen reader and in the
    // tooltip, and is drawn shortened, clear of the bevel: never cut through
    // a letter at the panel's edge. Once it fits, it is drawn whole again.
    void unTextoLargoSeAcortaEnteroParaQuienLoLee() {
        const QString largo = "60 discos, mín. en 1152921504606846975 Movimientos";
        barra->setAncho(0, 120);
        barra->setTexto(0, largo);
        barra->aplicarTextos();
        QLabel* panel = barra->etiqueta(0);
        QCOMPARE(panel->text(), largo);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), largo);
        QVERIFY(barra->recortado(0));
        const int tinta = UltimaColumnaConTinta(panel);
        QVERIFY(tinta > panel->width() / 2);
        // Cut by the panel, the ink would run into its last column inside the
        // bevel; shortened, it keeps the margin before it.
        QVERIFY2(tinta < panel->width() - 1 - panel->indent(), qPrintable(QString::number(tinta)));
        QVERIFY(MuestraAyuda(panel));
        QCOMPARE(QToolTip::text(), largo);

        barra->setTexto(1, "Movs: 0");
        barra->aplicarTextos();
        QVERIFY(!barra->recortado(1));
        QVERIFY(!MuestraAyuda(barra->etiqueta(1)));

        barra->setAncho(0, 400);
        QVERIFY(!barra->recortado(0));
        QVERIFY(!MuestraAyuda(panel));
        barra->setAncho(0, 120);
        barra->setTexto(0, "5 discos");
        barra->aplicarTextos();
        QVERIFY(!barra->recortado(0));
        QToolTip::hideText();
    }

    void seLeeComoBarraDeEstadoDeEtiquetas() {
        barra->setTexto(0, "Discos: 3  (mín: 7)");
        barra->aplicarTextos();
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(barra);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->role(), QAccessible::StatusBar);
        QAccessibleInterface* primero = QAccessible::queryAccessibleInterface(barra->etiqueta(0));
        QCOMPARE(primero->role(), QAccessible::StaticText);
        QCOMPARE(primero->text(QAccessible::Name), QString("Discos: 3  (mín: 7)"));
        // A screen reader finds the panels first and in order.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(interfaz->child(i)->object(), barra->etiqueta(i));
        // Plain text: markup is shown as typed.
        barra->setTexto(1, "<b>Movs</b>");
        barra->aplicarTextos();
        QCOMPARE(QAccessible::queryAccessibleInterface(barra->etiqueta(1))->text(QAccessible::Name),
                 QString("<b>Movs</b>"));
    }
};

QTEST_MAIN(PruebaBarraEstado)
#include "test_barraestado.moc"
