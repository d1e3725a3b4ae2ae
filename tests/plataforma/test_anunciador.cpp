// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The surface that tells a screen reader what changed: its name, its help,
// and the notification it shows, as a screen reader finds them.
#include "anunciador.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

class PruebaAnunciador : public QObject {
    Q_OBJECT
  private:
    QWidget* ventana = nullptr;
    Anunciador* superficie = nullptr;
    QLineEdit* otro = nullptr;
    QStatusBar* barra = nullptr;

    QString descripcion() const {
        return QAccessible::queryAccessibleInterface(superficie)->text(QAccessible::Description);
    }
    bool activar(QWidget* w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

  private slots:
    void init() {
        ventana = new QWidget;
        auto* columna = new QVBoxLayout(ventana);
        superficie = new Anunciador;
        otro = new QLineEdit;
        barra = new QStatusBar;
        columna->addWidget(superficie);
        columna->addWidget(otro);
        columna->addWidget(barra);
        ventana->resize(300, 200);
        ventana->show();
        QVERIFY(activar(ventana));
    }
    void cleanup() { delete ventana; }

    // The help goes with the name the first time the focus comes, and then
    // no more: coming back says the name alone.
    void laAyudaSeDiceSoloLaPrimeraVez() {
        superficie->setAyuda(QStringLiteral("Teclas 1, 2 y 3."));
        QCOMPARE(descripcion(), QStringLiteral("Teclas 1, 2 y 3."));
        superficie->setFocus();
        QCOMPARE(descripcion(), QStringLiteral("Teclas 1, 2 y 3."));
        otro->setFocus();
        QVERIFY(descripcion().isEmpty());
        superficie->setFocus();
        QVERIFY(descripcion().isEmpty());
        QCOMPARE(superficie->ayuda(), QStringLiteral("Teclas 1, 2 y 3."));
        superficie->setAyuda(QStringLiteral("Otra."));
        QVERIFY(descripcion().isEmpty());
    }

    void elAvisoEsUnaNotificacionQueNoOcupaSitio() {
        superficie->anunciar(QStringLiteral("Disco 1 a la Torre 3."));
        QWidget* aviso = superficie->aviso();
        QCOMPARE(aviso->parentWidget(), superficie);
        QAccessibleInterface* notificacion = QAccessible::queryAccessibleInterface(aviso);
        QCOMPARE(notificacion->role(), QAccessible::Notification);
        QCOMPARE(notificacion->text(QAccessible::Name), QStringLiteral("Disco 1 a la Torre 3."));
        QCOMPARE(superficie->texto(), QStringLiteral("Disco 1 a la Torre 3."));
        QVERIFY(notificacion->state().readOnly);

        superficie->colocarAviso(barra);
        QCOMPARE(aviso->parentWidget(), static_cast<QWidget*>(barra));
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->size(), QSize(0, 0));
        QVERIFY(aviso->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(aviso->focusPolicy(), Qt::NoFocus);
        // It dies with its surface, wherever it stands.
        QPointer<QWidget> vivo(aviso);
        delete superficie;
        QVERIFY(vivo.isNull());
    }

    // While another window is active a screen reader would cut the line
    // short at the change of window: it waits and names the surface when the
    // focus is back. Said with its window active, it leaves the name alone.
    void loDichoConOtraVentanaActivaEsElNombreAlVolver() {
        superficie->setFocus();
        superficie->setEstado(QStringLiteral("5 discos."));
        QWidget dialogo;
        dialogo.show();
        QVERIFY(activar(&dialogo));
        superficie->anunciar(QStringLiteral("Partida nueva de 3 discos en la Torre 1."));
        QCOMPARE(superficie->estado(), QStringLiteral("5 discos."));
        dialogo.hide();
        QVERIFY(activar(ventana));
        QTRY_COMPARE(QApplication::focusWidget(), superficie);
        QCOMPARE(superficie->estado(), QStringLiteral("Partida nueva de 3 discos en la Torre 1."));

        superficie->setEstado(QStringLiteral("3 discos."));
        otro->setFocus();
        superficie->setFocus();
        QCOMPARE(superficie->estado(), QStringLiteral("3 discos."));
        superficie->anunciar(QStringLiteral("Elegida la Torre 1, disco 1."));
        QCOMPARE(superficie->estado(), QStringLiteral("3 discos."));
    }
};

QTEST_MAIN(PruebaAnunciador)
#include "test_anunciador.moc"
