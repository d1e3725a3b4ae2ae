// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes while the program is asked to quit: none may hold it back.
#include "mensajes.h"

#include <QMessageBox>
#include <QtTest>

class PruebaMensajesSalida : public QObject {
    Q_OBJECT
  private:
    bool colgado_ = false;

    // Runs the application's own loop, which quit() needs, with a rescue
    // that breaks a hang and marks it.
    void ejecutar(std::function<void()> paso) {
        colgado_ = false;
        QTimer::singleShot(0, qApp, paso);
        // Long enough for a loaded machine: it fires only on a hang.
        QTimer::singleShot(10000, qApp, [this] {
            colgado_ = true;
            if (QWidget* w = QApplication::activeModalWidget())
                static_cast<QMessageBox*>(w)->done(0);
            QCoreApplication::exit(1);
        });
        QApplication::exec();
    }

  private slots:
    void salirMientrasSeMuestra() {
        bool devuelto = false;
        Aplicacion::setObservadorMensajes([](QMessageBox*) { QCoreApplication::quit(); });
        ejecutar([&] {
            ShowMessage("Lleva todos los discos");
            devuelto = true;
        });
        QVERIFY(devuelto);
        QVERIFY(!colgado_);
    }

    void abiertasTrasSalir() {
        int vistas = 0;
        bool devuelto = false;
        Aplicacion::setObservadorMensajes([&](QMessageBox*) { ++vistas; });
        ejecutar([&] {
            QCoreApplication::quit();
            MensajeInformacion("Pulsa ESC para cancelar", "Aviso:");
            ShowMessage("Fin");
            devuelto = true;
        });
        QVERIFY(devuelto);
        QVERIFY(!colgado_);
        QCOMPARE(vistas, 0);
    }
};

QTEST_MAIN(PruebaMensajesSalida)
#include "test_mensajes_salida.moc"
