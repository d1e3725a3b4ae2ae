// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes: what they show and every way to close them.
#include "mensajes.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {
// Values copied from a box while it is open, for checks after it has closed. etiquetas 0 and
// partida true are the failing values, so a text label that is never found makes
// aspectoDeShowMessage() fail.
struct Vista {
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    Qt::TextFormat formato = Qt::AutoText;
    Qt::WindowModality modalidad = Qt::NonModal;
    QStringList botones;
    QPoint centro;
    int etiquetas = 0; // visible labels showing the text
    bool partida = true;
    int ancho = 0;
};

// Reads what the box itself reports. etiquetas, partida and ancho keep their defaults;
// aspectoDeShowMessage() fills them from the label.
Vista mirar(QMessageBox* caja) {
    Vista v;
    v.titulo = caja->windowTitle();
    v.texto = caja->text();
    v.icono = caja->icon();
    v.formato = caja->textFormat();
    v.modalidad = caja->windowModality();
    for (QAbstractButton* b : caja->buttons())
        v.botones << b->text();
    v.centro = caja->geometry().center();
    return v;
}
} // namespace

// ShowMessage() and MensajeInformacion() block while their box is open, so the tests act from an
// observer that receives the open box, or from a timer that fires in its event loop. The observer
// or timer must close the box; the checks on what it saw follow the call. Title, observer and main
// window are shared state in Aplicacion, and a change to one has to be put back for the next test.
class PruebaMensajes : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests; those that check the default title expect this one.
    void initTestCase() { Aplicacion::setTitulo("Título de prueba"); }
    // Observers capture locals by reference, so one left installed would outlive them.
    // seEncuentraComoElModalActivo() also relies on there being none.
    void cleanup() { Aplicacion::setObservadorMensajes({}); }

    void aspectoDeShowMessage() {
        const QString larga =
            "Lleva todos los discos desde la primera torre hasta la última, moviéndolos";
        const QString texto = larga + "\nde uno en uno.\n\n<b>sin</b> & marcas";
        Vista vista;
        QWidget ventana; // an active window elsewhere must not pull the box over
        ventana.setGeometry(0, 0, 200, 150);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        Aplicacion::setObservadorMensajes([&](QMessageBox* caja) {
            vista = mirar(caja);
            // One label shows the text as given, markup and line feeds
            // included, and breaks lines only where the text does.
            for (QLabel* l : caja->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == texto) {
                    // Takes format, wrapping and width from the label that is really on screen, in
                    // place of what the box reports.
                    ++vista.etiquetas;
                    vista.formato = l->textFormat();
                    vista.partida = l->wordWrap();
                    vista.ancho = l->width();
                }
            caja->button(QMessageBox::Ok)->click();
        });
        ShowMessage(texto);
        QCOMPARE(vista.titulo, QString("Título de prueba"));
        QCOMPARE(vista.texto, texto);
        QCOMPARE(vista.etiquetas, 1);
        QCOMPARE(vista.formato, Qt::PlainText);
        QVERIFY(!vista.partida);
        // The label must be wide enough for the longest line, unbroken, in the application font.
        QVERIFY(vista.ancho >= QFontMetrics(QApplication::font()).horizontalAdvance(larga));
        QCOMPARE(vista.icono, QMessageBox::NoIcon);
        QCOMPARE(vista.botones, QStringList{"OK"});
        QCOMPARE(vista.modalidad, Qt::ApplicationModal);
        const QPoint centro = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Allows 2 pixels for rounding when the box is centred in the part of the screen not taken
        // by panels.
        QVERIFY2(std::abs(vista.centro.x() - centro.x()) <= 2 &&
                     std::abs(vista.centro.y() - centro.y()) <= 2,
                 qPrintable(QString("%1,%2 vs %3,%4")
                                .arg(vista.centro.x())
                                .arg(vista.centro.y())
                                .arg(centro.x())
                                .arg(centro.y())));
    }

    void avisoConIconoYTitulo() {
        Vista vista;
        Aplicacion::setObservadorMensajes([&](QMessageBox* caja) {
            vista = mirar(caja);
            QTest::keyClick(caja, Qt::Key_Escape);
        });
        MensajeInformacion("Pulsa ESC para cancelar", "Aviso:");
        QCOMPARE(vista.titulo, QString("Aviso:"));
        QCOMPARE(vista.texto, QString("Pulsa ESC para cancelar"));
        QCOMPARE(vista.icono, QMessageBox::Information);
        QCOMPARE(vista.botones, QStringList{"OK"});
    }

    void seCierraDeTodasLasFormas_data() {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<bool>("aviso");
        for (bool aviso : {false, true})
            for (const char* forma : {"OK", "Enter", "Return", "Esc", "cierre del marco"})
                QTest::addRow("%s %s", aviso ? "aviso" : "mensaje", forma)
                    << QString(forma) << aviso;
    }
    void seCierraDeTodasLasFormas() {
        QFETCH(QString, forma);
        QFETCH(bool, aviso);
        int vistas = 0;
        Aplicacion::setObservadorMensajes([&](QMessageBox* caja) {
            ++vistas;
            // The button and the keys get simulated input events; for the frame's close button,
            // close() takes the place of the window manager's request.
            if (forma == "OK")
                QTest::mouseClick(caja->button(QMessageBox::Ok), Qt::LeftButton);
            else if (forma == "Enter")
                QTest::keyClick(caja, Qt::Key_Enter);
            else if (forma == "Return")
                QTest::keyClick(caja, Qt::Key_Return);
            else if (forma == "Esc")
                QTest::keyClick(caja, Qt::Key_Escape);
            else
                caja->close();
        });
        // Should the box ignore the way, this closes it so the failure shows.
        QTimer rescate;
        bool rescatado = false;
        rescate.setSingleShot(true);
        connect(&rescate, &QTimer::timeout, [&] {
            // The cast relies on the box being the modal widget at that moment. done(0) ends its
            // loop so that the call under test returns, and rescatado then fails the test.
            if (QWidget* w = QApplication::activeModalWidget()) {
                rescatado = true;
                w->hide();
                static_cast<QMessageBox*>(w)->done(0);
            }
        });
        // Long enough for a loaded machine: it fires only on a failure.
        rescate.start(10000);
        if (aviso)
            MensajeInformacion("Pulsa ESC para cancelar", "Aviso:");
        else
            ShowMessage("Hola");
        QCOMPARE(vistas, 1);
        QVERIFY(!rescatado);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void laVentanaActivaVuelveASerlo() {
        QWidget dialogo;
        dialogo.setGeometry(50, 50, 171, 137);
        dialogo.show();
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        Aplicacion::setObservadorMensajes([](QMessageBox* caja) {
            // The key waits until the box is active, so dialogo has lost activation and has to get
            // it back afterwards.
            QVERIFY(QTest::qWaitForWindowActive(caja));
            QTest::keyClick(caja, Qt::Key_Return);
        });
        ShowMessage("La velocidad debe estar entre 0 y 1000");
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    }

    // Every box belongs to the window it opens over: the game window, or
    // the modal dialog already open over it; the keyboard goes back there.
    void lasCajasSonDeLaVentanaSobreLaQueSeAbren() {
        QWidget principal;
        principal.setGeometry(0, 0, 300, 200);
        principal.show();
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        // principal lives on the stack, so the pointer is taken back with nullptr before the test
        // ends.
        Aplicacion::setVentanaPrincipal(&principal);

        QList<QWindow*> duenos;
        Aplicacion::setObservadorMensajes([&](QMessageBox* caja) {
            // transientParent() is the owner made known to the window system; windowHandle()
            // exists because the box is already shown.
            duenos << caja->windowHandle()->transientParent();
            caja->done(0);
        });
        QDialog dialogo;
        QWindow* duenoDialogo = nullptr;
        // Queued before EjecutarModal(), it runs inside that call's event loop, when the dialog is
        // already open and its owner is set.
        QTimer::singleShot(0, &dialogo, [&] {
            duenoDialogo = dialogo.windowHandle()->transientParent();
            ShowMessage("desde el diálogo");
            // The window itself: Qt counts a window whose owner is active as active too.
            QTRY_COMPARE(QApplication::activeWindow(), &dialogo);
            dialogo.done(0);
        });
        // Blocks until dialogo.done(0), so the second box opens with the dialog closed and belongs
        // to principal.
        EjecutarModal(&dialogo);
        ShowMessage("desde el juego");
        Aplicacion::setVentanaPrincipal(nullptr);

        QCOMPARE(duenoDialogo, principal.windowHandle());
        QCOMPARE(duenos, (QList<QWindow*>{dialogo.windowHandle(), principal.windowHandle()}));
        // Activation arrives through the event loop, so this retries instead of checking once.
        QTRY_COMPARE(QApplication::activeWindow(), &principal);
    }

    void seEncuentraComoElModalActivo() {
        QString titulo;
        // With no observer, the zero timer fires in the box's own event loop and finds the box
        // through Qt.
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caja);
            titulo = caja->windowTitle();
            QTest::keyClick(caja, Qt::Key_Escape);
        });
        ShowMessage("sin observador");
        QCOMPARE(titulo, QString("Título de prueba"));
    }

    void elTituloEsSoloNuestro() {
        // applicationDisplayName() falls back to the application name while unset. Equality shows
        // that setTitulo() did not set it; Qt would append it to window titles on some platforms.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        Aplicacion::setTitulo("Otro");
        QCOMPARE(Aplicacion::titulo(), QString("Otro"));
        Aplicacion::setTitulo("Título de prueba");
    }
};

QTEST_MAIN(PruebaMensajes)
#include "test_mensajes.moc"
