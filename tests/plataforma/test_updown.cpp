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

// Checks that a labelled number field and its spinner act as one control. Qt Test calls init
// before and cleanup after each test function and each data row, so a test starts from a new
// dialog whose field shows 5 within 2 to 60. The tests then drive the pair by direct calls, by
// real keys and mouse clicks, and through the accessibility interfaces, and read the result back
// from the field's text and the spinner's position. A test that needs larger numbers first widens
// both the field's length and the range.
class PruebaUpDown : public QObject {
    Q_OBJECT
  private:
    // Parent of the field, the spinner, the label and the button, so deleting it in cleanup frees
    // them all; the other two pointers just borrow.
    QWidget* dialogo_ = nullptr;
    EditEtiquetado* campo_ = nullptr;
    UpDown* flechas_ = nullptr;

    // Finds a spinner button by the direction of its arrow; nullptr when no child button carries
    // that arrow.
    QToolButton* boton(Qt::ArrowType tipo) const {
        for (QToolButton* b : flechas_->findChildren<QToolButton*>())
            if (b->arrowType() == tipo)
                return b;
        return nullptr;
    }

  private slots:
    void init() {
        dialogo_ = new QWidget;
        dialogo_->resize(171, 137);
        campo_ = new EditEtiquetado("Número de &discos:", dialogo_);
        // The right edge falls at 40 + 73 = 113, which is where the first layout check expects the
        // spinner.
        campo_->setGeometry(40, 24, 73, 21);
        // Two characters are enough for the range up to 60. Tests that go up to 1000 raise this to
        // 4.
        campo_->setMaxLength(2);
        flechas_ = new UpDown(dialogo_);
        flechas_->resize(16, 21);
        flechas_->setAsociado(campo_);
        flechas_->setRango(2, 60);
        flechas_->setPosicion(5);
        // Gives the dialog a second widget that can hold the focus, so the mnemonic test can start
        // with the focus away from the field.
        new QPushButton("&Aceptar", dialogo_);
        dialogo_->show();
        // The tests look at visibility and send mouse clicks, so the window has to be on screen
        // before they begin.
        QVERIFY(QTest::qWaitForWindowExposed(dialogo_));
    }
    void cleanup() {
        // Qt Test runs cleanup after a failed test too, so the German default set by one test
        // cannot leak into the next. The default locale is shared by the whole process.
        QLocale::setDefault(QLocale::c());
        delete dialogo_;
    }

