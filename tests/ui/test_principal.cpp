// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as a player uses it: keys, buttons, menu, layout, and the
// automatic solution seen from the window.
#include "ventanas_prueba.h"

#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"
#include "plataforma/tablero.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTimer>
#include <QtTest>

#include <functional>

// Calls back on every paint event of the objects it watches.
class FiltroPintura : public QObject {
  public:
    explicit FiltroPintura(std::function<void(QObject*)> f)
        : f_([f = std::move(f)](QObject* o, const QRegion&) { f(o); }) {}
    explicit FiltroPintura(std::function<void(QObject*, const QRegion&)> f) : f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            f_(o, static_cast<QPaintEvent*>(e)->region());
        return false;
    }

  private:
    std::function<void(QObject*, const QRegion&)> f_;
};

class PruebaPrincipal : public QObject {
    Q_OBJECT

    VentanasPrueba v;
    TfPrincipal* w = nullptr;

    Juego& juego() { return w->juego; }
    void Mover(int o, int d) {
        juego().ClickBoton(o);
        juego().ClickBoton(d);
    }
    // Every tower gets a disc, so any tower can be the source.
    void UnDiscoEnCadaTorre() {
        w->Nuevojuego1Click();
        Mover(1, 3);
        Mover(1, 2);
    }
    qint64 Imagen(BotonImagen* b) { return b->glyph().cacheKey(); }
    qint64 Imagen(const SoporteImagen& s) { return s.glyph().cacheKey(); }
    // Runs `accion` in the first pass of the event loop where `condicion`
    // holds. The zero timer is looked at on every pass, the solution's own
    // passes included; a timer of a few milliseconds would race the solution
    // instead, which on a busy machine may end before it fires.
    QTimer vigia_;
    std::function<bool()> condicion_;
    std::function<void()> accion_;
    void Cuando(std::function<bool()> condicion, std::function<void()> accion) {
        condicion_ = std::move(condicion);
        accion_ = std::move(accion);
        vigia_.start();
    }
    // The first event pass of the next automatic solution: the notice box
    // before it has passes of its own, with the solution not yet running.
    void EnLaSolucion(std::function<void()> accion) {
        Cuando([this] { return juego().EnAuto; }, std::move(accion));
    }
    // A key with a shortcut; shortcuts go to the active window, which on the
    // offscreen platform does not come back by itself after a modal box.
    void Atajo(Qt::Key tecla) {
        if (QApplication::activeWindow() != w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QTest::keyClick(w, tecla);
    }
    // Typed characters, also those no key of QTest's tables carries.
    void Escribir(const QString& texto) {
        for (const QChar c : texto) {
            const int tecla =
                c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &soltar);
        }
    }

  private slots:
    void initTestCase() {
        vigia_.setInterval(0);
        connect(&vigia_, &QTimer::timeout, this, [this] {
            if (!condicion_()) {
                return;
            }
            vigia_.stop();
            // Moved out first: the action may set the next one.
            const std::function<void()> accion = std::move(accion_);
            accion();
        });
        v.crear();
        w = fPrincipal;
        QVERIFY(v.mostrarPrincipal());
    }
    void cleanupTestCase() { v.destruir(); }
    void cleanup() { vigia_.stop(); }
    void init() {
        v.olvidar();
        juego().Retardo = 200;
        juego().NumDiscos = 5;
        w->Nuevojuego1Click();
    }

    void titulosYMenu() {
        QCOMPARE(w->windowTitle(), QString::fromUtf8(TituloPrincipal));
        QCOMPARE(w->Archivo1->title(), QStringLiteral("&Archivo"));
        QCOMPARE(w->Ayuda1->title(), QStringLiteral("A&yuda"));
        struct {
            QAction* accion;
            const char* texto;
            QKeySequence atajo;
        } filas[] = {
            {w->Nuevojuego1, "&Nuevo juego", QKeySequence(Qt::Key_F2)},
            {w->ModoCompeticion1, "Modo &Competición", QKeySequence(Qt::Key_F3)},
            {w->Configuracin1, "C&onfiguración", QKeySequence(Qt::Key_F9)},
            {w->Salir1, "Sa&lir", QKeySequence(Qt::Key_F10)},
            {w->Ayuda2, "&Ayuda", QKeySequence(Qt::Key_F1)},
            {w->Auto1, "A&uto", QKeySequence(Qt::Key_F4)},
            {w->Acercade1, "A&cerca de...", QKeySequence()},
        };
        for (const auto& f : filas) {
            QCOMPARE(f.accion->text(), QString::fromUtf8(f.texto));
            QCOMPARE(f.accion->shortcut(), f.atajo);
        }
        const QList<QAction*> archivo = w->Archivo1->actions();
        QCOMPARE(archivo.size(), 5);
        QVERIFY(archivo[3]->isSeparator());
        QVERIFY(w->Ayuda1->actions()[2]->isSeparator());
    }

