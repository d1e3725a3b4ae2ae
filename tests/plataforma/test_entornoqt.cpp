// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the program asks Qt for before the application exists.
#include "entornoqt.h"

#include <QtTest>

namespace {

// A variable left unset in a row, as opposed to set to "".
const QByteArray SinDefinir = QByteArrayLiteral("<sin definir>");

// Writes one table value to the process environment. SinDefinir removes the variable, and any
// other value, the empty one included, sets it, so the rows can tell unset from empty.
void poner(const char* variable, const QByteArray& valor) {
    if (valor == SinDefinir)
        qunsetenv(variable);
    else
        qputenv(variable, valor);
}

// Inverse of poner(). qgetenv() returns an empty array both for an unset and for an empty
// variable, so the set check comes first and unset becomes SinDefinir.
QByteArray leer(const char* variable) {
    return qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : SinDefinir;
}

} // namespace

// Each row writes the variables under test, calls PrepararEntornoQt() and reads the result from
// the environment. Nothing restores the environment between rows, so a row must write the
// variables its result depends on before the call.
class PruebaEntornoQt : public QObject {
    Q_OBJECT
  private slots:
    void plataformaElegida_data() {
        QTest::addColumn<QByteArray>("plataforma");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("escritorios");
        QTest::addColumn<QByteArray>("esperada");
        // Qt tries the names in a QT_QPA_PLATFORM list from left to right, so this asks for xcb
        // and falls back to wayland if xcb cannot start.
        const QByteArray xcb = QByteArrayLiteral("xcb;wayland");
        QTest::newRow("GNOME with XWayland")
            << SinDefinir << QByteArray(":0") << QByteArray("GNOME") << xcb;
        QTest::newRow("a list: Ubuntu's")
            << SinDefinir << QByteArray(":0") << QByteArray("ubuntu:GNOME") << xcb;
        QTest::newRow("GNOME Classic")
            << SinDefinir << QByteArray(":1") << QByteArray("GNOME-Classic:GNOME") << xcb;
        QTest::newRow("in any case")
            << SinDefinir << QByteArray(":0") << QByteArray("gnome") << xcb;
        QTest::newRow("an empty choice is none")
            << QByteArray("") << QByteArray(":0") << QByteArray("GNOME") << xcb;
        QTest::newRow("the player's choice stays") << QByteArray("wayland") << QByteArray(":0")
                                                   << QByteArray("GNOME") << QByteArray("wayland");
        QTest::newRow("GNOME without X (--no-x11)")
            << SinDefinir << SinDefinir << QByteArray("GNOME") << SinDefinir;
        QTest::newRow("an empty DISPLAY")
            << SinDefinir << QByteArray("") << QByteArray("GNOME") << SinDefinir;
        QTest::newRow("Plasma") << SinDefinir << QByteArray(":0") << QByteArray("KDE")
                                << SinDefinir;
        QTest::newRow("sway") << SinDefinir << QByteArray(":0") << QByteArray("sway") << SinDefinir;
        // Entries are matched whole: GNOME-Flashback is one entry and does not count, while
        // GNOME-Classic:GNOME above matches through its second entry.
        QTest::newRow("a name that only contains GNOME")
            << SinDefinir << QByteArray(":0") << QByteArray("GNOME-Flashback") << SinDefinir;
        QTest::newRow("no desktop named")
            << SinDefinir << QByteArray(":0") << SinDefinir << SinDefinir;
    }
    void plataformaElegida() {
        QFETCH(QByteArray, plataforma);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, escritorios);
        QFETCH(QByteArray, esperada);
        poner("QT_QPA_PLATFORM", plataforma);
        poner("DISPLAY", display);
        poner("XDG_CURRENT_DESKTOP", escritorios);
        PrepararEntornoQt();
        QCOMPARE(leer("QT_QPA_PLATFORM"), esperada);
    }

    void memoriaCompartidaSoloSiNadieDijoNada_data() {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("despues");
        QTest::newRow("unset") << SinDefinir << QByteArray("1");
        QTest::newRow("the user's 0") << QByteArray("0") << QByteArray("0");
        // An empty value is kept here, whereas an empty QT_QPA_PLATFORM is replaced in the rows
        // above.
        QTest::newRow("the user's empty value") << QByteArray("") << QByteArray("");
    }
    void memoriaCompartidaSoloSiNadieDijoNada() {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, despues);
        poner("QT_XCB_NO_MITSHM", antes);
        PrepararEntornoQt();
        QCOMPARE(leer("QT_XCB_NO_MITSHM"), despues);
    }
};

// A QCoreApplication loads no platform plugin, so the rows can put whatever they like in
// QT_QPA_PLATFORM.
QTEST_GUILESS_MAIN(PruebaEntornoQt)
#include "test_entornoqt.moc"
