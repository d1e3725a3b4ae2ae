// The labelled number fields and their spinners, as the settings dialog uses them.
#include "editetiquetado.h"
#include "updown.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class PruebaUpDown : public QObject {
    Q_OBJECT
  private:
    QWidget* dialogo = nullptr;
    EditEtiquetado* campo = nullptr;
    UpDown* flechas = nullptr;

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
        flechas->setAsociado(campo);
        flechas->setRango(2, 60);
        flechas->setPosicion(5);
        new QPushButton("&Aceptar", dialogo);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    }
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        delete dialogo;
    }

    void placesFollowTheField() {
        QLabel* etiqueta = campo->etiqueta();
        QCOMPARE(etiqueta->parentWidget(), dialogo);
        QVERIFY(etiqueta->isVisible());
        QCOMPARE(etiqueta->x(), 40);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 24 - 3);
        QCOMPARE(flechas->geometry(), QRect(113, 24, 16, 21));
        QCOMPARE(campo->text(), QString("5"));

        campo->move(50, 70);
        QCOMPARE(etiqueta->x(), 50);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 70 - 3);
        QCOMPARE(flechas->geometry(), QRect(123, 70, 16, 21));
        campo->setGeometry(20, 90, 60, 25);
        QCOMPARE(etiqueta->y() + etiqueta->height(), 90 - 3);
        QCOMPARE(flechas->geometry(), QRect(80, 90, 16, 25));

        campo->hide();
        QVERIFY(!etiqueta->isVisible());
    }

    void labelKeyFocusesTheField() {
        dialogo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        dialogo->findChild<QPushButton*>()->setFocus();
        QTest::keyClick(dialogo, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), campo);
    }

    void stepping_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("up") << "5"
                            << "up"
                            << "6";
        QTest::newRow("down") << "5"
                              << "down"
                              << "4";
        QTest::newRow("up at the top") << "60"
                                       << "up"
                                       << "60";
        QTest::newRow("down at the bottom") << "2"
                                            << "down"
                                            << "2";
        QTest::newRow("above the range") << "99"
                                         << "up"
                                         << "60";
        QTest::newRow("below the range") << "1"
                                         << "down"
                                         << "2";
        QTest::newRow("typed then up") << "17"
                                       << "up"
                                       << "18";
        QTest::newRow("letters go from the position") << "ab"
                                                      << "up"
                                                      << "6";
        QTest::newRow("empty goes from the position") << ""
                                                      << "down"
                                                      << "4";
        QTest::newRow("key up") << "5"
                                << "key up"
                                << "6";
        QTest::newRow("key down") << "5"
                                  << "key down"
                                  << "4";
        QTest::newRow("key up at the top") << "60"
                                           << "key up"
                                           << "60";
        QTest::newRow("button up") << "9"
                                   << "button up"
                                   << "10";
        QTest::newRow("button down") << "9"
                                     << "button down"
                                     << "8";
    }
    void stepping() {
        QFETCH(QString, texto);
        QFETCH(QString, accion);
        QFETCH(QString, esperado);
        campo->setText(texto);
        if (accion == "up")
            flechas->subir();
        else if (accion == "down")
            flechas->bajar();
        else if (accion == "key up")
            QTest::keyClick(campo, Qt::Key_Up);
        else if (accion == "key down")
            QTest::keyClick(campo, Qt::Key_Down);
        else if (accion == "button up")
            QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        else
            QTest::mouseClick(boton(Qt::DownArrow), Qt::LeftButton);
        QCOMPARE(campo->text(), esperado);
        QCOMPARE(flechas->posicion(), esperado.toInt());
    }

    void otherKeysStillType() {
        campo->setText("");
        QTest::keyClicks(campo, "42");
        QCOMPARE(campo->text(), QString("42"));
    }

    void plainDigitsInAnyLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        campo->setMaxLength(4);
        flechas->setRango(0, 1000);
        flechas->setPosicion(999);
        flechas->subir();
        QCOMPARE(campo->text(), QString("1000"));
        flechas->setPosicion(5000);
        QCOMPARE(flechas->posicion(), 1000);
    }

    void arrowsLeaveTheFocusInTheField() {
        dialogo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        campo->setFocus();
        QTest::mouseClick(boton(Qt::UpArrow), Qt::LeftButton);
        QCOMPARE(campo->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(flechas->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(PruebaUpDown)
#include "test_updown.moc"
