// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader meets it: where the keyboard focus is, what
// the focused board says after each change, and the names of the controls
// and pictures of every window. Which events carry the changes to the
// accessibility bus is seen from outside, in the end-to-end cases.
#include "ventanas_prueba.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class PruebaLector : public QObject {
    Q_OBJECT

    VentanasPrueba v;
    TfPrincipal* w = nullptr;

    QPointer<QWidget> enviarA;

    Juego& juego() { return w->juego; }
    // Typed characters go where the window system sends them: to the focus.
    void Escribir(const QString& texto) {
        for (const QChar c : texto) {
            QWidget* foco = enviarA ? enviarA.data() : QApplication::focusWidget();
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
        v.crear();
        w = fPrincipal;
        QVERIFY(v.mostrarPrincipal());
    }
    void cleanupTestCase() { v.destruir(); }
    void init() {
        v.olvidar();
        juego().Retardo = 0;
        juego().NumDiscos = 3;
        w->Nuevojuego1Click();
    }

    void elTableroTieneElFocoDePartidaEnPartida() {
        QCOMPARE(QApplication::focusWidget(), w->cliente);
        w->Nuevojuego1Click();
        QCOMPARE(QApplication::focusWidget(), w->cliente);
        // Giving the window the focus, as after a closed box, lands on the board.
        w->cliente->clearFocus();
        w->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->cliente);
        for (BotonImagen* b : {w->sb1, w->sb2, w->sb3}) {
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
        Escribir(teclas);
        QCOMPARE(juego().Torres[3].Cuenta, enLaTercera);
        QCOMPARE(juego().Origen, origen);
        QCOMPARE(QApplication::focusWidget(), w->cliente);
    }

    // A key typed on the board during the solution stops it, as on the window.
    void unaTeclaEnElTableroCancelaLaSolucion() {
        juego().NumDiscos = 12;
        QTimer tecla;
        tecla.setInterval(0);
        connect(&tecla, &QTimer::timeout, this, [&] {
            if (juego().EnAuto) {
                tecla.stop();
                Escribir(QStringLiteral("2"));
            }
        });
        tecla.start();
        // The notice box takes the activation and the offscreen platform
        // does not give it back: the keys go where the window's focus is.
        QCOMPARE(w->focusWidget(), w->cliente);
        enviarA = w->cliente;
        w->Auto1Click();
        enviarA = nullptr;
        QVERIFY(juego().Movimientos < 4095);
        QCOMPARE(juego().Origen, 0);
        QVERIFY(
            w->cliente->texto().startsWith(QStringLiteral("Solución automática cancelada tras ")));
    }

    // Each change is the board's new name, and the words of its notification.
    void cadaCambioEsElNombreDelTablero_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("comienzo");
        QTest::addColumn<QString>("contiene");
        QTest::newRow("origen") << "1"
                                << "Elegida la Torre 1, disco 1."
                                << "Origen: Torre 1";
        QTest::newRow("movimiento") << "13"
                                    << "Disco 1 de la Torre 1 a la Torre 3."
                                    << "Torre 3: 1 disco, arriba el 1";
        QTest::newRow("rechazo") << "22"
                                 << "La Torre 2 está vacía."
                                 << "Torre 2: vacía, 0 discos";
        QTest::newRow("misma torre") << "11"
                                     << "Movimiento no válido: es la misma torre."
                                     << "Torre 1: 3 discos, arriba el 1";
        QTest::newRow("victoria")
            << "13123213212313"
            << "Disco 1 de la Torre 1 a la Torre 3. ¡Completado en 7 movimientos!"
            << "Torre 3: 3 discos, arriba el 1";
    }
    void cadaCambioEsElNombreDelTablero() {
        QFETCH(QString, teclas);
        QFETCH(QString, comienzo);
        QFETCH(QString, contiene);
        Escribir(teclas);
        const QString texto = w->cliente->texto();
        QVERIFY2(texto.startsWith(comienzo), qPrintable(texto));
        QVERIFY2(texto.contains(contiene), qPrintable(texto));
        QAccessibleInterface* aviso = w->cliente->aviso();
        QCOMPARE(aviso->role(), QAccessible::Notification);
        QCOMPARE(aviso->text(QAccessible::Name), texto);
        QAccessibleInterface* tablero = QAccessible::queryAccessibleInterface(w->cliente);
        QCOMPARE(tablero->text(QAccessible::Name), texto);
        QCOMPARE(tablero->child(tablero->indexOfChild(aviso)), aviso);
    }

    // What a screen reader lists in the game window: the board with its
    // frames, the three tower buttons and no nameless button.
    void sinBotonesSinNombre() {
        QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(w);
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
        QAccessibleInterface* tablero = QAccessible::queryAccessibleInterface(w->cliente);
        QVERIFY(tablero->state().focusable);
        QVERIFY(tablero->text(QAccessible::Description)
                    .contains(QStringLiteral("El disco 1 es el más pequeño")));
    }

    void lasFlechasYLasImagenesDeLosDialogosTienenNombre() {
        QStringList flechas;
        for (QToolButton* b : fConfig->findChildren<QToolButton*>()) {
            flechas << b->accessibleName();
        }
        flechas.sort();
        QCOMPARE(flechas,
                 QStringList({"Menos discos", "Menos velocidad", "Más discos", "Más velocidad"}));
        for (QLabel* imagen : {AboutBox->i1, AboutBox->i2, AboutBox->ProgramIcon}) {
            QVERIFY2(!imagen->accessibleName().isEmpty(), qPrintable(imagen->objectName()));
        }
    }
};

QTEST_MAIN(PruebaLector)
#include "test_lector.moc"
