// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader meets it: where the keyboard focus is, what
// the focused board says after each change, and the names of the controls
// and pictures of every window. Which events carry the changes to the
// accessibility bus is seen from outside, in the end-to-end cases.
#include "ventanas_prueba.h"

#include "plataforma/barraestado.h"
#include "plataforma/editetiquetado.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class PruebaLector : public QObject {
    Q_OBJECT

    VentanasPrueba v_;
    TfPrincipal* w_ = nullptr;

    QPointer<QWidget> enviarA_;

    Juego& juego() { return w_->juego; }
    // Typed characters go where the window system sends them: to the focus.
    void escribir(const QString& texto) {
        for (const QChar c : texto) {
            QWidget* foco = enviarA_ ? enviarA_.data() : QApplication::focusWidget();
            QVERIFY(foco);
            const int tecla =
                c == QLatin1Char('\t') ? int(Qt::Key_Tab) : int(c.toUpper().unicode());
            QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco, &soltar);
        }
    }

  private slots:
    void initTestCase() {
        v_.crear();
        w_ = fPrincipal;
        QVERIFY(v_.mostrarPrincipal());
    }
    void cleanupTestCase() { v_.destruir(); }
    void init() {
        v_.olvidar();
        juego().PonerRetardo(0);
        juego().PonerNumDiscos(3);
        w_->Nuevojuego1Click();
    }

    void elTableroTieneElFocoDePartidaEnPartida() {
        QCOMPARE(QApplication::focusWidget(), control<Anunciador>(w_, "cliente"));
        w_->Nuevojuego1Click();
        QCOMPARE(QApplication::focusWidget(), control<Anunciador>(w_, "cliente"));
        // Giving the window the focus, as after a closed box, lands on the board.
        control<Anunciador>(w_, "cliente")->clearFocus();
        w_->setFocus();
        QCOMPARE(QApplication::focusWidget(), control<Anunciador>(w_, "cliente"));
        for (BotonImagen* b : {control<BotonImagen>(w_, "sb1"), control<BotonImagen>(w_, "sb2"),
                               control<BotonImagen>(w_, "sb3")}) {
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
    }

    void lasTeclasDelTableroLleganAlJuego_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("enLaTercera");
        QTest::addColumn<int>("origen");
        QTest::newRow("1 y 3 mueven") << "13" << 1 << 0;
        QTest::newRow("7 y 9 mueven") << "79" << 1 << 0;
        QTest::newRow("4 elige") << "4" << 0 << 1;
        QTest::newRow("tabulador, 0 y letras nada") << "\t0ax" << 0 << 0;
        QTest::newRow("tabulador no mueve el foco") << "1\t3" << 1 << 0;
    }
    void lasTeclasDelTableroLleganAlJuego() {
        QFETCH(QString, teclas);
        QFETCH(int, enLaTercera);
        QFETCH(int, origen);
        escribir(teclas);
        QCOMPARE(juego().Torres(3).Cuenta, enLaTercera);
        QCOMPARE(juego().Origen(), origen);
        QCOMPARE(QApplication::focusWidget(), control<Anunciador>(w_, "cliente"));
    }

    // A key typed on the board during the solution stops it, as on the window.
    void unaTeclaEnElTableroCancelaLaSolucion() {
        juego().PonerNumDiscos(12);
        QTimer tecla;
        tecla.setInterval(0);
        connect(&tecla, &QTimer::timeout, this, [&] {
            if (juego().EnAuto()) {
                tecla.stop();
                escribir(QStringLiteral("2"));
            }
        });
        tecla.start();
        // The notice box takes the activation and the offscreen platform
        // does not give it back: the keys go where the window's focus is.
        QCOMPARE(w_->focusWidget(), control<Anunciador>(w_, "cliente"));
        enviarA_ = control<Anunciador>(w_, "cliente");
        w_->Auto1Click();
        enviarA_ = nullptr;
        QVERIFY(juego().Movimientos() < 4095);
        QCOMPARE(juego().Origen(), 0);
        QVERIFY2(control<Anunciador>(w_, "cliente")
                     ->texto()
                     .startsWith(QStringLiteral("Solución cancelada tras ")),
                 qPrintable(control<Anunciador>(w_, "cliente")->texto()));
    }

    // Each change is said by the notification, whose text it becomes; the
    // board itself is named by one short line of how it stands.
    void cadaCambioSeAvisaYElTableroDiceComoQueda_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("tablero");
        QTest::newRow("origen") << "1"
                                << "Elegida la Torre 1, disco 1."
                                << "3 discos. Arriba 1, vacía, vacía. Elegida la Torre 1.";
        QTest::newRow("movimiento") << "13"
                                    << "Disco 1 a la Torre 3. Arriba 2, vacía, 1."
                                    << "3 discos. Arriba 2, vacía, 1.";
        QTest::newRow("torre vacía") << "22"
                                     << "La Torre 2 está vacía."
                                     << "3 discos. Arriba 1, vacía, vacía.";
        QTest::newRow("misma torre") << "11"
                                     << "No válido, es la misma torre."
                                     << "3 discos. Arriba 1, vacía, vacía.";
        QTest::newRow("victoria") << "13123213212313"
                                  << "Disco 1 a la Torre 3. Completado en 7 movimientos."
                                  << "3 discos. Arriba vacía, vacía, 1.";
        QTest::newRow("todo el tablero")
            << "10"
            << "Torre 1, 3 discos, arriba el 1. Torre 2 vacía. Torre 3 vacía. Elegida la Torre 1. "
               "Llevas 0 movimientos."
            << "3 discos. Arriba 1, vacía, vacía. Elegida la Torre 1.";
    }
    void cadaCambioSeAvisaYElTableroDiceComoQueda() {
        QFETCH(QString, teclas);
        QFETCH(QString, aviso);
        QFETCH(QString, tablero);
        escribir(teclas);
        QCOMPARE(control<Anunciador>(w_, "cliente")->texto(), aviso);
        QAccessibleInterface* notificacion =
            QAccessible::queryAccessibleInterface(control<Anunciador>(w_, "cliente")->aviso());
        QCOMPARE(notificacion->role(), QAccessible::Notification);
        QCOMPARE(notificacion->text(QAccessible::Name), aviso);
        QCOMPARE(QAccessible::queryAccessibleInterface(control<Anunciador>(w_, "cliente"))
                     ->text(QAccessible::Name),
                 tablero);
    }

    // Screen readers say a notification of the status bar without calling it
    // one: it is the bar's child, and takes no room on screen.
    void elAvisoEsDeLaBarraDeEstado() {
        QWidget* aviso = control<Anunciador>(w_, "cliente")->aviso();
        QCOMPARE(aviso->parentWidget(),
                 static_cast<QWidget*>(control<BarraEstado>(w_, "sbStatus")));
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->size(), QSize(0, 0));
        QAccessibleInterface* barra =
            QAccessible::queryAccessibleInterface(control<BarraEstado>(w_, "sbStatus"));
        QAccessibleInterface* notificacion = QAccessible::queryAccessibleInterface(aviso);
        QCOMPARE(barra->role(), QAccessible::StatusBar);
        QCOMPARE(barra->child(barra->indexOfChild(notificacion)), notificacion);
        QCOMPARE(notificacion->parent(), barra);
    }

    // The board starts out telling the keys as a screen reader's user has
    // them; so does the help box, whose visible text speaks of the keypad.
    void laAyudaDeTeclasSeDiceConLaCajaDeAyuda() {
        for (const char* parte : {"fila de arriba", "El 0 dice el tablero entero",
                                  "el teclado numérico es del lector"}) {
            QVERIFY2(control<Anunciador>(w_, "cliente")->ayuda().contains(QString::fromUtf8(parte)),
                     parte);
        }
        QString descripcion;
        v_.alMostrar = [&](QMessageBox* caja) {
            descripcion =
                QAccessible::queryAccessibleInterface(caja)->text(QAccessible::Description);
        };
        w_->Ayuda2Click();
        QCOMPARE(v_.textos, QStringList{QString::fromUtf8(TfPrincipal::TextoAyuda)});
        QCOMPARE(descripcion, control<Anunciador>(w_, "cliente")->ayuda());
    }

    // A new game accepted in the settings is said when the board is back:
    // while the dialog closes a screen reader would cut it short.
    void loDichoTrasUnaCajaEsElNombreAlVolver() {
        bool activo = false;
        QTimer::singleShot(0, this, [&] {
            activo = QTest::qWaitForWindowActive(fConfig);
            control<EditEtiquetado>(fConfig, "leNumDiscos")->setText(QStringLiteral("4"));
            fConfig->bAceptarClick();
        });
        w_->Configuracin1Click();
        QVERIFY(activo);
        QTRY_COMPARE(QApplication::focusWidget(), control<Anunciador>(w_, "cliente"));
        QCOMPARE(control<Anunciador>(w_, "cliente")->estado(),
                 QStringLiteral("Partida nueva de 4 discos en la Torre 1."));
        // The next change names the board as it stands again.
        escribir(QStringLiteral("1"));
        QCOMPARE(control<Anunciador>(w_, "cliente")->estado(),
                 QStringLiteral("4 discos. Arriba 1, vacía, vacía. Elegida la Torre 1."));
    }

    // What a screen reader lists in the game window: the board with its
    // frames, the three tower buttons and no nameless button.
    void sinBotonesSinNombre() {
        QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(w_);
        QStringList botones;
        QList<QAccessibleInterface*> cola{ventana};
        while (!cola.isEmpty()) {
            QAccessibleInterface* i = cola.takeFirst();
            for (int k = 0; k < i->childCount(); ++k) {
                if (QAccessibleInterface* h = i->child(k)) {
                    if (h->role() == QAccessible::Button) {
                        botones << h->text(QAccessible::Name);
                    }
                    cola.append(h);
                }
            }
        }
        QCOMPARE(botones, QStringList({"Torre 1", "Torre 2", "Torre 3"}));
        QAccessibleInterface* tablero =
            QAccessible::queryAccessibleInterface(control<Anunciador>(w_, "cliente"));
        QVERIFY(tablero->state().focusable);
        QCOMPARE(tablero->role(), QAccessible::Canvas);
    }

    void lasFlechasYLasImagenesDeLosDialogosTienenNombre() {
        QStringList flechas;
        for (QToolButton* b : fConfig->findChildren<QToolButton*>()) {
            flechas << b->accessibleName();
        }
        flechas.sort();
        QCOMPARE(flechas,
                 QStringList({"Menos discos", "Menos velocidad", "Más discos", "Más velocidad"}));
        for (QLabel* imagen : {control<QLabel>(AboutBox, "i1"), control<QLabel>(AboutBox, "i2"),
                               control<QLabel>(AboutBox, "ProgramIcon")}) {
            QVERIFY2(!imagen->accessibleName().isEmpty(), qPrintable(imagen->objectName()));
        }
    }
};

QTEST_MAIN(PruebaLector)
#include "test_lector.moc"
