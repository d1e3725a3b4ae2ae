// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The labelled number fields and their spinners, as the settings dialog uses them.
#include "editetiquetado.h"
#include "updown.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// Each test works on a small dialog holding a labelled field, its spinner and a push button.
// QtTest calls init and cleanup around every test function and every data row, so a changed range,
// text or length limit does not reach the next one.
class PruebaUpDown : public QObject {
    Q_OBJECT
  private:
    QWidget* dialogo = nullptr;
    EditEtiquetado* campo = nullptr;
    UpDown* flechas = nullptr;

    // Picks one of the spinner's child buttons by the direction of its arrow, which keeps the
    // tests independent of object names and creation order. Returns null when no button matches.
    QToolButton* boton(Qt::ArrowType tipo) const {
        for (QToolButton* b : flechas->findChildren<QToolButton*>())
            if (b->arrowType() == tipo)
                return b;
        return nullptr;
    }

  private slots:
    void init() {
        dialogo = new QWidget;
        dialogo->resize(171, 137);
        campo = new EditEtiquetado("Número de &discos:", dialogo);
        campo->setGeometry(40, 24, 73, 21);
        campo->setMaxLength(2);
        flechas = new UpDown(dialogo);
        flechas->resize(16, 21);
        // The field is attached before the range and position are set, so that the 5 set below
        // ends up as the field's text.
        flechas->setAsociado(campo);
        flechas->setRango(2, 60);
        flechas->setPosicion(5);
        // A second widget that can take the focus, which the access key test needs in order to
        // start with the focus away from the field.
        new QPushButton("&Aceptar", dialogo);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    }
    void cleanup() {
        // The default locale belongs to the whole process. Resetting it here rather than at the
        // end of the German test also covers a failed check, which returns from the test function
        // early.
        QLocale::setDefault(QLocale::c());
        delete dialogo;
    }

    void laEtiquetaYLasFlechasSiguenAlCampo() {
        QLabel* etiqueta = campo->etiqueta();
        QCOMPARE(etiqueta->parentWidget(), dialogo);
        QVERIFY(etiqueta->isVisible());
        QCOMPARE(etiqueta->x(), 40);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 24 - 3);
        // The spinner sits flush against the field's right edge, 40 + 73 = 113, at the same top.
        // The label's bottom edge stays 3 pixels above the field.
        QCOMPARE(flechas->geometry(), QRect(113, 24, 16, 21));
        QCOMPARE(campo->text(), QString("5"));

