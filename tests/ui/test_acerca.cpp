// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box as a player sees it: its layout, the two-frame animation
// across showings, and the ways it closes and does not close.
#include "ventanas_prueba.h"
#include "version.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Deadline of the waits on the box: a wait ends as soon as its condition
// holds, so only a failure waits this long; a loaded machine may run the
// box's timers seconds late.
constexpr int PlazoMs = 30000;

// Runs paso inside the box's own modal loop. Whatever paso leaves behind,
// the box is closed afterwards so ShowModal returns; abiertaAlFinal tells
// whether paso left it open.
int dentroDeLaCaja(TAboutBox* caja, const std::function<void()>& paso,
                   bool* abiertaAlFinal = nullptr) {
    bool abierta = false;
    QTimer::singleShot(0, caja, [&] {
        paso();
        abierta = caja->isVisible();
        if (abierta)
            caja->done(-1);
    });
    const int resultado = caja->ShowModal();
    if (abiertaAlFinal)
        *abiertaAlFinal = abierta;
    return resultado;
}

// What a player sees at a point of the pictures.
QWidget* arribaDe(TAboutBox* caja) { return caja->childAt(150, 100); }

// Ticks of the animation as seen from outside, after the box has handled
// each one.
struct Tics {
    QElapsedTimer reloj;
    QList<qint64> momentos;
    QList<QWidget*> arriba;
    QMetaObject::Connection conexion;

    explicit Tics(TAboutBox* caja) {
        reloj.start();
        conexion = QObject::connect(control<QTimer>(caja, "tAcerca"), &QTimer::timeout, caja,
                                    [this, caja] {
                                        momentos << reloj.elapsed();
                                        arriba << arribaDe(caja);
                                    });
    }
    ~Tics() { QObject::disconnect(conexion); }
};

bool ningunTemporizador(TAboutBox* caja) {
    for (const QTimer* t : caja->findChildren<QTimer*>())
        if (t->isActive())
            return false;
    return true;
}

// Through the window, as the platform delivers keys: shortcuts and the
// focus widget come into play as they would for a player.
void pulsar(TAboutBox* caja, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(caja->windowHandle(), tecla, mod);
}

} // namespace

class PruebaAcerca : public QObject {
    Q_OBJECT

    VentanasPrueba v_;

  private slots:
    void initTestCase() { v_.crear(); }
    void cleanupTestCase() { v_.destruir(); }

