// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as a player uses it: keys, buttons, menu, layout, and the
// automatic solution seen from the window.
#include "ventanas_prueba.h"

#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include <functional>

// Calls back on every paint event of the objects it watches.
class FiltroPintura : public QObject {
  public:
    // The callback runs synchronously inside event delivery, before the watched object has
    // painted, so it sees the state that is about to reach the screen.
    explicit FiltroPintura(std::function<void(QObject*)> f) : f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            f_(o);
        // False lets the paint event go on to the widget; true would swallow it and the widget
        // would never draw.
        return false;
    }

  private:
    std::function<void(QObject*)> f_;
};

// Qt Test runs the private slots in the order they are declared, all on one game window that is
// made in initTestCase and lives until cleanupTestCase. Since that window is shared, init puts the
// disc count, the pause, the board and the record of boxes back to a known state before each test
// function and each data row.
class PruebaPrincipal : public QObject {
    Q_OBJECT

    VentanasPrueba v_;
    // Borrowed from the global fPrincipal once the windows exist. DestruirVentanas deletes the
    // window, so this pointer must not be used after cleanupTestCase.
    TfPrincipal* w_ = nullptr;

    Juego& juego() { return w_->juego; }
    // A move is two clicks: the first sets the source that Origen() reports, the second gives the
    // destination.
    void mover(int o, int d) {
        juego().ClickBoton(o);
        juego().ClickBoton(d);
    }
    // Every tower gets a disc, so any tower can be the source.
    void unDiscoEnCadaTorre() {
        // With the five discs set by init the towers end up holding 3, 1 and 1, and no source is
        // left chosen. At least three discs are needed, or tower 1 would run empty. The counter
        // stands at 2 afterwards.
        w_->Nuevojuego1Click();
        mover(1, 3);
        mover(1, 2);
    }
    // Pictures are compared by cache key, not pixel by pixel: copies of one pixmap share the key,
    // so a swap shows up as a changed key.
    qint64 imagen(BotonImagen* b) { return b->glyph().cacheKey(); }
    qint64 imagen(const QPixmap& p) { return p.cacheKey(); }
    // Runs `accion` in the first pass of the event loop where `condicion`
    // holds. The zero timer is looked at on every pass, the solution's own
    // passes included; a timer of a few milliseconds would race the solution
    // instead, which on a busy machine may end before it fires.
    QTimer vigia_;
    // Evaluated on every pass of the event loop while the timer runs, so it has to be cheap and
    // free of side effects.
    std::function<bool()> condicion_;
    std::function<void()> accion_;
    // Only one pair can be waiting: a second call replaces the first. It returns at once, and
    // whatever the two functions capture by reference must live until the action has run or
    // cleanup has stopped the timer.
    void cuando(std::function<bool()> condicion, std::function<void()> accion) {
        condicion_ = std::move(condicion);
        accion_ = std::move(accion);
        vigia_.start();
    }
    // The first event pass of the next automatic solution: the notice box
    // before it has passes of its own, with the solution not yet running.
    void enLaSolucion(std::function<void()> accion) {
        // Arm this before calling Auto1Click, which does not return until the solution has
        // finished or been stopped.
        cuando([this] { return juego().EnAuto(); }, std::move(accion));
    }
    // A key with a shortcut; shortcuts go to the active window, which on the
    // offscreen platform does not come back by itself after a modal box.
    void atajo(Qt::Key tecla) {
        // A failed QVERIFY in here leaves only this helper: the failure is recorded and the key is
        // not sent, but the calling test carries on.
        if (QApplication::activeWindow() != w_) {
            w_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w_));
        }
        QTest::keyClick(w_, tecla);
    }
    // Typed characters, also those no key of QTest's tables carries.
    void escribir(const QString& texto) {
        for (const QChar c : texto) {
            // Qt's codes for ASCII letters and digits equal their uppercase character codes, so
            // "a" gives 0x41, Key_A. Anything from 128 up, such as "ñ", gets Key_unknown, and only
            // the event's text tells what was typed.
            const int tecla =
                c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            // sendEvent delivers directly and does not take ownership, so the event can live on
            // the stack and the handler has finished when the call returns.
            QApplication::sendEvent(w_, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w_, &soltar);
        }
    }

  private slots:
    void initTestCase() {
        // An interval of zero makes the timer fire once the pending events of each pass have been
        // handled.
        vigia_.setInterval(0);
        connect(&vigia_, &QTimer::timeout, this, [this] {
            if (!condicion_()) {
                return;
            }
            // Stopped before the action, not after it: the action may open a box whose nested loop
            // would fire the timer again, and it may call cuando, whose fresh start a later stop
            // would undo.
            vigia_.stop();
            // Moved out first: the action may set the next one.
            const std::function<void()> accion = std::move(accion_);
            accion();
        });
        v_.crear();
        // Only valid after crear, which fills in the global.
        w_ = fPrincipal;
        QVERIFY(v_.mostrarPrincipal());
    }
    void cleanupTestCase() { v_.destruir(); }
    // Also runs when a test has failed half-way. A watcher still armed would otherwise fire in a
    // later test, with references to locals that are gone.
    void cleanup() { vigia_.stop(); }
    void init() {
        // Besides the lists this drops alMostrar, which a test may have left pointing at its own
        // locals.
        v_.olvidar();
        juego().PonerRetardo(200);
        // The count is set first because the new game that follows builds its board from it.
        juego().PonerNumDiscos(5);
        w_->Nuevojuego1Click();
    }

    void titulosYMenu() {
        QCOMPARE(w_->windowTitle(), QString::fromUtf8(TituloPrincipal));
        QCOMPARE(control<QMenu>(w_, "Archivo1")->title(), QStringLiteral("&Archivo"));
        QCOMPARE(control<QMenu>(w_, "Ayuda1")->title(), QStringLiteral("A&yuda"));
        // A table of action, text and shortcut; the empty QKeySequence in the last row demands
        // that the entry has no shortcut at all.
        struct {
            QAction* accion;
            const char* texto;
            QKeySequence atajo;
        } filas[] = {
            {control<QAction>(w_, "Nuevojuego1"), "&Nuevo juego", QKeySequence(Qt::Key_F2)},
            {control<QAction>(w_, "ModoCompeticion1"), "Modo &Competición",
             QKeySequence(Qt::Key_F3)},
            {control<QAction>(w_, "Configuracin1"), "C&onfiguración", QKeySequence(Qt::Key_F9)},
            {control<QAction>(w_, "Salir1"), "Sa&lir", QKeySequence(Qt::Key_F10)},
            {control<QAction>(w_, "Ayuda2"), "&Ayuda", QKeySequence(Qt::Key_F1)},
            {control<QAction>(w_, "Auto1"), "A&uto", QKeySequence(Qt::Key_F4)},
            {control<QAction>(w_, "Acercade1"), "A&cerca de...", QKeySequence()},
        };
        for (const auto& f : filas) {
            QCOMPARE(f.accion->text(), QString::fromUtf8(f.texto));
            QCOMPARE(f.accion->shortcut(), f.atajo);
        }
        const QList<QAction*> archivo = control<QMenu>(w_, "Archivo1")->actions();
        QCOMPARE(archivo.size(), 5);
        // Index 3 of five puts three entries above the separator and one below it.
        QVERIFY(archivo[3]->isSeparator());
        QVERIFY(control<QMenu>(w_, "Ayuda1")->actions()[2]->isSeparator());
    }

    void textosDeLaBarraTrasUnJuegoNuevo() {
        // The minimum for n discs is 2^n - 1, so five discs give 31.
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(0),
                 QStringLiteral("5 discos, mín. en 31 Movimientos"));
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(1),
                 QStringLiteral("Llevas 0 movimientos"));
        // The third field holds the elapsed time and stays empty until the clock has run.
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(2), QString());
    }

    // Only the speed's separator follows the locale, also where it is not
    // ASCII; a new window reads it when it is created.
    void separadorDeVelocidadDelIdioma_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("separador");
        QTest::newRow("es_ES") << "es_ES"
                               << ",";
        QTest::newRow("en_US") << "en_US"
                               << ".";
        // U+066B takes two bytes in UTF-8, so these rows fail if the separator is cut down to a
        // single char anywhere on the way.
        QTest::newRow("ar_EG") << "ar_EG" << QString(QChar(0x066B));
        QTest::newRow("fa_IR") << "fa_IR" << QString(QChar(0x066B));
    }
    void separadorDeVelocidadDelIdioma() {
        QFETCH(QString, idioma);
        QFETCH(QString, separador);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale antes;
        QLocale::setDefault(QLocale(idioma));
        TfPrincipal otra;
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the foreign locale to the tests that follow.
        QLocale::setDefault(antes);
        QCOMPARE(QString::fromStdString(otra.juego.SeparadorDecimal()), separador);
    }

    void teclas_data() {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<int>("torre");
        // The digits go by the columns of a keypad: tower = (digit - 1) % 3 + 1, so 7 gives 6 % 3
        // + 1 = 1 and 9 gives 3. A zero in the second place means that the key chooses nothing.
        const char* filas[][2] = {{"1", "1"}, {"4", "1"}, {"7", "1"}, {"2", "2"}, {"5", "2"},
                                  {"8", "2"}, {"3", "3"}, {"6", "3"}, {"9", "3"}, {"0", "0"},
                                  {"a", "0"}, {"Z", "0"}, {" ", "0"}, {"ñ", "0"}};
        for (const auto& f : filas) {
            QTest::newRow(f[0]) << QString::fromUtf8(f[0]) << QString::fromLatin1(f[1]).toInt();
        }
    }
    void teclas() {
        QFETCH(QString, tecla);
        QFETCH(int, torre);
        // An empty tower could not become the source, so each one needs a disc before the keys for
        // 2 and 3 can be tried.
        unDiscoEnCadaTorre();
        escribir(tecla);
        QCOMPARE(juego().Origen(), torre);
        if (torre != 0) {
            // Slots count from 1 at the bottom, so the slot numbered Cuenta is the top disc. Once
            // chosen it turns green; a disc at rest is (128, 0, 0), as
            // tableroYPiezasSiguenAlTamano checks.
            const Ranura& arriba = juego().Discos(torre, juego().Torres(torre).Cuenta);
            QCOMPARE(static_cast<Forma*>(arriba.Forma)->color(), QColor(0, 128, 0));
        }
    }

    void teclasSinCaracterNoCuentan() {
        unDiscoEnCadaTorre();
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Shift, Qt::Key_F12}) {
            QTest::keyClick(w_, k);
        }
        QCOMPARE(juego().Origen(), 0);
    }

    // With Alt or Meta a key types nothing on a desktop, and Ctrl with a digit
    // neither, although the key event still carries the character: no tower,
    // and a running solution goes on. Ctrl with a letter or one of [ \ ] ^ _
    // types a control character (X11 and Wayland give it as the text, QTest
    // the plain character, some platforms none): it chooses no tower, and it
    // cancels a solution. The keypad's digits are typed characters.
    void modificadores_data() {
        // The columns "tecla", "texto" and "modificadores" describe the event to send; "torre" is
        // the source expected with no solution running, 0 for none, and "cancela" tells whether
        // the same key stops a running one.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<int>("torre");
        QTest::addColumn<bool>("cancela");
        const int ctrl = Qt::ControlModifier;
        const int mayus = Qt::ShiftModifier;
        const QString uno = QStringLiteral("1");
        QTest::newRow("Alt+1") << int(Qt::Key_1) << uno << int(Qt::AltModifier) << 0 << false;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << uno << ctrl << 0 << false;
        QTest::newRow("Meta+1") << int(Qt::Key_1) << uno << int(Qt::MetaModifier) << 0 << false;
        QTest::newRow("Ctrl+Alt+1")
            << int(Qt::Key_1) << uno << int(ctrl | Qt::AltModifier) << 0 << false;
        QTest::newRow("Alt+1 on the keypad")
            << int(Qt::Key_1) << uno << int(Qt::AltModifier | Qt::KeypadModifier) << 0 << false;
        QTest::newRow("Ctrl+1 on the keypad")
            << int(Qt::Key_1) << uno << int(ctrl | Qt::KeypadModifier) << 0 << false;
        // Of all the rows only this one chooses a tower: the keypad flag by itself does not count
        // as a modifier held down.
        QTest::newRow("1 on the keypad")
            << int(Qt::Key_1) << uno << int(Qt::KeypadModifier) << 1 << true;
        QTest::newRow("Ctrl+C as X11 types it")
            << int(Qt::Key_C) << QStringLiteral("\x03") << ctrl << 0 << true;
        QTest::newRow("Ctrl+c") << int(Qt::Key_C) << QStringLiteral("c") << ctrl << 0 << true;
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << QStringLiteral("Z") << (ctrl | mayus) << 0 << true;
        QTest::newRow("Ctrl+A with no text") << int(Qt::Key_A) << QString() << ctrl << 0 << true;
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << QStringLiteral("[") << ctrl << 0
                                << true;
        QTest::newRow("Ctrl+\\ with no text")
            << int(Qt::Key_Backslash) << QString() << ctrl << 0 << true;
        QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << QStringLiteral("]") << ctrl << 0
                                << true;
        QTest::newRow("Ctrl+^") << int(Qt::Key_AsciiCircum) << QStringLiteral("^") << (ctrl | mayus)
                                << 0 << true;
        QTest::newRow("Ctrl+_") << int(Qt::Key_Underscore) << QStringLiteral("_") << (ctrl | mayus)
                                << 0 << true;
        QTest::newRow("Alt+c") << int(Qt::Key_C) << QStringLiteral("c") << int(Qt::AltModifier) << 0
                               << false;
        // Alt outweighs Ctrl: Ctrl+c cancels a solution, but the same letter with Alt added does
        // not.
        QTest::newRow("Ctrl+Alt+c")
            << int(Qt::Key_C) << QStringLiteral("c") << int(ctrl | Qt::AltModifier) << 0 << false;
        QTest::newRow("Meta+c") << int(Qt::Key_C) << QStringLiteral("c") << int(Qt::MetaModifier)
                                << 0 << false;
    }
    void modificadores() {
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        QFETCH(int, modificadores);
        QFETCH(int, torre);
        QFETCH(bool, cancela);
        // Built by hand because the text must be exactly the row's, sometimes empty or a control
        // character, whatever the key and modifiers would normally produce.
        const auto pulsar = [&] {
            const auto mod = Qt::KeyboardModifiers(modificadores);
            QKeyEvent pulsar(QEvent::KeyPress, tecla, mod, texto);
            QApplication::sendEvent(w_, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, tecla, mod, texto);
            QApplication::sendEvent(w_, &soltar);
        };
        unDiscoEnCadaTorre();
        // Two moves were made by the set-up; a key may choose a source but must not add a third.
        const std::int64_t hechos = juego().Movimientos();
        pulsar();
        QCOMPARE(juego().Origen(), torre);
        QCOMPARE(juego().Movimientos(), hechos);
        QVERIFY(v_.textos.isEmpty());

        // As the key handler sees a running solution between two moves: the
        // key comes at the solution's first pass of events, once its notice
        // has closed.
        juego().PonerNumDiscos(6);
        // Without a pause the 63 moves for six discs pass quickly in the rows where the key does
        // not cancel.
        juego().PonerRetardo(0);
        // The starting values of enAuto and origen make the checks fail if the callback never
        // runs: false is not accepted, and -1 is not the expected 0.
        bool enAuto = false;
        bool cancelada = false;
        int origen = -1;
        v_.alMostrar = [&](QMessageBox*) {
            QTimer::singleShot(0, w_, [&] {
                enAuto = juego().EnAuto();
                pulsar();
                // Both values are noted right after the key, before the solution gets control
                // back.
                cancelada = juego().CancelarAuto();
                origen = juego().Origen();
            });
        };
        w_->Auto1Click();
        // Cleared before the checks, which may leave the function early, because the callback
        // refers to this function's locals.
        v_.alMostrar = nullptr;
        QVERIFY(enAuto);
        QCOMPARE(cancelada, cancela);
        QCOMPARE(origen, 0);
    }

    void jugarConTeclasHastaGanar() {
        juego().PonerNumDiscos(2);
        // The changed count takes effect on the board only with a new game.
        w_->Nuevojuego1Click();
        // The pairs 15, 49 and 83 are the three moves, the fewest possible for two discs, so the
        // last key wins the game.
        QTest::keyClicks(w_, "154983"); // 1->2, 1->3, 2->3 with keys of all rows
        QCOMPARE(juego().Torres(3).Cuenta, 2);
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(1),
                 QStringLiteral("Llevas 3 movimientos"));
        // Winning stops the clock, and outside the competition no box appears.
        QVERIFY(!control<QTimer>(w_, "tCrono")->isActive());
        QVERIFY(v_.textos.isEmpty());
    }

    void clicIzquierdoEligeTorreYCambiaLaImagenDosVeces() {
        const qint64 normal = imagen(control<BotonImagen>(w_, "sb1"));
        const qint64 pulsada = imagen(w_->imagenAlterna(1));
        QTest::mousePress(control<BotonImagen>(w_, "sb1"), Qt::LeftButton);
        // The press swaps the button's picture with the alternate one, so each holds the other's
        // key; the release swaps them back. The tower is chosen on the release, which is why
        // Origen() is still 0 here.
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb1")), pulsada);
        QCOMPARE(imagen(w_->imagenAlterna(1)), normal);
        QCOMPARE(juego().Origen(), 0);
        QTest::mouseRelease(control<BotonImagen>(w_, "sb1"), Qt::LeftButton);
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb1")), normal);
        QCOMPARE(juego().Origen(), 1);
    }

    void clicDerechoNiCambiaNiElige() {
        const qint64 normal = imagen(control<BotonImagen>(w_, "sb1"));
        QTest::mousePress(control<BotonImagen>(w_, "sb1"), Qt::RightButton);
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb1")), normal);
        QTest::mouseRelease(control<BotonImagen>(w_, "sb1"), Qt::RightButton);
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb1")), normal);
        QCOMPARE(juego().Origen(), 0);
    }

    void soltarFueraDevuelveLaImagenSinElegir() {
        const qint64 normal = imagen(control<BotonImagen>(w_, "sb2"));
        QTest::mousePress(control<BotonImagen>(w_, "sb2"), Qt::LeftButton);
        QVERIFY(imagen(control<BotonImagen>(w_, "sb2")) != normal);
        // The position is relative to the button, so (-40, -40) lies outside it: the picture comes
        // back but no click results.
        QTest::mouseRelease(control<BotonImagen>(w_, "sb2"), Qt::LeftButton, {}, QPoint(-40, -40));
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb2")), normal);
        QCOMPARE(juego().Origen(), 0);
    }

    void losBotonesNoTomanElFoco() {
        for (BotonImagen* b : {control<BotonImagen>(w_, "sb1"), control<BotonImagen>(w_, "sb2"),
                               control<BotonImagen>(w_, "sb3")}) {
            // Keys have to go on reaching the window after a click; a button that took the focus
            // would become their first target.
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(control<BotonImagen>(w_, "sb2")->accessibleName(), QStringLiteral("Torre 2"));
    }

    void f2ReiniciaYTerminaLaCompeticion() {
        atajo(Qt::Key_F3);
        QVERIFY(juego().Competicion());
        // The competition starts at two discs, although init had set five.
        QCOMPARE(juego().NumDiscos(), 2);
        mover(1, 2);
        atajo(Qt::Key_F2);
        QVERIFY(!juego().Competicion());
        // Leaving the competition keeps its two discs instead of going back to the earlier five,
        // hence the minimum of 3 below.
        QCOMPARE(juego().NumDiscos(), 2);
        QCOMPARE(juego().Movimientos(), 0);
        QCOMPARE(juego().Torres(1).Cuenta, 2);
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(0),
                 QStringLiteral("2 discos, mín. en 3 Movimientos"));
    }

    void cajaDeAyuda() {
        // The box is modal and the observer in VentanasPrueba closes it, so everything about it
        // has been recorded when this call returns.
        atajo(Qt::Key_F1);
        QCOMPARE(v_.titulos, QStringList{QString::fromUtf8(TituloAplicacion)});
        QCOMPARE(v_.textos, QStringList{QString::fromUtf8(TfPrincipal::TextoAyuda)});
        QCOMPARE(v_.iconos.value(0), QMessageBox::NoIcon);
        QCOMPARE(v_.botones, QStringList{QStringLiteral("OK")});
        QVERIFY(QString::fromUtf8(TfPrincipal::TextoAyuda)
                    .startsWith(QStringLiteral("Lleva todos los discos desde la primera torre "
                                               "hasta la última, moviéndolos\nde uno")));
    }

    void alturaMinima() {
        w_->showNormal();
        w_->resize(700, 120);
        // The limit applies to the whole frame, title bar included, not to the inner height that
        // resize sets. The check is repeated for a while because the window system may apply a
        // size late.
        QTRY_VERIFY(w_->frameGeometry().height() >= 300);
        w_->resize(700, 500);
        // Put simply, the inner height must be 500: a size above the limit is left as asked.
        QTRY_COMPARE(w_->frameGeometry().height(),
                     500 + (w_->frameGeometry().height() - w_->height()));
    }

    void botonesParaUnPanelDe679() {
        w_->showNormal();
        w_->resize(679, 500);
        // Waiting here for the new width lets the lines below compare the layout directly.
        QTRY_COMPARE(control<QFrame>(w_, "pControles")->width(), 679);
        // Four gaps of 8 leave 679 - 32 = 647, and a third of that, rounded down, is 215. The
        // buttons start at 8, 8 + 215 + 8 = 231 and 454; the last ends at 669, so the lost
        // remainder widens the right margin to 10.
        QCOMPARE(control<BotonImagen>(w_, "sb1")->geometry(), QRect(8, 9, 215, 97));
        QCOMPARE(control<BotonImagen>(w_, "sb2")->geometry(), QRect(231, 9, 215, 97));
        QCOMPARE(control<BotonImagen>(w_, "sb3")->geometry(), QRect(454, 9, 215, 97));
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->ancho(0),
                 control<Tablero>(w_, "pTablero")->width() / 4);
        QCOMPARE(control<Tablero>(w_, "pTablero")->width(), 679);
        QCOMPARE(control<Tablero>(w_, "pTablero")->height() +
                     control<QFrame>(w_, "pControles")->height(),
                 control<Anunciador>(w_, "cliente")->height());
    }

    void tableroYPiezasSiguenAlTamano() {
        w_->showNormal();
        w_->resize(1000, 700);
        QTRY_COMPARE(control<Tablero>(w_, "pTablero")->width(), 1000);
        const int ancho = control<Tablero>(w_, "pTablero")->width();
        const int alto = control<Tablero>(w_, "pTablero")->height();
        auto* palo = static_cast<Forma*>(juego().Torres(2).Palo);
        // Each division is rounded down before the next step, so the order matters. At a width of
        // 1000: 1000 / 6 = 166, times 3 is 498; the pole is 1000 / 80 = 12 wide, so it starts at
        // 498 - 6 = 492.
        QCOMPARE(palo->geometry(),
                 QRect((ancho / 6) * 3 - (ancho / 80) / 2, 8, ancho / 80, alto - 16));
        auto* disco = static_cast<Forma*>(juego().Discos(1, 1).Forma);
        QCOMPARE(disco->height(), (alto - 16) / 6);
        QCOMPARE(disco->parentWidget(), control<Tablero>(w_, "pTablero"));
        QCOMPARE(disco->tipo(), TipoForma::RectanguloRedondeado);
        QCOMPARE(disco->color(), QColor(128, 0, 0));
        QCOMPARE(palo->color(), QColor(0, 0, 0));
    }

    // ---- automatic solution ----

    void autoConTresDiscos() {
        // No new game is needed after this: the automatic solution sets up its own board with the
        // current count.
        juego().PonerNumDiscos(3);
        juego().PonerRetardo(1);
        // Returns only after the notice has been closed and the solution has played to its end, so
        // the checks see the final state of 2^3 - 1 = 7 moves.
        control<QAction>(w_, "Auto1")->trigger();
        QCOMPARE(v_.titulos, QStringList{QStringLiteral("Aviso:")});
        QCOMPARE(v_.textos, QStringList{QStringLiteral("Pulsa ESC para cancelar")});
        QCOMPARE(v_.iconos.value(0), QMessageBox::Information);
        QCOMPARE(juego().Torres(3).Cuenta, 3);
        QCOMPARE(control<BarraEstado>(w_, "sbStatus")->texto(1),
                 QStringLiteral("Llevas 7 movimientos"));
        QVERIFY(!control<QTimer>(w_, "tCrono")->isActive());
        QVERIFY(!juego().EnAuto());
    }

    // With a pause, every repaint of the solution brings the status texts
    // of its moment to the screen with the board: each count shows.
    void cadaRepintadoDeLaSolucionMuestraLaBarra() {
        juego().PonerNumDiscos(3);
        juego().PonerRetardo(1);
        QLabel* panel = control<BarraEstado>(w_, "sbStatus")->etiqueta(1);
        QStringList pintados;
        QStringList desfases;
        int repintados = 0;
        // The filter refers to the locals above it and is destroyed before them; Qt then removes
        // it from the objects it watched.
        FiltroPintura filtro([&](QObject* o) {
            // Paints before and after the solution say nothing about its moves and are left out.
            if (!juego().EnAuto())
                return;
            if (o == panel) {
                pintados << panel->text();
                return;
            }
            ++repintados;
            // The text a field holds is compared with what its label shows. Differences are
            // collected and checked at the end, since a QVERIFY in here would only leave the
            // lambda.
            for (int i = 0; i < 4; ++i) {
                if (control<BarraEstado>(w_, "sbStatus")->etiqueta(i)->text() !=
                    control<BarraEstado>(w_, "sbStatus")->texto(i))
                    desfases << QStringLiteral("%1: %2 / %3")
                                    .arg(i)
                                    .arg(control<BarraEstado>(w_, "sbStatus")->etiqueta(i)->text(),
                                         control<BarraEstado>(w_, "sbStatus")->texto(i));
            }
        });
        panel->installEventFilter(&filtro);
        // The solution's board is made before its notice shows.
        v_.alMostrar = [&](QMessageBox*) {
            control<Tablero>(w_, "pTablero")->installEventFilter(&filtro);
        };
        w_->Auto1Click();
        v_.alMostrar = nullptr;
        QCOMPARE(juego().Torres(3).Cuenta, 3);
        // At least two board repaints for each of the seven moves.
        QVERIFY(repintados >= 2 * 7);
        QVERIFY2(desfases.isEmpty(), qPrintable(desfases.join(QLatin1String("; "))));
        // Counts 0 to 6 must each have been painted; the final 7 is not demanded.
        for (int k = 0; k < 7; ++k)
            QVERIFY2(pintados.contains(QStringLiteral("Llevas %1 movimientos").arg(k)),
                     qPrintable(pintados.join(QLatin1String(", "))));
    }

    void unaTeclaDuranteLaSolucionCancelaSinElegir() {
        juego().PonerNumDiscos(10);
        juego().PonerRetardo(0);
        enLaSolucion([this] { QTest::keyClick(w_, '5'); });
        w_->Auto1Click();
        // Ten discs need 1023 moves, so a lower count proves that the key stopped the solution.
        // The count above zero shows that cancelling does not reset the game.
        QVERIFY(juego().Movimientos() < 1023);
        QVERIFY(juego().Movimientos() > 0);
        // Without a solution running, 5 would have chosen tower 2.
        QCOMPARE(juego().Origen(), 0);
        QVERIFY(control<QTimer>(w_, "tCrono")->isActive()); // a cancel leaves the clock running
        atajo(Qt::Key_F2);
        // The new game stops the clock that the cancel left going.
        QVERIFY(!control<QTimer>(w_, "tCrono")->isActive());
    }

    void unClicDuranteLaSolucionCambiaLaImagenPeroNoElige() {
        juego().PonerNumDiscos(8);
        juego().PonerRetardo(0);
        const qint64 normal = imagen(control<BotonImagen>(w_, "sb2"));
        bool cambio = false;
        int origen = -1;
        enLaSolucion([&] {
            QTest::mousePress(control<BotonImagen>(w_, "sb2"), Qt::LeftButton);
            cambio = imagen(control<BotonImagen>(w_, "sb2")) != normal;
            QTest::mouseRelease(control<BotonImagen>(w_, "sb2"), Qt::LeftButton);
            // Read inside the callback, straight after the release, to show that the click chose
            // nothing while the solution ran.
            origen = juego().Origen();
        });
        w_->Auto1Click();
        QVERIFY(cambio);
        QCOMPARE(origen, 0);
        QCOMPARE(imagen(control<BotonImagen>(w_, "sb2")), normal);
        QCOMPARE(juego().Torres(3).Cuenta, 8);
        // Clicks are attached again afterwards.
        QTest::mouseClick(control<BotonImagen>(w_, "sb3"), Qt::LeftButton);
        // Tower 3 now holds all eight discs, so it can be a source.
        QCOMPARE(juego().Origen(), 3);
    }

    void laAyudaDuranteLaSolucionLaDetieneHastaCerrarla() {
        juego().PonerNumDiscos(12);
        juego().PonerRetardo(0);
        // The two starting values differ on purpose: if the help box never came, the comparison of
        // both counts would fail too.
        std::int64_t alAbrir = -1;
        std::int64_t alCerrar = -2;
        bool relojEnMarcha = false;
        QString tiempoAlAbrir;
        enLaSolucion([&] {
            v_.alMostrar = [&](QMessageBox* caja) {
                if (caja->text() != QString::fromUtf8(TfPrincipal::TextoAyuda)) {
                    return;
                }
                alAbrir = juego().Movimientos();
                tiempoAlAbrir = control<BarraEstado>(w_, "sbStatus")->texto(2);
                // qWait keeps handling events, so a solution that was not held up would have the
                // chance to move here.
                QTest::qWait(250); // a while for the solution to go on, were it to
                alCerrar = juego().Movimientos();
                // The clock's next tick, however late a busy machine runs it.
                relojEnMarcha =
                    control<QTimer>(w_, "tCrono")->isActive() &&
                    QTest::qWaitFor(
                        [&] {
                            // Up to 30 seconds are allowed for the text to change; the wait ends
                            // as soon as it does.
                            return control<BarraEstado>(w_, "sbStatus")->texto(2) != tiempoAlAbrir;
                        },
                        30000);
            };
            // Blocks until the help box has closed, so alCerrar is already set when cuando is
            // armed after it. Arming it earlier would test the condition against the starting
            // value of -2 and press Escape at once.
            atajo(Qt::Key_F1);
            // Once it has gone on by a move, stop the long solution.
            cuando([&] { return juego().Movimientos() > alCerrar; },
                   [this] { QTest::keyClick(w_, Qt::Key_Escape); });
        });
        w_->Auto1Click();
        QVERIFY(alAbrir >= 0);
        QCOMPARE(alCerrar, alAbrir);
        QVERIFY(relojEnMarcha);
        QVERIFY(juego().Movimientos() > alCerrar); // it went on after the box closed
        // Twelve discs need 4095 moves, so Escape did end the solution early.
        QVERIFY(juego().Movimientos() < 4095);
    }

    void unJuegoNuevoDuranteLaSolucionLaTermina() {
        juego().PonerNumDiscos(12);
        juego().PonerRetardo(0);
        enLaSolucion([this] {
            // The count changes while the twelve-disc solution is running, and F2 then builds the
            // new board from it. The old solution must notice this and end without moving any of
            // the four new discs.
            juego().PonerNumDiscos(4);
            atajo(Qt::Key_F2);
        });
        w_->Auto1Click();
        QCOMPARE(juego().NumDiscos(), 4);
        QCOMPARE(juego().Movimientos(), 0);
        QCOMPARE(juego().Torres(1).Cuenta, 4);
        QVERIFY(!juego().EnAuto());
    }
};

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PruebaPrincipal)
#include "test_principal.moc"
