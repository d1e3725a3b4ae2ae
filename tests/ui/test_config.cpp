// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as a player uses it: its layout, the checks of what is
// typed, the keyboard, and a random test against a model of its rules.
#include "semilla.h"
#include "ventanas_prueba.h"

#include "plataforma/editetiquetado.h"
#include "plataforma/letra.h"
#include "plataforma/updown.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>
#include <random>

namespace {

// The three refusal texts are compared whole with the messages that v_ recorded, so any change of
// wording in the dialog has to be repeated here. The rows of aceptar and the model behind azar
// share them.
const QString Numeros = QStringLiteral("Introduzca el números correctos");
const QString Discos = QStringLiteral("El número de discos debe estar entre 2 y 60");
const QString Velocidad = QStringLiteral("La velocidad debe estar entre 0 y 1000");

// A reader of typed integers of its own, so that the random test does not
// judge the dialog by the dialog's own arithmetic: leading spaces, one sign,
// then decimal digits, or hexadecimal ones after $, x, X, 0x or 0X.
std::optional<long long> leerEntero(const QString& s) {
    // Works left to right with one index: blanks, sign, prefix, digits. Each stage consumes what
    // it recognises, and whatever is left must be digits of the chosen base. "0x3E" becomes base
    // 16 and 3 * 16 + 14 = 62. The sum has no overflow check; azar, through modelo, gives it at
    // most four characters.
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Only blanks in front are skipped. One behind the number reaches the digit loop and makes the
    // whole text invalid, so " 7" is 7 but "7 " is refused.
    while (i < n && s[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negativo = s[i] == u'-';
        ++i;
    }
    int base = 10;
    // The prefix comes after the sign, so "-$A" reads as -10, while "$-A" fails at the minus.
    if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        // Looking one character ahead keeps a lone "0", or "07", decimal; the zero is skipped only
        // when an x follows it.
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // One test covers the empty text, blanks alone, a sign alone and a prefix alone: in each case
    // no digit is left to read.
    if (i == n)
        return std::nullopt;
    static const QString cifras = QStringLiteral("0123456789abcdef");
    long long valor = 0;
    for (; i < n; ++i) {
        const qsizetype d = cifras.indexOf(s[i].toLower());
        // The position in cifras is the digit's value, so d >= base refuses "a" in a decimal
        // number (10 >= 10) and takes it in a hexadecimal one. A character that is not in cifras
        // gives -1.
        if (d < 0 || d >= base || s[i].unicode() > 127)
            return std::nullopt;
        valor = valor * base + d;
    }
    return negativo ? -valor : valor;
}

// The state expected after an attempt, not the change it makes: numDiscos and retardo hold the old
// values wherever the attempt must leave them alone. The messages are in the order in which they
// must appear.
struct Resultado {
    QStringList mensajes;
    bool aceptado = false;
    int numDiscos = 0;
    int retardo = 0;
};

// What accepting the two texts must do, from a game with these settings.
Resultado modelo(const QString& discos, const QString& velocidad, int numDiscos, int retardo) {
    // Starting from the current settings means that each refusal below only has to leave a field
    // untouched.
    Resultado r{{}, false, numDiscos, retardo};
    const auto a = leerEntero(discos);
    const auto v = leerEntero(velocidad);
    // If either text is not a number there is a single message and nothing is stored, not even a
    // good speed: "ab" with "900" leaves the pause at 200.
    if (!a || !v) {
        r.mensajes << Numeros;
        return r;
    }
    // The range checks come after the early return because both optionals must hold a value before
    // they are dereferenced.
    const bool discosBien = *a >= 2 && *a <= 60;
    const bool velocidadBien = *v >= 0 && *v <= 1000;
    if (!discosBien)
        r.mensajes << Discos;
    // The pause depends on the speed alone. With "1" and "900" the discs are refused, yet the
    // pause becomes (1000 - 900) / 2 = 50. The division drops the half, so 999 gives 0 just as
    // 1000 does.
    if (velocidadBien)
        r.retardo = static_cast<int>((1000 - *v) / 2);
    else
        r.mensajes << Velocidad;
    // The number of discs, unlike the pause, changes only when both values are in range.
    if (discosBien && velocidadBien) {
        r.aceptado = true;
        r.numDiscos = static_cast<int>(*a);
    }
    return r;
}

// The offscreen platform warns about every fixed-size window it shows, and
// each message box is one: thousands of identical lines would bury the
// report and exhaust Qt Test's warning budget.
QtMessageHandler manejadorPrevio = nullptr;
// Drops a message only if it is a warning and also names propagateSizeHints; everything else goes
// on to the handler that was installed before, so other warnings still reach the report.
void filtrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg && texto.contains(QLatin1String("propagateSizeHints")))
        return;
    manejadorPrevio(tipo, contexto, texto);
}

} // namespace