    void laEtiquetaYLasFlechasSiguenAlCampo() {
        QLabel* etiqueta = campo_->etiqueta();
        QCOMPARE(etiqueta->parentWidget(), dialogo_);
        QVERIFY(etiqueta->isVisible());
        QCOMPARE(etiqueta->x(), 40);
        // The label sits above the field with a gap of 3 pixels: its bottom edge is at 24 - 3 =
        // 21.
        QCOMPARE(etiqueta->y() + etiqueta->height(), 24 - 3);
        QCOMPARE(flechas_->geometry(), QRect(113, 24, 16, 21));
        QCOMPARE(campo_->text(), QString("5"));

        // A move alone must carry both companions along: the spinner goes to 50 + 73 = 123.
        campo_->move(50, 70);
        QCOMPARE(etiqueta->x(), 50);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 70 - 3);
        QCOMPARE(flechas_->geometry(), QRect(123, 70, 16, 21));
        // A change of size counts as well: the spinner lands at 20 + 60 = 80 and takes the new
        // height of 25, while its width stays at 16.
        campo_->setGeometry(20, 90, 60, 25);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 90 - 3);
        QCOMPARE(flechas_->geometry(), QRect(80, 90, 16, 25));

        campo_->hide();
        QVERIFY(!etiqueta->isVisible());
    }

    // The & in the label's text makes Alt+D its shortcut, and the label hands the focus to the
    // field. Shortcuts and focusWidget both depend on the window being active, hence the wait.
    void laTeclaDeLaEtiquetaEnfocaElCampo() {
        dialogo_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo_));
        // With the focus parked on the button, the check passes just when the shortcut really
        // moves it.
        dialogo_->findChild<QPushButton*>()->setFocus();
        QTest::keyClick(dialogo_, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), campo_);
    }

    // Each row gives the text put in the field, the action and the text expected afterwards. Rows
    // start from the position 5 set by init, which matters when the text is no number.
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
        // One step from outside the range lands on the nearest limit: 99 going up gives 60, not
        // 100.
        QTest::newRow("por encima del rango") << "99"
                                              << "subir"
                                              << "60";
        QTest::newRow("por debajo del rango") << "1"
                                              << "bajar"
                                              << "2";
        QTest::newRow("escrito y luego subir") << "17"
                                               << "subir"
                                               << "18";
        // Text that is no number is ignored and the step starts from the stored position: 5 + 1 =
        // 6.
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
        // Clicks the real button, and goes from one digit to two.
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
        // setText puts the value in without a step, so the position has to catch up with the text
        // when the action comes.
        campo_->setText(texto);
        // The last branch takes whatever name the others did not, so a new action needs a branch
        // of its own before it.
        if (accion == "subir")
            flechas_->subir();
        else if (accion == "bajar")
            flechas_->bajar();
        else if (accion == "tecla arriba")
            QTest::keyClick(campo_, Qt::Key_Up);
        else if (accion == "tecla abajo")
            QTest::keyClick(campo_, Qt::Key_Down);
        else if (accion == "flecha arriba")
            QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        else
            QTest::mouseClick(boton(Qt::DownArrow), Qt::LeftButton);
        QCOMPARE(campo_->text(), esperado);
        // Text and position must agree after the step: "17" going up leaves 18 in both.
        QCOMPARE(flechas_->posicion(), esperado.toInt());
    }

    void lasOtrasTeclasSiguenEscribiendo() {
        // The field starts with "5" and holds two characters, so "42" would not fit behind it.
        campo_->setText("");
        QTest::keyClicks(campo_, "42");
        QCOMPARE(campo_->text(), QString("42"));
    }

    // German groups thousands with a dot, so a number formatted for the locale would read "1.000";
    // the field must show bare digits.
    void cifrasSimplesEnCualquierIdioma() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        campo_->setMaxLength(4);
        flechas_->setRango(0, 1000);
        flechas_->setPosicion(999);
        flechas_->subir();
        QCOMPARE(campo_->text(), QString("1000"));
        // A position beyond the range is brought to the limit rather than refused.
        flechas_->setPosicion(5000);
        QCOMPARE(flechas_->posicion(), 1000);
    }

    // The focus must stay in the field after a click on an arrow, so that the user can go on
    // typing.
    void lasFlechasDejanElFocoEnElCampo() {
        dialogo_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo_));
        campo_->setFocus();
        QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        QCOMPARE(campo_->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget(), campo_);
        QCOMPARE(flechas_->focusPolicy(), Qt::NoFocus);
    }

    // A screen reader meets a stepped field as a spin box, whose value it
    // reads at each change; the same field alone is a plain text field.
    void elCampoConFlechasEsUnaRuedaConSuValor() {
        QAccessibleInterface* rueda = QAccessible::queryAccessibleInterface(campo_);
        QCOMPARE(rueda->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* valor = rueda->valueInterface();
        QVERIFY(valor);
        QCOMPARE(valor->currentValue().toInt(), 5);
        QCOMPARE(valor->minimumValue().toInt(), 2);
        QCOMPARE(valor->maximumValue().toInt(), 60);
        QCOMPARE(valor->minimumStepSize().toInt(), 1);
        // A value set through accessibility obeys the range as well, 61 becoming 60, and is
        // written to the field.
        valor->setCurrentValue(61);
        QCOMPARE(campo_->text(), QString("60"));
        // Unlike a step, which falls back on the stored position, reading the value reports an
        // invalid variant while the text is not a number it accepts.
        campo_->setText("$A");
        QVERIFY(!valor->currentValue().isValid());

        // No spinner is attached to this one, so it must offer neither the spin box role nor a
        // value. The dialog owns it.
        auto* solo = new EditEtiquetado("Solo:", dialogo_);
        QAccessibleInterface* texto = QAccessible::queryAccessibleInterface(solo);
        QCOMPARE(texto->role(), QAccessible::EditableText);
        QVERIFY(!texto->valueInterface());
    }

    // The whole text is read, and the whole of it is what is selected.
    void elTextoSeLeeEntero() {
        campo_->setMaxLength(4);
        flechas_->setRango(0, 1000);
        flechas_->setPosicion(600);
        campo_->selectAll();
        QAccessibleTextInterface* texto =
            QAccessible::queryAccessibleInterface(campo_)->textInterface();
        QVERIFY(texto);
        QCOMPARE(texto->characterCount(), 3);
        QCOMPARE(texto->text(0, texto->characterCount()), QString("600"));
        QCOMPARE(texto->selectionCount(), 1);
        // Starting at -1 makes the check fail if selection leaves the offsets untouched.
        int inicio = -1;
        int fin = -1;
        texto->selection(0, &inicio, &fin);
        QCOMPARE(inicio, 0);
        // The end offset is exclusive: the three characters of "600" span 0 to 3.
        QCOMPARE(fin, 3);
        // Offsets 1 to 2 cover one character, the middle "0" of "600".
        texto->setSelection(0, 1, 2);
        QCOMPARE(campo_->selectedText(), QString("0"));
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(campo_)->editableTextInterface();
        QVERIFY(editable);
        // Replaces all three characters of "600", so nothing of the old text may remain.
        editable->replaceText(0, 3, "35");
        QCOMPARE(campo_->text(), QString("35"));
    }
};

// Supplies a main with a QApplication, which widgets need.
QTEST_MAIN(PruebaUpDown)
#include "test_updown.moc"