    void ventana() {
        TAboutBox caja;
        QCOMPARE(caja.windowTitle(), QStringLiteral("Acerca de..."));
        QCOMPARE(caja.size(), QSize(421, 235));
        QCOMPARE(caja.minimumSize(), caja.maximumSize());
        const Qt::WindowFlags banderas = caja.windowFlags();
        QVERIFY(banderas & Qt::WindowCloseButtonHint);
        QVERIFY(banderas & Qt::WindowTitleHint);
        QVERIFY(!(banderas & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint)));
        QCOMPARE(control<QPushButton>(&caja, "OKButton")->text(), QStringLiteral("&Aceptar"));
        QVERIFY(control<QPushButton>(&caja, "OKButton")->isDefault());
        QCOMPARE(control<QTimer>(&caja, "tAcerca")->interval(), 500);
        QVERIFY(!control<QTimer>(&caja, "tAcerca")->isActive());
        QVERIFY(!control<QLabel>(&caja, "i1")->isHidden());
        QVERIFY(control<QLabel>(&caja, "i2")->isHidden());
    }

    void controles_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("ajustado");
        QTest::addColumn<int>("lineas");
        auto fila = [](const char* n, QRect r, const char* t, bool a, int l) {
            QTest::newRow(n) << QString::fromLatin1(n) << r << QString::fromUtf8(t) << a << l;
        };
        fila("Version", {328, 32, 64, 26},
             (std::string("Versión Velostrin ") + VersionPrograma).c_str(), true, 2);
        fila("ProductName", {304, 8, 113, 13}, "Daziva za Zurov", false, 1);
        fila("Copyright", {304, 72, 113, 13}, "Programado por ", false, 1);
        fila("Comments", {304, 88, 113, 26}, "", true, 0);
        fila("lDesign", {304, 144, 113, 13}, "Diseño por ", false, 1);
        fila("Label1", {304, 160, 113, 17}, "", true, 0);
    }
    // Each label at its place, centred, and its whole text inside its box in
    // the font the box really uses.
    void controles() {
        QFETCH(QString, nombre);
        QFETCH(QRect, caja);
        QFETCH(QString, texto);
        QFETCH(bool, ajustado);
        QFETCH(int, lineas);
        auto* etiqueta = AboutBox->findChild<QLabel*>(nombre);
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->geometry(), caja);
        QCOMPARE(etiqueta->alignment(), Qt::AlignCenter);
        QCOMPARE(etiqueta->wordWrap(), ajustado);
        QVERIFY(etiqueta->text().startsWith(texto));
        QVERIFY(!etiqueta->text().trimmed().isEmpty());
        QVERIFY2(!etiqueta->text().contains(QLatin1Char('@')) ||
                     etiqueta->text().contains(QStringLiteral("@dazivazurov.org")),
                 qPrintable(etiqueta->text()));

        // The program's own face, not a narrow one picked to fit.
        QCOMPARE(QFontInfo(etiqueta->font()).family(), QFontInfo(QApplication::font()).family());
        const QFontMetrics medida(etiqueta->font());
        const QRect ocupado =
            medida.boundingRect(QRect(0, 0, caja.width(), 1000),
                                ajustado ? int(Qt::TextWordWrap) : 0, etiqueta->text());
        QVERIFY2(ocupado.width() <= caja.width() && ocupado.height() <= caja.height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3")
                                .arg(etiqueta->text())
                                .arg(ocupado.width())
                                .arg(ocupado.height())));
        if (lineas > 0)
            QCOMPARE(ocupado.height() / medida.lineSpacing(), lineas);
    }

    void pilaDeImagenes() {
        TAboutBox caja;
        QCOMPARE(control<QLabel>(&caja, "i1")->geometry(), QRect(0, 0, 300, 240));
        QCOMPARE(control<QLabel>(&caja, "i2")->geometry(), QRect(0, 0, 300, 240));
        QCOMPARE(control<QLabel>(&caja, "ProgramIcon")->geometry(), QRect(144, 200, 33, 33));
        QVERIFY(control<QLabel>(&caja, "ProgramIcon")->hasScaledContents());
        QCOMPARE(control<QPushButton>(&caja, "OKButton")->geometry(), QRect(327, 196, 75, 25));

        // Both frames are real, distinct pictures decoded from the resources.
        QVERIFY(!control<QLabel>(&caja, "i1")->pixmap().isNull());
        QVERIFY(!control<QLabel>(&caja, "i2")->pixmap().isNull());
        QCOMPARE(control<QLabel>(&caja, "i1")->pixmap().size(), QSize(300, 240));
        QVERIFY(control<QLabel>(&caja, "i1")->pixmap().toImage() !=
                control<QLabel>(&caja, "i2")->pixmap().toImage());
        QCOMPARE(control<QLabel>(&caja, "ProgramIcon")->pixmap().size(), QSize(32, 32));

        // The icon lies over the pictures; the second frame covers the first.
        QCOMPARE(caja.childAt(160, 216), control<QLabel>(&caja, "ProgramIcon"));
        QCOMPARE(arribaDe(&caja), control<QLabel>(&caja, "i1"));
        control<QLabel>(&caja, "i2")->show();
        QCOMPARE(arribaDe(&caja), control<QLabel>(&caja, "i2"));
        QCOMPARE(caja.childAt(160, 216), control<QLabel>(&caja, "ProgramIcon"));
    }

    // The frames alternate at the first and at a later showing; between the
    // showings nothing moves, and the second showing begins where the first
    // one stopped.
    void animacion() {
        TAboutBox* caja = AboutBox;
        QVERIFY(control<QLabel>(caja, "i2")->isHidden());

        QWidget* alCerrar = nullptr;
        {
            Tics tics(caja);
            dentroDeLaCaja(caja, [&] {
                QVERIFY(control<QTimer>(caja, "tAcerca")->isActive());
                QCOMPARE(arribaDe(caja), control<QLabel>(caja, "i1"));
                QTRY_VERIFY_WITH_TIMEOUT(tics.momentos.size() >= 3, PlazoMs);
                // Stop on an odd tick, with the second frame showing.
                alCerrar = arribaDe(caja);
                QTest::mouseClick(control<QPushButton>(caja, "OKButton"), Qt::LeftButton);
            });
            QVERIFY(!caja->isVisible());
            QCOMPARE(tics.arriba.first(), control<QLabel>(caja, "i2"));
            for (int k = 1; k < tics.arriba.size(); ++k)
                QVERIFY(tics.arriba[k] != tics.arriba[k - 1]);
            // Each tick against the showing, not against the tick before:
            // the timer keeps its phase, so after a tick that a busy machine
            // delayed the next one comes sooner. No tick may come early.
            for (int k = 0; k < tics.momentos.size(); ++k)
                QVERIFY2(
                    tics.momentos[k] >= (k + 1) * 450,
                    qPrintable(QStringLiteral("tick %1 at %2 ms").arg(k).arg(tics.momentos[k])));
        }
        QVERIFY(alCerrar);

        // Closed: no timer, no change.
        QVERIFY(ningunTemporizador(caja));
        const bool ocultoAlCerrar = control<QLabel>(caja, "i2")->isHidden();
        {
            Tics tics(caja);
            QTest::qWait(700);
            QVERIFY(tics.momentos.isEmpty());
        }
        QCOMPARE(control<QLabel>(caja, "i2")->isHidden(), ocultoAlCerrar);

        // Later showing, through the menu as the player opens it.
        {
            Tics tics(caja);
            QWidget* alAbrir = nullptr;
            QTimer::singleShot(0, caja, [&] {
                alAbrir = arribaDe(caja);
                QTRY_VERIFY_WITH_TIMEOUT(tics.momentos.size() >= 2, PlazoMs);
                control<QPushButton>(caja, "OKButton")->click();
            });
            fPrincipal->Acercade1Click();
            if (caja->isVisible())
                caja->done(-1);
            QCOMPARE(alAbrir, alCerrar);
            QVERIFY(tics.arriba.size() >= 2);
            QVERIFY(tics.arriba[0] != alCerrar);
            QCOMPARE(tics.arriba[1], alCerrar);
            QVERIFY(tics.momentos.first() >= 450);
        }
        QVERIFY(ningunTemporizador(caja));
    }

    void teclas_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<int>("resultado");
        QTest::newRow("Esc") << "Esc" << false << -1;
        QTest::newRow("Enter") << "Return" << true << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << "Enter" << true << int(QDialog::Accepted);
        QTest::newRow("Aceptar clicked") << "click" << true << int(QDialog::Accepted);
        QTest::newRow("Alt+A") << "Alt+A" << true << int(QDialog::Accepted);
        QTest::newRow("close box") << "close" << true << int(QDialog::Rejected);
    }
    void teclas() {
        QFETCH(QString, accion);
        QFETCH(bool, cierra);
        QFETCH(int, resultado);
        TAboutBox* caja = AboutBox;
        bool abierta = false;
        bool animada = false;
        const int dado = dentroDeLaCaja(
            caja,
            [&] {
                QTRY_VERIFY(caja->isActiveWindow());
                if (accion == "Esc")
                    pulsar(caja, Qt::Key_Escape);
                else if (accion == "Return")
                    pulsar(caja, Qt::Key_Return);
                else if (accion == "Enter")
                    pulsar(caja, Qt::Key_Enter);
                else if (accion == "click")
                    QTest::mouseClick(control<QPushButton>(caja, "OKButton"), Qt::LeftButton);
                else if (accion == "Alt+A")
                    pulsar(caja, Qt::Key_A, Qt::AltModifier);
                else
                    caja->close();
                // A mnemonic clicks the button a moment later, as a
                // visible press: waited for, as a busy machine may run
                // that moment late. Esc gets a while to do damage.
                if (cierra)
                    QTRY_VERIFY_WITH_TIMEOUT(!caja->isVisible(), PlazoMs);
                else
                    QTest::qWait(300);
                animada = control<QTimer>(caja, "tAcerca")->isActive();
            },
            &abierta);
        QCOMPARE(abierta, !cierra);
        QCOMPARE(animada, !cierra);
        QCOMPARE(dado, resultado);
        QVERIFY(!caja->isVisible());
        QVERIFY(ningunTemporizador(caja));
    }

    // Pictures that cannot be read or decoded leave their frame empty; the
    // box still opens, animates and closes.
    void fotogramasRotos() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile original(QStringLiteral(":/imagenes/acerca1.jpg"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray datos = original.readAll();
        QFile cortado(dir.filePath(QStringLiteral("cortado.jpg")));
        QVERIFY(cortado.open(QIODevice::WriteOnly));
        cortado.write(datos.left(datos.size() / 2));
        cortado.close();

        QVERIFY(CargarFotograma(cortado.fileName()).isNull());
        QVERIFY(CargarFotograma(dir.filePath(QStringLiteral("no-existe.jpg"))).isNull());
        QCOMPARE(CargarFotograma(QStringLiteral(":/imagenes/acerca2.jpg")).size(), QSize(300, 240));

        TAboutBox caja;
        caja.ponerFotogramas(cortado.fileName(), dir.filePath(QStringLiteral("no-existe.jpg")));
        QVERIFY(control<QLabel>(&caja, "i1")->pixmap().isNull());
        QVERIFY(control<QLabel>(&caja, "i2")->pixmap().isNull());
        bool abierta = false;
        const int dado = dentroDeLaCaja(
            &caja,
            [&] {
                QVERIFY(caja.isVisible());
                QTRY_VERIFY_WITH_TIMEOUT(!control<QLabel>(&caja, "i2")->isHidden(), PlazoMs);
                control<QPushButton>(&caja, "OKButton")->click();
            },
            &abierta);
        QVERIFY(!abierta);
        QCOMPARE(dado, int(QDialog::Accepted));
    }
};

QTEST_MAIN(PruebaAcerca)
#include "test_acerca.moc"