    void textosDeLaBarraTrasUnJuegoNuevo() {
        QCOMPARE(w->sbStatus->texto(0), QStringLiteral("5 discos, mín. en 31 Movimientos"));
        QCOMPARE(w->sbStatus->texto(1), QStringLiteral("Llevas 0 movimientos"));
        QCOMPARE(w->sbStatus->texto(2), QString());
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
        QTest::newRow("ar_EG") << "ar_EG" << QString(QChar(0x066B));
        QTest::newRow("fa_IR") << "fa_IR" << QString(QChar(0x066B));
    }
    void separadorDeVelocidadDelIdioma() {
        QFETCH(QString, idioma);
        QFETCH(QString, separador);
        const QLocale antes;
        QLocale::setDefault(QLocale(idioma));
        TfPrincipal otra;
        QLocale::setDefault(antes);
        QCOMPARE(QString::fromStdString(otra.juego.SeparadorDecimal), separador);
    }

    void teclas_data() {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<int>("torre");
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
        UnDiscoEnCadaTorre();
        Escribir(tecla);
        QCOMPARE(juego().Origen, torre);
        if (torre != 0) {
            const Ranura& arriba = juego().Discos[torre][juego().Torres[torre].Cuenta];
            QCOMPARE(static_cast<Forma*>(arriba.Forma)->color(), QColor(0, 128, 0));
        }
    }