// Tests one dialog and one game that live for the whole run. Qt Test calls initTestCase once, then
// init before each test function and each data row, so every row starts from the same settings.
// Most tests act inside modal, copy what they see into locals, and compare after the dialog has
// closed; messages are read from v_, which records their texts and titles. The helpers above the
// slots section are not slots, so Qt Test does not run them as tests.
class PruebaConfig : public QObject {
    Q_OBJECT

    VentanasPrueba v_;
    // Another name for fConfig, set in initTestCase once the windows exist. It is not deleted
    // here; the windows go through v_.destruir().
    TfConfig* d_ = nullptr;

    Juego& juego() { return fPrincipal->juego; }

    // Opens the dialog modally, runs `dentro` inside its loop and closes it
    // with cancel if it is still open; returns what ShowModal returned.
    int modal(const std::function<void()>& dentro) {
        // Tells a dialog that ran from a ShowModal that came back at once. In the second case the
        // caller's locals would still hold their initial values, and the warning explains the odd
        // comparisons that follow.
        bool corrio = false;
        // The timer is armed before ShowModal blocks, and its zero delay makes it fire as soon as
        // the modal loop handles events. A failed QVERIFY inside `dentro` returns from that lambda
        // only: the dialog is still closed below and the test goes on to its own comparisons, with
        // the failure already recorded.
        QTimer::singleShot(0, d_, [&] {
            corrio = true;
            dentro();
            // Without this, a `dentro` that leaves the dialog open would keep ShowModal from
            // returning. A dialog that closed itself is left alone, so its own result is the one
            // returned.
            if (d_->isVisible())
                d_->reject();
        });
        const int r = d_->ShowModal();
        if (!corrio)
            qWarning("ShowModal returned before its loop ran");
        return r;
    }
    // The dialog itself, not only its window family: Qt counts a window
    // whose owner is active as active too.
    bool esActivo() {
        // Activation arrives through events, so this handles them until the dialog is the active
        // window or the default timeout ends. Tests that send keys to conFoco() call it first,
        // because focusWidget() is null while no window of the application is active.
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == d_; });
    }
    // Asked afresh for every key, since a Tab moves the focus between one key and the next.
    QWidget* conFoco() { return QApplication::focusWidget(); }

    // Returns an empty string when the three towers together hold as many discs as the game has,
    // and otherwise a sentence. Comparing it with QString() therefore puts the explanation into
    // the failure report.
    QString consistencia() {
        const Juego& j = juego();
        const int suma = j.Torres(1).Cuenta + j.Torres(2).Cuenta + j.Torres(3).Cuenta;
        if (suma != j.NumDiscos())
            return QStringLiteral("the towers hold %1 discs, the game has %2")
                .arg(suma)
                .arg(j.NumDiscos());
        return {};
    }

  private slots:
    void initTestCase() {
        // Installed before any window is made, so that the warnings of the first show are filtered
        // too.
        manejadorPrevio = qInstallMessageHandler(filtrarAvisos);
        v_.crear();
        d_ = fConfig;
        fPrincipal->show();
        QVERIFY(QTest::qWaitForWindowExposed(fPrincipal));
    }
    void cleanupTestCase() { v_.destruir(); }
    // The dialog and the game outlive each test, so everything a test may have altered is put back
    // here: recorded messages, visibility, settings, board and speed text. The expected values of
    // 5 discs and a pause of 200 in the tests below rest on this.
    void init() {
        v_.olvidar();
        d_->hide();
        juego().PonerNumDiscos(5);
        juego().PonerRetardo(200);
        fPrincipal->Nuevojuego1Click(); // which also ends a competition
        // Opening the dialog refreshes the disc field but not this one, so a text left by the
        // previous test would carry over. 600 is the speed that matches the pause set above: (1000
        // - 600) / 2 = 200.
        control<EditEtiquetado>(d_, "leVelocidad")->setText(QStringLiteral("600"));
    }

    void aspecto() {
        QCOMPARE(d_->windowTitle(), QStringLiteral("Configuración"));
        const Qt::WindowFlags f = d_->windowFlags();
        QCOMPARE(f & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
        // At the default text size: 137 high, as designed, and wide enough for
        // the window manager to show the whole caption, which the designed
        // 171 pixels are not; the controls then stand in the middle, each at
        // its designed place relative to the others.
        QCOMPARE(d_->minimumSize(), d_->maximumSize());
        QCOMPARE(d_->height(), 137);
        QVERIFY(d_->width() >= 171);
        QVERIFY(d_->width() >= AnchoParaTitulo(d_->windowTitle()));
        // Half of the width added for the caption. With a width of 201, for example, dx is 15 and
        // the disc field is expected at x = 55 instead of 40. An odd surplus is rounded down.
        const int dx = (d_->width() - 171) / 2;

        // Places as x, y, width and height in the 171-pixel design. Each pair of arrows starts at
        // 40 + 73 = 113, flush with the right edge of its field.
        struct {
            QWidget* control;
            QRect sitio;
        } sitios[] = {
            {control<EditEtiquetado>(d_, "leNumDiscos"), {40, 24, 73, 21}},
            {control<UpDown>(d_, "udNumDiscos"), {113, 24, 16, 21}},
            {control<EditEtiquetado>(d_, "leVelocidad"), {40, 64, 73, 21}},
            {control<UpDown>(d_, "udVelocidad"), {113, 64, 16, 21}},
            {control<QPushButton>(d_, "bAceptar"), {8, 101, 75, 25}},
            {control<QPushButton>(d_, "bCancelar"), {88, 101, 75, 25}},
        };
        for (const auto& s : sitios) {
            // geometry() is relative to the parent, so the comparison below means something only
            // if the parent is the dialog itself.
            QCOMPARE(s.control->parentWidget(), d_);
            QCOMPARE(s.control->geometry(), s.sitio.translated(dx, 0));
        }

        struct {
            EditEtiquetado* campo;
            UpDown* flechas;
            const char* etiqueta;
            int largo, minimo, maximo;
        } campos[] = {
            {control<EditEtiquetado>(d_, "leNumDiscos"), control<UpDown>(d_, "udNumDiscos"),
             "Número de discos:", 2, 2, 60},
            {control<EditEtiquetado>(d_, "leVelocidad"), control<UpDown>(d_, "udVelocidad"),
             "Velocidad en auto:", 4, 0, 1000},
        };
        // Where the labels stand is seen once the dialog is on screen.
        QList<QRect> etiquetas;
        // The rectangles are only collected here and compared afterwards, outside the lambda,
        // where a failed comparison ends the test.
        modal([&] {
            for (const auto& c : campos)
                etiquetas << c.campo->etiqueta()->geometry();
        });
        for (const auto& c : campos) {
            QLabel* e = c.campo->etiqueta();
            // Takes the rectangles in the order in which the loop above added them, so both loops
            // must go through campos the same way.
            const QRect sitio = etiquetas.takeFirst();
            QCOMPARE(e->text(), QString::fromUtf8(c.etiqueta));
            // The dialog is closed again by now, so isVisible() would be false; isVisibleTo asks
            // whether the label would show if the dialog did.
            QVERIFY(e->isVisibleTo(d_));
            QCOMPARE(sitio.x(), c.campo->x());
            QVERIFY(sitio.bottom() < c.campo->y());
            QVERIFY(sitio.y() >= 0);
            QCOMPARE(c.campo->maxLength(), c.largo);
            QCOMPARE(c.flechas->asociado(), c.campo);
            QCOMPARE(c.flechas->minimo(), c.minimo);
            QCOMPARE(c.flechas->maximo(), c.maximo);
            // Arrows that took the focus would add stops to the Tab order that tabulador expects.
            QCOMPARE(c.flechas->focusPolicy(), Qt::NoFocus);
        }
        // The speed label sits between the two fields, clear of the first.
        QVERIFY(control<EditEtiquetado>(d_, "leVelocidad")->etiqueta()->y() >
                control<EditEtiquetado>(d_, "leNumDiscos")->geometry().bottom());
        QVERIFY(d_->rect().contains(
            control<EditEtiquetado>(d_, "leVelocidad")->etiqueta()->geometry()));

        QCOMPARE(control<QPushButton>(d_, "bAceptar")->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(control<QPushButton>(d_, "bCancelar")->text(), QStringLiteral("&Cancelar"));
        for (QPushButton* b :
             {control<QPushButton>(d_, "bAceptar"), control<QPushButton>(d_, "bCancelar")}) {
            // QDialog clicks its default button on Enter by itself. With neither button default,
            // that cannot come on top of the dialog's own answer to the key, which teclado
            // requires to happen once.
            QVERIFY(!b->autoDefault());
            QVERIFY(!b->isDefault());
        }
    }

    // The starting texts come from the game window when the dialog is made.
    void alCrear() {
        juego().PonerNumDiscos(9);
        juego().PonerRetardo(50);
        // A second dialog on the same game, never shown, since only the constructor is under test.
        // A pause of 50 must come back as speed 1000 - 2 * 50 = 900, and the arrows must start at
        // the same number as the text.
        TfConfig otro(juego());
        QCOMPARE(control<EditEtiquetado>(&otro, "leNumDiscos")->text(), QStringLiteral("9"));
        QCOMPARE(control<UpDown>(&otro, "udNumDiscos")->posicion(), 9);
        QCOMPARE(control<EditEtiquetado>(&otro, "leVelocidad")->text(), QStringLiteral("900"));
        QCOMPARE(control<UpDown>(&otro, "udVelocidad")->posicion(), 900);
    }

    // Every opening: same place, disc field refreshed and wholly selected so
    // typing replaces it, speed field as it was left.
    void alAbrir() {
        // Moved away first, so that finding it at the expected place shows that opening put it
        // there.
        d_->move(10, 10);
        QString discos, seleccion, velocidad;
        QPoint sitio;
        QWidget* foco = nullptr;
        modal([&] {
            QVERIFY(esActivo());
            sitio = d_->pos();
            foco = conFoco();
            discos = control<EditEtiquetado>(d_, "leNumDiscos")->text();
            seleccion = control<EditEtiquetado>(d_, "leNumDiscos")->selectedText();
            // No field is cleared beforehand: the "9" has to replace the selected "5". Without the
            // selection both digits would stand in the field.
            QTest::keyClicks(conFoco(), QStringLiteral("9"));
            control<EditEtiquetado>(d_, "leVelocidad")->setText(QStringLiteral("123"));
            QTest::keyClick(control<QPushButton>(d_, "bCancelar"), Qt::Key_Space);
        });
        QCOMPARE(sitio, QPoint(371, 312));
        QCOMPARE(foco, control<EditEtiquetado>(d_, "leNumDiscos"));
        QCOMPARE(discos, QStringLiteral("5"));
        QCOMPARE(seleccion, QStringLiteral("5"));
        // Cancelling does not restore the text; the field keeps the "9" until the next opening
        // refreshes it.
        QCOMPARE(control<EditEtiquetado>(d_, "leNumDiscos")->text(), QStringLiteral("9"));

        juego().PonerNumDiscos(12);
        // A pause of 0 would read as speed 1000. The second opening must still show "123", which
        // proves that the speed field is not refreshed from the game.
        juego().PonerRetardo(0);
        d_->move(500, 20);
        modal([&] {
            QVERIFY(esActivo());
            sitio = d_->pos();
            discos = control<EditEtiquetado>(d_, "leNumDiscos")->text();
            seleccion = control<EditEtiquetado>(d_, "leNumDiscos")->selectedText();
            velocidad = control<EditEtiquetado>(d_, "leVelocidad")->text();
        });
        QCOMPARE(sitio, QPoint(371, 312));
        QCOMPARE(discos, QStringLiteral("12"));
        QCOMPARE(seleccion, QStringLiteral("12"));
        QCOMPARE(velocidad, QStringLiteral("123"));
    }

    void aceptar_data() {
        QTest::addColumn<QString>("discos");
        QTest::addColumn<QString>("velocidad");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("numDiscos"); // 0: unchanged, the dialog stays open
        // The pause after the attempt: 200 means that it was not touched. All the texts fit the
        // fields' limits of 2 and 4 characters, so they reach the check as written.
        QTest::addColumn<int>("retardo");

        // From 5 discs and a pause of 200 ms.
        // clang-format off
        QTest::newRow("one disc, the pause still stored") << "1" << "900" << QStringList{Discos} << 0 << 50;
        QTest::newRow("61 discs") << "61" << "900" << QStringList{Discos} << 0 << 50;
        QTest::newRow("speed 1001, board kept") << "8" << "1001" << QStringList{Velocidad} << 0 << 200;
        QTest::newRow("speed -1") << "8" << "-1" << QStringList{Velocidad} << 0 << 200;
        QTest::newRow("both wrong, discs first") << "61" << "-1" << QStringList{Discos, Velocidad} << 0 << 200;
        QTest::newRow("letters in the speed") << "8" << "abc" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("letters in the discs, speed not stored") << "ab" << "900" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("disc field empty") << "" << "900" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("speed field empty") << "8" << "" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("trailing blank") << "7 " << "900" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("sign alone") << "-" << "900" << QStringList{Numeros} << 0 << 200;
        QTest::newRow("prefix alone") << "7" << "0x" << QStringList{Numeros} << 0 << 200;
        // Blanks in front are allowed in both fields: the speed is 90 and the pause (1000 - 90) /
        // 2 = 455.
        QTest::newRow("leading blanks") << " 7" << "  90" << QStringList{} << 7 << 455;
        QTest::newRow("$A is ten discs") << "$A" << "900" << QStringList{} << 10 << 50;
        // 0x3E is 62, so the pause is (1000 - 62) / 2 = 469.
        QTest::newRow("hexadecimal speed") << "4" << "0x3E" << QStringList{} << 4 << 469;
        QTest::newRow("plus signs, 999 gives no pause") << "+3" << "+999" << QStringList{} << 3 << 0;
        QTest::newRow("slowest") << "2" << "0" << QStringList{} << 2 << 500;
        QTest::newRow("most discs") << "60" << "1" << QStringList{} << 60 << 499;
        QTest::newRow("3 discs at full speed") << "3" << "1000" << QStringList{} << 3 << 0;
        // clang-format on
    }
    void aceptar() {
        QFETCH(QString, discos);
        QFETCH(QString, velocidad);
        QFETCH(QStringList, mensajes);
        QFETCH(int, numDiscos);
        QFETCH(int, retardo);
        const bool acepta = numDiscos != 0;
        // Starts a competition, which init had ended, so that the test can tell an acceptance,
        // which ends it, from a refusal, which must leave it running.
        fPrincipal->ModoCompeticion1Click();
        // Both values are read after the click above, so whatever it changed in the game is not
        // blamed on the dialog.
        const int discosAntes = juego().NumDiscos();
        const auto partida = juego().Partida();

        bool abierto = false;
        QString quedaDiscos, quedaVelocidad;
        // Whether the dialog is open and what its fields hold must be noted inside, right after
        // the click, because modal closes a dialog that was left open.
        const int r = modal([&] {
            control<EditEtiquetado>(d_, "leNumDiscos")->setText(discos);
            control<EditEtiquetado>(d_, "leVelocidad")->setText(velocidad);
            QTest::mouseClick(control<QPushButton>(d_, "bAceptar"), Qt::LeftButton);
            abierto = d_->isVisible();
            quedaDiscos = control<EditEtiquetado>(d_, "leNumDiscos")->text();
            quedaVelocidad = control<EditEtiquetado>(d_, "leVelocidad")->text();
        });

        QCOMPARE(v_.textos, mensajes);
        for (const QString& t : v_.titulos)
            QCOMPARE(t, Aplicacion::titulo());
        QCOMPARE(abierto, !acepta);
        // After a refusal the Rejected comes from modal closing the dialog, not from the button;
        // `abierto` is what shows that the button left it open.
        QCOMPARE(r, acepta ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(juego().Retardo(), retardo);
        QCOMPARE(juego().NumDiscos(), acepta ? numDiscos : discosAntes);
        // Exactly one more, not merely different, so a board built twice would fail.
        QCOMPARE(juego().Partida(), acepta ? partida + 1 : partida);
        QCOMPARE(juego().Competicion(), !acepta);
        QCOMPARE(consistencia(), QString());
        if (acepta) {
            QCOMPARE(juego().Torres(1).Cuenta, numDiscos);
            QCOMPARE(juego().Movimientos(), 0);
        } else {
            // Left as typed, for correction.
            QCOMPARE(quedaDiscos, discos);
            QCOMPARE(quedaVelocidad, velocidad);
        }
    }

    // Typing goes through the fields' limits, which setText alone would not show.
    void largoMaximo() {
        QString discos, velocidad;
        modal([&] {
            QVERIFY(esActivo());
            // Opening has selected the whole disc text, so these keys replace it and the third
            // digit finds no room. Neither final number need be in range, as nothing is accepted
            // here.
            QTest::keyClicks(conFoco(), QStringLiteral("123"));
            // The Tab must also select the speed text: if "600" stayed, "9876" could not result.
            QTest::keyClick(conFoco(), Qt::Key_Tab);
            QTest::keyClicks(conFoco(), QStringLiteral("98765"));
            discos = control<EditEtiquetado>(d_, "leNumDiscos")->text();
            velocidad = control<EditEtiquetado>(d_, "leVelocidad")->text();
        });
        QCOMPARE(discos, QStringLiteral("12"));
        QCOMPARE(velocidad, QStringLiteral("9876"));
    }

    // Full speed with 3 discs: the solution then runs without any pause.
    void tresDiscosSinPausas() {
        modal([&] {
            control<EditEtiquetado>(d_, "leNumDiscos")->setText(QStringLiteral("3"));
            control<EditEtiquetado>(d_, "leVelocidad")->setText(QStringLiteral("1000"));
            // Calls the button's handler directly. Both values are good, so the dialog closes
            // itself and modal does not cancel it.
            d_->bAceptarClick();
        });
        QCOMPARE(juego().Retardo(), 0);
        fPrincipal->Auto1Click();
        QCOMPARE(v_.textos, QStringList{QStringLiteral("Pulsa ESC para cancelar")});
        // Three discs need 2^3 - 1 = 7 moves, and all of them must end on the third tower.
        QCOMPARE(juego().Movimientos(), 7);
        QCOMPARE(juego().Torres(3).Cuenta, 3);
        QVERIFY(!juego().Competicion());
    }

    void teclado_data() {
        QTest::addColumn<int>("cual"); // 0 discs, 1 speed, 2 Aceptar, 3 Cancelar
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("acepta");
        QTest::newRow("Enter in the disc field") << 0 << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter in the speed field") << 1 << int(Qt::Key_Enter) << true;
        QTest::newRow("Enter on Aceptar") << 2 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on Cancelar") << 3 << int(Qt::Key_Return) << false;
        QTest::newRow("Esc in the disc field") << 0 << int(Qt::Key_Escape) << false;
        QTest::newRow("Esc in the speed field") << 1 << int(Qt::Key_Escape) << false;
        QTest::newRow("Esc on Aceptar") << 2 << int(Qt::Key_Escape) << false;
        QTest::newRow("Esc on Cancelar") << 3 << int(Qt::Key_Escape) << false;
    }
    // Exactly one action per key: a second acceptance would build a second
    // board, a cancel after an acceptance would change the result.
    void teclado() {
        QFETCH(int, cual);
        QFETCH(int, tecla);
        QFETCH(bool, acepta);
        // The order must match the numbers in the `cual` column, which index this array.
        QWidget* controles[] = {
            control<EditEtiquetado>(d_, "leNumDiscos"), control<EditEtiquetado>(d_, "leVelocidad"),
            control<QPushButton>(d_, "bAceptar"), control<QPushButton>(d_, "bCancelar")};
        const auto partida = juego().Partida();
        QWidget* foco = nullptr;
        const int r = modal([&] {
            QVERIFY(esActivo());
            // Both texts differ from the settings left by init, so an acceptance shows in the
            // game: 5 discs become 4, and the pause goes from 200 to (1000 - 800) / 2 = 100.
            control<EditEtiquetado>(d_, "leNumDiscos")->setText(QStringLiteral("4"));
            control<EditEtiquetado>(d_, "leVelocidad")->setText(QStringLiteral("800"));
            controles[cual]->setFocus(Qt::OtherFocusReason);
            foco = conFoco();
            QTest::keyClick(conFoco(), Qt::Key(tecla));
        });
        // Confirms that the key went to the intended control; otherwise a row could pass by
        // testing another one.
        QCOMPARE(foco, controles[cual]);
        QVERIFY(v_.textos.isEmpty());
        QCOMPARE(r, acepta ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(juego().Partida(), acepta ? partida + 1 : partida);
        QCOMPARE(juego().NumDiscos(), acepta ? 4 : 5);
        QCOMPARE(juego().Retardo(), acepta ? 100 : 200);
    }

    // A refused Enter shows its message once and keeps the dialog; a cancel
    // afterwards does not take back the pause already stored.
    void enterRechazadoYCancelar() {
        bool abierto = false;
        const auto partida = juego().Partida();
        const int r = modal([&] {
            QVERIFY(esActivo());
            control<EditEtiquetado>(d_, "leVelocidad")->setText(QStringLiteral("800"));
            // Replaces the selected "5", which gives one disc and so a refusal, while the speed of
            // 800 is good and its pause of 100 is stored at once.
            QTest::keyClicks(conFoco(), QStringLiteral("1"));
            QTest::keyClick(conFoco(), Qt::Key_Return);
            // Noted before the Escape below, which closes the dialog.
            abierto = d_->isVisible();
            // Offscreen gives the activation back to no one when the box closes.
            d_->activateWindow();
            QVERIFY(esActivo());
            QCOMPARE(conFoco(), control<EditEtiquetado>(d_, "leNumDiscos"));
            QTest::keyClick(conFoco(), Qt::Key_Escape);
        });
        QCOMPARE(v_.textos, QStringList{Discos});
        QVERIFY(abierto);
        QCOMPARE(r, int(QDialog::Rejected));
        QCOMPARE(juego().Retardo(), 100);
        QCOMPARE(juego().NumDiscos(), 5);
        QCOMPARE(juego().Partida(), partida);
    }

    void cerrarConElMarco() {
        const auto partida = juego().Partida();
        const int r = modal([&] {
            QVERIFY(esActivo());
            control<EditEtiquetado>(d_, "leNumDiscos")->setText(QStringLiteral("9"));
            // Closes through the native window, as the frame's button does, rather than through
            // Cancelar. The handle exists because the dialog is on screen. The "9" typed before
            // must be lost.
            d_->windowHandle()->close();
        });
        QCOMPARE(r, int(QDialog::Rejected));
        QVERIFY(!d_->isVisible());
        QCOMPARE(juego().NumDiscos(), 5);
        QCOMPARE(juego().Partida(), partida);
        QVERIFY(v_.textos.isEmpty());
    }

    void tabulador() {
        QList<QWidget*> recorrido;
        modal([&] {
            QVERIFY(esActivo());
            // Opening puts the focus in the disc field, so the start is set by hand. Four Tabs
            // give five entries, and the last must be the first again, which shows that the order
            // is a closed ring of four.
            control<QPushButton>(d_, "bAceptar")->setFocus(Qt::OtherFocusReason);
            recorrido << conFoco();
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(conFoco(), Qt::Key_Tab);
                recorrido << conFoco();
            }
        });
        const QList<QWidget*> esperado{
            control<QPushButton>(d_, "bAceptar"), control<QPushButton>(d_, "bCancelar"),
            control<EditEtiquetado>(d_, "leNumDiscos"), control<EditEtiquetado>(d_, "leVelocidad"),
            control<QPushButton>(d_, "bAceptar")};
        QCOMPARE(recorrido, esperado);
    }

    void flechas_data() {
        QTest::addColumn<bool>("velocidad");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("despues");
        QTest::newRow("discs up") << false << "5" << int(Qt::Key_Up) << "6";
        QTest::newRow("discs stop at 60") << false << "60" << int(Qt::Key_Up) << "60";
        QTest::newRow("discs stop at 2") << false << "2" << int(Qt::Key_Down) << "2";
        QTest::newRow("speed down") << true << "600" << int(Qt::Key_Down) << "599";
        QTest::newRow("speed stops at 1000") << true << "1000" << int(Qt::Key_Up) << "1000";
        QTest::newRow("speed stops at 0") << true << "0" << int(Qt::Key_Down) << "0";
    }
    void flechas() {
        QFETCH(bool, velocidad);
        QFETCH(QString, antes);
        QFETCH(int, tecla);
        QFETCH(QString, despues);
        EditEtiquetado* campo = velocidad ? control<EditEtiquetado>(d_, "leVelocidad")
                                          : control<EditEtiquetado>(d_, "leNumDiscos");
        QString visto;
        modal([&] {
            campo->setText(antes);
            // The key goes to the field, since the arrows never have the focus. The step must
            // start from the text just set, not from an earlier position: "600" goes to "599".
            QTest::keyClick(campo, Qt::Key(tecla));
            visto = campo->text();
        });
        QCOMPARE(visto, despues);
        // The arrows change the text only; the game waits for an acceptance.
        QCOMPARE(juego().NumDiscos(), 5);
    }

    // Random short texts in both fields against the model above. Set
    // HANOI_SEMILLA to replay a run.
    void azar() {
        const std::uint64_t semilla = semillaDePrueba();
        std::mt19937 gen(static_cast<std::mt19937::result_type>(semilla));
        // Gives 0 to n - 1; n must be above zero, because it is the divisor.
        auto tirar = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
        // Digits are 16 of the 30 characters, so many texts are still numbers. The rest are signs,
        // a blank, prefixes, letters inside and outside the hexadecimal range, and two characters
        // beyond ASCII, one of them a digit of another script that must not count as one.
        static const QString letras = QStringLiteral("0123456789012345+- $xXaAfFgzñ٣");
        auto texto = [&](int largo, int desde, int hasta) {
            QString t;
            // Results 2 and 3 both fall to the default, so half of the texts are plain mixtures.
            // `desde` and `hasta` matter only in the first case.
            switch (tirar(4)) {
            case 0: // a plausible number, maybe with blanks around it
                t = QString(tirar(3) == 0 ? tirar(3) : 0, u' ') +
                    QString::number(desde + tirar(hasta - desde + 1));
                if (tirar(6) == 0)
                    t += u' ';
                break;
            case 1: { // hexadecimal
                static const char* prefijos[] = {"$", "x", "X", "0x", "0X", "-$", "+x"};
                t = QString::fromLatin1(prefijos[tirar(7)]);
                // From 0 to 2 digits, so a prefix alone also comes up.
                const int cifras = tirar(3);
                for (int i = 0; i < cifras; ++i)
                    t += QStringLiteral("0123456789abcdefABCDEF")[tirar(22)];
                break;
            }
            default: {
                const int n = tirar(largo + 1);
                for (int i = 0; i < n; ++i)
                    t += letras[tirar(letras.size())];
            }
            }
            // Cut to the field's limit so that the model and the dialog judge the same text. Two
            // blanks and "70" in the disc field, for instance, become two blanks, which both must
            // refuse.
            return t.left(largo);
        };

        // Shown without ShowModal, so the rounds follow one another with no inner event loop. An
        // acceptance hides the dialog, and the next round shows it again.
        d_->show();
        QVERIFY(QTest::qWaitForWindowExposed(d_));
        const int vueltas = 5000;
        for (int i = 0; i < vueltas; ++i) {
            // The ranges reach past the allowed 2 to 60 and 0 to 1000 on both sides, so that
            // limits and refusals are hit often.
            const QString discos = texto(2, -5, 70);
            const QString velocidad = texto(4, -50, 1100);
            // Worked out before the attempt, because the model needs the settings as they stand.
            // They are not reset between rounds: each round starts from what the one before left.
            const Resultado esperado =
                modelo(discos, velocidad, juego().NumDiscos(), juego().Retardo());
            const auto partida = juego().Partida();
            v_.olvidar();
            if (!d_->isVisible())
                d_->show();
            control<EditEtiquetado>(d_, "leNumDiscos")->setText(discos);
            control<EditEtiquetado>(d_, "leVelocidad")->setText(velocidad);
            // Half of the rounds click Aceptar; the others press Enter, in either field.
            if (tirar(2) == 0)
                QTest::keyClick(tirar(2) ? control<EditEtiquetado>(d_, "leNumDiscos")
                                         : control<EditEtiquetado>(d_, "leVelocidad"),
                                Qt::Key_Return);
            else
                QTest::mouseClick(control<QPushButton>(d_, "bAceptar"), Qt::LeftButton);

            // Holds the first difference found. Messages are compared first, and the sum of the
            // towers last, when all else agrees.
            QString fallo;
            if (v_.textos != esperado.mensajes)
                fallo = QStringLiteral("messages [%1]").arg(v_.textos.join(QStringLiteral("; ")));
            else if (juego().NumDiscos() != esperado.numDiscos)
                fallo = QStringLiteral("NumDiscos %1").arg(juego().NumDiscos());
            else if (juego().Retardo() != esperado.retardo)
                fallo = QStringLiteral("Retardo %1").arg(juego().Retardo());
            else if ((juego().Partida() != partida) != esperado.aceptado)
                fallo = QStringLiteral("new game %1").arg(juego().Partida() != partida);
            else if (d_->isVisible() == esperado.aceptado)
                fallo = QStringLiteral("dialog open %1").arg(d_->isVisible());
            else if (esperado.aceptado && juego().Torres(1).Cuenta != esperado.numDiscos)
                fallo = QStringLiteral("tower 1 holds %1").arg(juego().Torres(1).Cuenta);
            else
                fallo = consistencia();
            if (!fallo.isEmpty()) {
                // One line carries the seed, the round and both texts, which a plain comparison
                // would not show. QFAIL leaves the test with the dialog possibly still open; init
                // hides it before the next one.
                QFAIL(qPrintable(QStringLiteral("seed %1, round %2, discs \"%3\", speed \"%4\": %5")
                                     .arg(semilla)
                                     .arg(i)
                                     .arg(discos, velocidad, fallo)));
            }
        }
        d_->hide();
    }
};

// Supplies a main that makes the QApplication and runs the slots. The include after it is needed
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(PruebaConfig)
#include "test_config.moc"