        campo->move(50, 70);
        QCOMPARE(etiqueta->x(), 50);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 70 - 3);
        QCOMPARE(flechas->geometry(), QRect(123, 70, 16, 21));
        campo->setGeometry(20, 90, 60, 25);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 90 - 3);
        // A resize moves the spinner too: 20 + 60 = 80. It takes the field's new height of 25 but
        // keeps its own width of 16.
        QCOMPARE(flechas->geometry(), QRect(80, 90, 16, 25));

        campo->hide();
        QVERIFY(!etiqueta->isVisible());
    }

    void laTeclaDeLaEtiquetaEnfocaElCampo() {
        dialogo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        // Focus starts on the push button, so the final check cannot pass merely because the field
        // had it already. The window must be active for the shortcut and for focusWidget to work.
        dialogo->findChild<QPushButton*>()->setFocus();
        QTest::keyClick(dialogo, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    void pasos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("subir") << "5"
                               << "subir"
                               << "6";
        QTest::newRow("bajar") << "5"
                               << "bajar"
                               << "4";
        QTest::newRow("subir en el tope") << "60"
                                          << "subir"
                                          << "60";
        QTest::newRow("bajar en el fondo") << "2"
                                           << "bajar"
                                           << "2";
        // 99 fits the two-character limit but not the range 2 to 60, so a step up lands on 60
        // instead of 100. In the same way, stepping down from 1 gives 2.
        QTest::newRow("por encima del rango") << "99"
                                              << "subir"
                                              << "60";
        QTest::newRow("por debajo del rango") << "1"
                                              << "bajar"
                                              << "2";
        // The step starts from the typed 17, not from the position 5 left by init. Only text that
        // is no number falls back to that position, as the next two rows show: 5 + 1 = 6 and 5 - 1
        // = 4.
        QTest::newRow("escrito y luego subir") << "17"
                                               << "subir"
                                               << "18";
        QTest::newRow("las letras parten de la posición") << "ab"
                                                          << "subir"
                                                          << "6";
        QTest::newRow("vacío parte de la posición") << ""
                                                    << "bajar"
                                                    << "4";
        QTest::newRow("tecla arriba") << "5"
                                      << "tecla arriba"
                                      << "6";
        QTest::newRow("tecla abajo") << "5"
                                     << "tecla abajo"
                                     << "4";
        QTest::newRow("tecla arriba en el tope") << "60"
                                                 << "tecla arriba"
                                                 << "60";
        QTest::newRow("flecha arriba") << "9"
                                       << "flecha arriba"
                                       << "10";
        QTest::newRow("flecha abajo") << "9"
                                      << "flecha abajo"
                                      << "8";
    }
    void pasos() {
        QFETCH(QString, texto);
        QFETCH(QString, accion);
        QFETCH(QString, esperado);
        campo->setText(texto);
        // Three routes must give the same stepping: direct calls, arrow keys sent to the field,
        // and clicks on the spinner's buttons. The last branch takes any other name, so a misspelt
        // action in a row would click the down arrow.
        if (accion == "subir")
            flechas->subir();
        else if (accion == "bajar")
            flechas->bajar();
        else if (accion == "tecla arriba")
            QTest::keyClick(campo, Qt::Key_Up);
        else if (accion == "tecla abajo")
            QTest::keyClick(campo, Qt::Key_Down);
        else if (accion == "flecha arriba")
            QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        else
            QTest::mouseClick(boton(Qt::DownArrow), Qt::LeftButton);
        QCOMPARE(campo->text(), esperado);
        // The text alone is not enough: the stored position must have followed it, also when the
        // step began from typed text.
        QCOMPARE(flechas->posicion(), esperado.toInt());
    }

    void lasOtrasTeclasSiguenEscribiendo() {
        // Emptied first because the field holds 5 and accepts two characters: typing 42 after it
        // would leave 54.
        campo->setText("");
        QTest::keyClicks(campo, "42");
        QCOMPARE(campo->text(), QString("42"));
    }

    void cifrasSimplesEnCualquierIdioma() {
        // German groups thousands with a dot, so locale-aware formatting would turn 1000 into
        // 1.000, which also exceeds the four characters allowed below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        campo->setMaxLength(4);
        flechas->setRango(0, 1000);
        flechas->setPosicion(999);
        flechas->subir();
        QCOMPARE(campo->text(), QString("1000"));
        flechas->setPosicion(5000);
        QCOMPARE(flechas->posicion(), 1000);
    }

    void lasFlechasDejanElFocoEnElCampo() {
        dialogo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        campo->setFocus();
        QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        QCOMPARE(campo->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget(), campo);
        // This checks the spinner itself; the focus check above covers the arrow button that was
        // clicked.
        QCOMPARE(flechas->focusPolicy(), Qt::NoFocus);
    }

    // A screen reader meets a stepped field as a spin box, whose value it
    // reads at each change; the same field alone is a plain text field.
    void elCampoConFlechasEsUnaRuedaConSuValor() {
        QAccessibleInterface* rueda = QAccessible::queryAccessibleInterface(campo);
        QCOMPARE(rueda->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* valor = rueda->valueInterface();
        QVERIFY(valor);
        QCOMPARE(valor->currentValue().toInt(), 5);
        QCOMPARE(valor->minimumValue().toInt(), 2);
        QCOMPARE(valor->maximumValue().toInt(), 60);
        QCOMPARE(valor->minimumStepSize().toInt(), 1);
        // Values set through accessibility are held to the range as well, so 61 becomes 60.
        valor->setCurrentValue(61);
        QCOMPARE(campo->text(), QString("60"));
        campo->setText("$A");
        // Text that is no number reads as no value at all, although a step from such text would
        // start from the stored position.
        QVERIFY(!valor->currentValue().isValid());

        auto* solo = new EditEtiquetado("Solo:", dialogo);
        QAccessibleInterface* texto = QAccessible::queryAccessibleInterface(solo);
        QCOMPARE(texto->role(), QAccessible::EditableText);
        QVERIFY(!texto->valueInterface());
    }

    // The whole text is read, and the whole of it is what is selected.
    void elTextoSeLeeEntero() {
        campo->setMaxLength(4);
        flechas->setRango(0, 1000);
        flechas->setPosicion(600);
        campo->selectAll();
        QAccessibleTextInterface* texto =
            QAccessible::queryAccessibleInterface(campo)->textInterface();
        QVERIFY(texto);
        QCOMPARE(texto->characterCount(), 3);
        QCOMPARE(texto->text(0, texto->characterCount()), QString("600"));
        QCOMPARE(texto->selectionCount(), 1);
        int inicio = -1;
        int fin = -1;
        texto->selection(0, &inicio, &fin);
        QCOMPARE(inicio, 0);
        QCOMPARE(fin, 3);
        // Offsets count from 0 and the end is exclusive: 1 to 2 in "600" selects just the middle
        // 0, and the full selection above runs from 0 to 3.
        texto->setSelection(0, 1, 2);
        QCOMPARE(campo->selectedText(), QString("0"));
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(campo)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 3, "35");
        QCOMPARE(campo->text(), QString("35"));
    }
};

QTEST_MAIN(PruebaUpDown)
#include "test_updown.moc"