    void teclasSinCaracterNoCuentan() {
        UnDiscoEnCadaTorre();
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Shift, Qt::Key_F12}) {
            QTest::keyClick(w, k);
        }
        QCOMPARE(juego().Origen, 0);
    }

    // With Alt or Meta a key types nothing on a desktop, and Ctrl with a digit
    // neither, although the key event still carries the character: no tower,
    // and a running solution goes on. Ctrl with a letter or one of [ \ ] ^ _
    // types a control character (X11 and Wayland give it as the text, QTest
    // the plain character, some platforms none): it chooses no tower, and it
    // cancels a solution. The keypad's digits are typed characters.
    void modificadores_data() {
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
        const auto pulsar = [&] {
            const auto mod = Qt::KeyboardModifiers(modificadores);
            QKeyEvent pulsar(QEvent::KeyPress, tecla, mod, texto);
            QApplication::sendEvent(w, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, tecla, mod, texto);
            QApplication::sendEvent(w, &soltar);
        };
        UnDiscoEnCadaTorre();
        const std::int64_t hechos = juego().Movimientos;
        pulsar();
        QCOMPARE(juego().Origen, torre);
        QCOMPARE(juego().Movimientos, hechos);
        QVERIFY(v.textos.isEmpty());

        // As the key handler sees a running solution between two moves.
        juego().Origen = 0;
        juego().EnAuto = true;
        juego().CancelarAuto = false;
        pulsar();
        const bool cancelada = juego().CancelarAuto;
        juego().EnAuto = false;
        juego().CancelarAuto = false;
        QCOMPARE(cancelada, cancela);
        QCOMPARE(juego().Origen, 0);
    }

    void jugarConTeclasHastaGanar() {
        juego().NumDiscos = 2;
        w->Nuevojuego1Click();
        QTest::keyClicks(w, "154983"); // 1->2, 1->3, 2->3 with keys of all rows
        QCOMPARE(juego().Torres[3].Cuenta, 2);
        QCOMPARE(w->sbStatus->texto(1), QStringLiteral("Llevas 3 movimientos"));
        QVERIFY(!w->tCrono->isActive());
        QVERIFY(v.textos.isEmpty());
    }

    void clicIzquierdoEligeTorreYCambiaLaImagenDosVeces() {
        const qint64 normal = Imagen(w->sb1);
        const qint64 pulsada = Imagen(w->sb1alt);
        QTest::mousePress(w->sb1, Qt::LeftButton);
        QCOMPARE(Imagen(w->sb1), pulsada);
        QCOMPARE(Imagen(w->sb1alt), normal);
        QCOMPARE(juego().Origen, 0);
        QTest::mouseRelease(w->sb1, Qt::LeftButton);
        QCOMPARE(Imagen(w->sb1), normal);
        QCOMPARE(juego().Origen, 1);
    }

    void clicDerechoNiCambiaNiElige() {
        const qint64 normal = Imagen(w->sb1);
        QTest::mousePress(w->sb1, Qt::RightButton);
        QCOMPARE(Imagen(w->sb1), normal);
        QTest::mouseRelease(w->sb1, Qt::RightButton);
        QCOMPARE(Imagen(w->sb1), normal);
        QCOMPARE(juego().Origen, 0);
    }

    void soltarFueraDevuelveLaImagenSinElegir() {
        const qint64 normal = Imagen(w->sb2);
        QTest::mousePress(w->sb2, Qt::LeftButton);
        QVERIFY(Imagen(w->sb2) != normal);
        QTest::mouseRelease(w->sb2, Qt::LeftButton, {}, QPoint(-40, -40));
        QCOMPARE(Imagen(w->sb2), normal);
        QCOMPARE(juego().Origen, 0);
    }

    void losBotonesNoTomanElFoco() {
        for (BotonImagen* b : {w->sb1, w->sb2, w->sb3}) {
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(w->sb2->accessibleName(), QStringLiteral("Torre 2"));
    }

    void f2ReiniciaYTerminaLaCompeticion() {
        Atajo(Qt::Key_F3);
        QVERIFY(juego().Competicion);
        QCOMPARE(juego().NumDiscos, 2);
        Mover(1, 2);
        Atajo(Qt::Key_F2);
        QVERIFY(!juego().Competicion);
        QCOMPARE(juego().NumDiscos, 2);
        QCOMPARE(juego().Movimientos, 0);
        QCOMPARE(juego().Torres[1].Cuenta, 2);
        QCOMPARE(w->sbStatus->texto(0), QStringLiteral("2 discos, mín. en 3 Movimientos"));
    }

    void cajaDeAyuda() {
        Atajo(Qt::Key_F1);
        QCOMPARE(v.titulos, QStringList{QString::fromUtf8(TituloAplicacion)});
        QCOMPARE(v.textos, QStringList{QString::fromUtf8(TfPrincipal::TextoAyuda)});
        QCOMPARE(v.iconos.value(0), QMessageBox::NoIcon);
        QCOMPARE(v.botones, QStringList{QStringLiteral("OK")});
        QVERIFY(QString::fromUtf8(TfPrincipal::TextoAyuda)
                    .startsWith(QStringLiteral("Lleva todos los discos desde la primera torre "
                                               "hasta la última, moviéndolos\nde uno")));
    }

    void alturaMinima() {
        w->showNormal();
        w->resize(700, 120);
        QTRY_VERIFY(w->frameGeometry().height() >= 300);
        w->resize(700, 500);
        QTRY_COMPARE(w->frameGeometry().height(),
                     500 + (w->frameGeometry().height() - w->height()));
    }

    void botonesParaUnPanelDe679() {
        w->showNormal();
        w->resize(679, 500);
        QTRY_COMPARE(w->pControles->width(), 679);
        QCOMPARE(w->sb1->geometry(), QRect(8, 9, 215, 97));
        QCOMPARE(w->sb2->geometry(), QRect(231, 9, 215, 97));
        QCOMPARE(w->sb3->geometry(), QRect(454, 9, 215, 97));
        QCOMPARE(w->sbStatus->ancho(0), w->pTablero->width() / 4);
        QCOMPARE(w->pTablero->width(), 679);
        QCOMPARE(w->pTablero->height() + w->pControles->height(), w->cliente->height());
    }

    void tableroYPiezasSiguenAlTamano() {
        w->showNormal();
        w->resize(1000, 700);
        QTRY_COMPARE(w->pTablero->width(), 1000);
        const int W = w->pTablero->width();
        const int H = w->pTablero->height();
        auto* palo = static_cast<Forma*>(juego().Torres[2].Palo);
        QCOMPARE(palo->geometry(), QRect((W / 6) * 3 - (W / 80) / 2, 8, W / 80, H - 16));
        auto* disco = static_cast<Forma*>(juego().Discos[1][1].Forma);
        QCOMPARE(disco->height(), (H - 16) / 6);
        QCOMPARE(disco->parentWidget(), w->pTablero);
        QCOMPARE(disco->tipo(), TipoForma::RectanguloRedondeado);
        QCOMPARE(disco->color(), QColor(128, 0, 0));
        QCOMPARE(palo->color(), QColor(0, 0, 0));
    }

    // ---- automatic solution ----

    void autoConTresDiscos() {
        juego().NumDiscos = 3;
        juego().Retardo = 1;
        w->Auto1->trigger();
        QCOMPARE(v.titulos, QStringList{QStringLiteral("Aviso:")});
        QCOMPARE(v.textos, QStringList{QStringLiteral("Pulsa ESC para cancelar")});
        QCOMPARE(v.iconos.value(0), QMessageBox::Information);
        QCOMPARE(juego().Torres[3].Cuenta, 3);
        QCOMPARE(w->sbStatus->texto(1), QStringLiteral("Llevas 7 movimientos"));
        QVERIFY(!w->tCrono->isActive());
        QVERIFY(!juego().EnAuto);
    }

    // With a pause, every repaint of the solution brings the status texts
    // of its moment to the screen with the board: each count shows.
    void cadaRepintadoDeLaSolucionMuestraLaBarra() {
        juego().NumDiscos = 3;
        juego().Retardo = 1;
        QLabel* panel = w->sbStatus->etiqueta(1);
        QStringList pintados;
        QStringList desfases;
        int repintados = 0;
        FiltroPintura filtro([&](QObject* o) {
            if (!juego().EnAuto)
                return;
            if (o == panel) {
                pintados << panel->text();
                return;
            }
            ++repintados;
            for (int i = 0; i < 4; ++i) {
                if (w->sbStatus->etiqueta(i)->text() != w->sbStatus->texto(i))
                    desfases << QStringLiteral("%1: %2 / %3")
                                    .arg(i)
                                    .arg(w->sbStatus->etiqueta(i)->text(), w->sbStatus->texto(i));
            }
        });
        panel->installEventFilter(&filtro);
        // The solution's board is made before its notice shows.
        v.alMostrar = [&](QMessageBox*) { w->pTablero->installEventFilter(&filtro); };
        w->Auto1Click();
        v.alMostrar = nullptr;
        QCOMPARE(juego().Torres[3].Cuenta, 3);
        QVERIFY(repintados >= 2 * 7);
        QVERIFY2(desfases.isEmpty(), qPrintable(desfases.join(QLatin1String("; "))));
        for (int k = 0; k < 7; ++k)
            QVERIFY2(pintados.contains(QStringLiteral("Llevas %1 movimientos").arg(k)),
                     qPrintable(pintados.join(QLatin1String(", "))));
    }

    // At pause 0 each move is two repaints with its disc green; the event
    // pass after every even move paints that disc back in maroon, with no
    // disc green, before the next move begins. And nothing of the board is
    // left off the screen when the solution ends.
    void cadaPaseDeLaSolucionMuestraElDiscoQueSeMovio() {
        juego().NumDiscos = 5;
        juego().Retardo = 0;
        const Rgb rgb = RgbDe(Color::DiscoElegido);
        const QColor verde(rgb.r, rgb.g, rgb.b);
        Forma* ultimoVerde = nullptr;
        QSet<std::int64_t> pasesConGranate;
        FiltroPintura filtro([&](QObject*, const QRegion& region) {
            if (!juego().EnAuto)
                return;
            Forma* verdeAhora = nullptr;
            for (Forma* f : w->pTablero->formas()) {
                if (f->isVisible() && f->color() == verde)
                    verdeAhora = f;
            }
            if (verdeAhora)
                ultimoVerde = verdeAhora;
            else if (ultimoVerde && region.contains(ultimoVerde->geometry()))
                pasesConGranate << juego().Movimientos;
        });
        v.alMostrar = [&](QMessageBox*) { w->pTablero->installEventFilter(&filtro); };
        w->Auto1Click();
        v.alMostrar = nullptr;
        QCOMPARE(juego().Torres[3].Cuenta, 5);
        for (std::int64_t m = 2; m < 31; m += 2)
            QVERIFY2(pasesConGranate.contains(m), qPrintable(QStringLiteral("jugada %1").arg(m)));
        QCoreApplication::processEvents();
        QVERIFY(!w->pTablero->hayCambios());
    }

    void unaTeclaDuranteLaSolucionCancelaSinElegir() {
        juego().NumDiscos = 10;
        juego().Retardo = 0;
        EnLaSolucion([this] { QTest::keyClick(w, '5'); });
        w->Auto1Click();
        QVERIFY(juego().Movimientos < 1023);
        QVERIFY(juego().Movimientos > 0);
        QCOMPARE(juego().Origen, 0);
        QVERIFY(w->tCrono->isActive()); // a cancel leaves the clock running
        Atajo(Qt::Key_F2);
        QVERIFY(!w->tCrono->isActive());
    }

    void unClicDuranteLaSolucionCambiaLaImagenPeroNoElige() {
        juego().NumDiscos = 8;
        juego().Retardo = 0;
        const qint64 normal = Imagen(w->sb2);
        bool cambio = false;
        int origen = -1;
        EnLaSolucion([&] {
            QTest::mousePress(w->sb2, Qt::LeftButton);
            cambio = Imagen(w->sb2) != normal;
            QTest::mouseRelease(w->sb2, Qt::LeftButton);
            origen = juego().Origen;
        });
        w->Auto1Click();
        QVERIFY(cambio);
        QCOMPARE(origen, 0);
        QCOMPARE(Imagen(w->sb2), normal);
        QCOMPARE(juego().Torres[3].Cuenta, 8);
        // Clicks are attached again afterwards.
        QTest::mouseClick(w->sb3, Qt::LeftButton);
        QCOMPARE(juego().Origen, 3);
    }

    void laAyudaDuranteLaSolucionLaDetieneHastaCerrarla() {
        juego().NumDiscos = 12;
        juego().Retardo = 0;
        std::int64_t alAbrir = -1;
        std::int64_t alCerrar = -2;
        bool relojEnMarcha = false;
        QString tiempoAlAbrir;
        EnLaSolucion([&] {
            v.alMostrar = [&](QMessageBox* caja) {
                if (caja->text() != QString::fromUtf8(TfPrincipal::TextoAyuda)) {
                    return;
                }
                alAbrir = juego().Movimientos;
                tiempoAlAbrir = w->sbStatus->texto(2);
                QTest::qWait(250); // a while for the solution to go on, were it to
                alCerrar = juego().Movimientos;
                // The clock's next tick, however late a busy machine runs it.
                relojEnMarcha =
                    w->tCrono->isActive() &&
                    QTest::qWaitFor([&] { return w->sbStatus->texto(2) != tiempoAlAbrir; }, 30000);
            };
            Atajo(Qt::Key_F1);
            // Once it has gone on by a move, stop the long solution.
            Cuando([&] { return juego().Movimientos > alCerrar; },
                   [this] { QTest::keyClick(w, Qt::Key_Escape); });
        });
        w->Auto1Click();
        QVERIFY(alAbrir >= 0);
        QCOMPARE(alCerrar, alAbrir);
        QVERIFY(relojEnMarcha);
        QVERIFY(juego().Movimientos > alCerrar); // it went on after the box closed
        QVERIFY(juego().Movimientos < 4095);
    }

    void unJuegoNuevoDuranteLaSolucionLaTermina() {
        juego().NumDiscos = 12;
        juego().Retardo = 0;
        EnLaSolucion([this] {
            juego().NumDiscos = 4;
            Atajo(Qt::Key_F2);
        });
        w->Auto1Click();
        QCOMPARE(juego().NumDiscos, 4);
        QCOMPARE(juego().Movimientos, 0);
        QCOMPARE(juego().Torres[1].Cuenta, 4);
        QVERIFY(!juego().EnAuto);
    }
};

QTEST_MAIN(PruebaPrincipal)
#include "test_principal.moc"
