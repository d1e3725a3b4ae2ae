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
    QWidget* ventana_ = nullptr;
    Anunciador* superficie_ = nullptr;
    QLineEdit* otro_ = nullptr;
    QStatusBar* barra_ = nullptr;

    QString descripcion() const {
        return QAccessible::queryAccessibleInterface(superficie_)->text(QAccessible::Description);
    }
    bool activar(QWidget* w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

  private slots:
    void init() {
        ventana_ = new QWidget;
        auto* columna = new QVBoxLayout(ventana_);
        superficie_ = new Anunciador;
        otro_ = new QLineEdit;
        barra_ = new QStatusBar;
        columna->addWidget(superficie_);
        columna->addWidget(otro_);
        columna->addWidget(barra_);
        ventana_->resize(300, 200);
        ventana_->show();
        QVERIFY(activar(ventana_));
    }
    void cleanup() { delete ventana_; }

    // The help goes with the name the first time the focus comes, and then
    // no more: coming back says the name alone.
    void laAyudaSeDiceSoloLaPrimeraVez() {
        superficie_->setAyuda(QStringLiteral("Teclas 1, 2 y 3."));
        QCOMPARE(descripcion(), QStringLiteral("Teclas 1, 2 y 3."));
        superficie_->setFocus();
        QCOMPARE(descripcion(), QStringLiteral("Teclas 1, 2 y 3."));
        otro_->setFocus();
        QVERIFY(descripcion().isEmpty());
        superficie_->setFocus();
        QVERIFY(descripcion().isEmpty());
        QCOMPARE(superficie_->ayuda(), QStringLiteral("Teclas 1, 2 y 3."));
        superficie_->setAyuda(QStringLiteral("Otra."));
        QVERIFY(descripcion().isEmpty());
    }

    void elAvisoEsUnaNotificacionQueNoOcupaSitio() {
        superficie_->anunciar(QStringLiteral("Disco 1 a la Torre 3."));
        QWidget* aviso = superficie_->aviso();
        QCOMPARE(aviso->parentWidget(), superficie_);
        QAccessibleInterface* notificacion = QAccessible::queryAccessibleInterface(aviso);
        QCOMPARE(notificacion->role(), QAccessible::Notification);
        QCOMPARE(notificacion->text(QAccessible::Name), QStringLiteral("Disco 1 a la Torre 3."));
        QCOMPARE(superficie_->texto(), QStringLiteral("Disco 1 a la Torre 3."));
        QVERIFY(notificacion->state().readOnly);

        superficie_->colocarAviso(barra_);
        QCOMPARE(aviso->parentWidget(), static_cast<QWidget*>(barra_));
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->size(), QSize(0, 0));
        QVERIFY(aviso->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(aviso->focusPolicy(), Qt::NoFocus);
        // It dies with its surface, wherever it stands.
        QPointer<QWidget> vivo(aviso);
        delete superficie_;
        QVERIFY(vivo.isNull());
    }

    // While another window is active a screen reader would cut the line
    // short at the change of window: it waits and names the surface when the
    // focus is back. Said with its window active, it leaves the name alone.
    void loDichoConOtraVentanaActivaEsElNombreAlVolver() {
        superficie_->setFocus();
        superficie_->setEstado(QStringLiteral("5 discos."));
        QWidget dialogo;
        dialogo.show();
        QVERIFY(activar(&dialogo));
        superficie_->anunciar(QStringLiteral("Partida nueva de 3 discos en la Torre 1."));
        QCOMPARE(superficie_->estado(), QStringLiteral("5 discos."));
        dialogo.hide();
        QVERIFY(activar(ventana_));
        QTRY_COMPARE(QApplication::focusWidget(), superficie_);
        QCOMPARE(superficie_->estado(), QStringLiteral("Partida nueva de 3 discos en la Torre 1."));

        superficie_->setEstado(QStringLiteral("3 discos."));
        otro_->setFocus();
        superficie_->setFocus();
        QCOMPARE(superficie_->estado(), QStringLiteral("3 discos."));
        superficie_->anunciar(QStringLiteral("Elegida la Torre 1, disco 1."));
        QCOMPARE(superficie_->estado(), QStringLiteral("3 discos."));
    }
};

QTEST_MAIN(PruebaAnunciador)
#include "test_anunciador.moc"
