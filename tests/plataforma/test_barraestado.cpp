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
int ultimaColumnaConTinta(QLabel* panel) {
    const QImage imagen = panel->grab().toImage();
    for (int x = imagen.width() - 2; x >= 1; --x)
        for (int y = 1; y < imagen.height() - 1; ++y)
            if (qGray(imagen.pixel(x, y)) < 100)
                return x;
    return -1;
}

// Whether the panel, asked for its tooltip as the pointer rests on it,
// shows one. A tooltip shown before goes first.
bool muestraAyuda(QLabel* panel) {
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
    QMainWindow* ventana_ = nullptr;
    BarraEstado* barra_ = nullptr;

  private slots:
    void init() {
        ventana_ = new QMainWindow;
        barra_ = new BarraEstado(4);
        ventana_->setStatusBar(barra_);
        ventana_->setCentralWidget(new QWidget);
        ventana_->resize(600, 300);
        const int anchos[] = {170, 110, 180, 120};
        for (int i = 0; i < 4; ++i)
            barra_->setAncho(i, anchos[i]);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_));
    }
    void cleanup() { delete ventana_; }

    void textosYAnchosPorPanel() {
        QCOMPARE(barra_->paneles(), 4);
        const QString textos[] = {"Discos: 5  (mín: 31)", "Movs: 0", "Tiempo: 0,00", "Vel: 0"};
        for (int i = 0; i < 4; ++i)
            barra_->setTexto(i, textos[i]);
        QTRY_COMPARE(barra_->etiqueta(3)->text(), textos[3]); // shown by the event loop
        int izquierda = -1;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(barra_->texto(i), textos[i]);
            QLabel* panel = barra_->etiqueta(i);
            QCOMPARE(panel->text(), textos[i]);
            QCOMPARE(panel->width(), barra_->ancho(i));
            QVERIFY(panel->x() > izquierda); // left to right in panel order
            izquierda = panel->x();
        }
        QCOMPARE(barra_->ancho(2), 180);

        barra_->setAncho(1, 60);
        QCoreApplication::processEvents();
        QCOMPARE(barra_->etiqueta(1)->width(), 60);
        QCOMPARE(barra_->ancho(1), 60);

        // Panels that do not exist are ignored.
        barra_->setTexto(4, "x");
        barra_->setTexto(-1, "x");
        barra_->setAncho(7, 10);
        QCOMPARE(barra_->texto(4), QString());
        QCOMPARE(barra_->ancho(-1), 0);
    }

    void cambiarElTextoNoMueveNada() {
        barra_->setTexto(2, "Tiempo: 0,00");
        QCoreApplication::processEvents();
        QList<QRect> antes;
        for (int i = 0; i < 4; ++i)
            antes << barra_->etiqueta(i)->geometry();
        const QSize ventanaAntes = ventana_->size();

        ContadorDisposicion contador;
        barra_->installEventFilter(&contador);
        ventana_->installEventFilter(&contador);
        // Each text reaches its panel, as the refresh timer would bring it:
        // a single event pass right after setTexto comes before that timer.
        for (const char* texto :
             {"Tiempo: 1,23", "Tiempo: 123456,78 un texto mucho más largo que el panel", ""}) {
            barra_->setTexto(2, texto);
            barra_->aplicarTextos();
            QCOMPARE(barra_->etiqueta(2)->text(), QString::fromUtf8(texto));
            QCoreApplication::processEvents();
        }
        QCOMPARE(contador.pedidas, 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(barra_->etiqueta(i)->geometry(), antes[i]);
        QCOMPARE(ventana_->size(), ventanaAntes);
    }

    void losPanelesNuncaEnsanchanLaVentana() {
        // The main window gives each panel a quarter of the board, and the
        // board may be wider than what is left for the bar.
        for (int i = 0; i < 4; ++i)
            barra_->setAncho(i, 400);
        ventana_->resize(500, 300);
        QCoreApplication::processEvents();
        QCOMPARE(ventana_->width(), 500);
        QVERIFY(ventana_->minimumSizeHint().width() < 500);
        QCOMPARE(barra_->etiqueta(3)->width(), 400); // cut by the bar, not shrunk
        QVERIFY(barra_->etiqueta(1)->x() < 500 && barra_->etiqueta(2)->x() > 500);
        QVERIFY(barra_->height() >= barra_->etiqueta(0)->height());
    }

    // A text wider than its panel stays whole for a screen reader and in the
    // tooltip, and is drawn shortened, clear of the bevel: never cut through
    // a letter at the panel's edge. Once it fits, it is drawn whole again.
    void unTextoLargoSeAcortaEnteroParaQuienLoLee() {
        const QString largo = "60 discos, mín. en 1152921504606846975 Movimientos";
        barra_->setAncho(0, 120);
        barra_->setTexto(0, largo);
        barra_->aplicarTextos();
        QLabel* panel = barra_->etiqueta(0);
        QCOMPARE(panel->text(), largo);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), largo);
        QVERIFY(barra_->recortado(0));
        const int tinta = ultimaColumnaConTinta(panel);
        QVERIFY(tinta > panel->width() / 2);
        // Cut by the panel, the ink would run into its last column inside the
        // bevel; shortened, it keeps the margin before it.
        QVERIFY2(tinta < panel->width() - 1 - panel->indent(), qPrintable(QString::number(tinta)));
        QVERIFY(muestraAyuda(panel));
        QCOMPARE(QToolTip::text(), largo);

        barra_->setTexto(1, "Movs: 0");
        barra_->aplicarTextos();
        QVERIFY(!barra_->recortado(1));
        QVERIFY(!muestraAyuda(barra_->etiqueta(1)));

        barra_->setAncho(0, 400);
        QVERIFY(!barra_->recortado(0));
        QVERIFY(!muestraAyuda(panel));
        barra_->setAncho(0, 120);
        barra_->setTexto(0, "5 discos");
        barra_->aplicarTextos();
        QVERIFY(!barra_->recortado(0));
        QToolTip::hideText();
    }

    void seLeeComoBarraDeEstadoDeEtiquetas() {
        barra_->setTexto(0, "Discos: 3  (mín: 7)");
        barra_->aplicarTextos();
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(barra_);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->role(), QAccessible::StatusBar);
        QAccessibleInterface* primero = QAccessible::queryAccessibleInterface(barra_->etiqueta(0));
        QCOMPARE(primero->role(), QAccessible::StaticText);
        QCOMPARE(primero->text(QAccessible::Name), QString("Discos: 3  (mín: 7)"));
        // A screen reader finds the panels first and in order.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(interfaz->child(i)->object(), barra_->etiqueta(i));
        // Plain text: markup is shown as typed.
        barra_->setTexto(1, "<b>Movs</b>");
        barra_->aplicarTextos();
        QCOMPARE(
            QAccessible::queryAccessibleInterface(barra_->etiqueta(1))->text(QAccessible::Name),
            QString("<b>Movs</b>"));
    }
};

QTEST_MAIN(PruebaBarraEstado)
#include "test_barraestado.moc"
