// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the desktop text sizes people use: the program's own face
// everywhere, at a size that grows with the desktop's and never shrinks;
// every text whole in its box, no control over another or out of its
// window, and every window on the screen.
#include "ventanas_prueba.h"

#include "plataforma/barraestado.h"
#include "plataforma/editetiquetado.h"
#include "plataforma/letra.h"
#include "plataforma/updown.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(QFont)

namespace {

QRect areaDeTrabajo() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString nombre(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLabel*>(w))
        return QStringLiteral("«%1»").arg(e->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("«%1»").arg(b->text());
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// What is wrong with `controles` in a window of client area `dentro`: one
// that leaves it, two that overlap.
QStringList choques(const QRect& dentro, const QList<QWidget*>& controles) {
    QStringList mal;
    for (int i = 0; i < controles.size(); ++i) {
        const QRect r = controles[i]->geometry();
        if (!dentro.contains(r))
            mal << QStringLiteral("%1 leaves the window").arg(nombre(controles[i]));
        for (int j = i + 1; j < controles.size(); ++j)
            if (r.intersects(controles[j]->geometry()))
                mal << QStringLiteral("%1 overlaps %2")
                           .arg(nombre(controles[i]), nombre(controles[j]));
    }
    return mal;
}

// Why a label does not show its whole text in its box, in its own font.
QString cortada(const QLabel* etiqueta) {
    const QRect caja = etiqueta->contentsRect();
    const int banderas = etiqueta->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect ocupado =
        QFontMetrics(etiqueta->font())
            .boundingRect(QRect(0, 0, caja.width(), 10000), banderas, etiqueta->text());
    if (ocupado.width() <= caja.width() && ocupado.height() <= caja.height())
        return {};
    return QStringLiteral("«%1» needs %2 x %3 in %4 x %5")
        .arg(etiqueta->text())
        .arg(ocupado.width())
        .arg(ocupado.height())
        .arg(caja.width())
        .arg(caja.height());
}

// The same for a button's caption, inside the room its style leaves it.
QString cortado(const QPushButton* boton) {
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    opcion.text = boton->text();
    const QRect caja =
        boton->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton);
    const QFontMetrics medidas(boton->font());
    const int ancho = medidas.horizontalAdvance(QString(boton->text()).remove(QLatin1Char('&')));
    if (ancho <= caja.width() && medidas.height() <= caja.height())
        return {};
    return QStringLiteral("«%1» needs %2 x %3 in %4 x %5")
        .arg(boton->text())
        .arg(ancho)
        .arg(medidas.height())
        .arg(caja.width())
        .arg(caja.height());
}

// The same for the longest text a field takes: as high as the field needs
// for a line of its font, and as wide, with the field's own margins.
QString cortado(const QLineEdit* campo) {
    const QString texto(campo->maxLength(), QLatin1Char('0'));
    const int ancho = campo->fontMetrics().horizontalAdvance(texto) + 2 * 2 + 2 * 2;
    if (campo->minimumSizeHint().height() <= campo->height() && ancho <= campo->width())
        return {};
    return QStringLiteral("the field for «%1» needs %2 x %3 in %4 x %5")
        .arg(texto)
        .arg(ancho)
        .arg(campo->minimumSizeHint().height())
        .arg(campo->width())
        .arg(campo->height());
}

void verificar(const QStringList& mal) { QVERIFY2(mal.isEmpty(), qPrintable(mal.join("; "))); }

// Runs `dentro` inside the modal loop of `ventana`, opened by `abrir`.
void abierto(QDialog* ventana, const std::function<int()>& abrir,
             const std::function<void()>& dentro) {
    QTimer::singleShot(0, ventana, [&] {
        dentro();
        ventana->done(0);
    });
    abrir();
}

} // namespace

class PruebaLetras : public QObject {
    Q_OBJECT

    VentanasPrueba v_;
    bool creadas_ = false;
    qreal factor_ = 1;
    int pixeles_ = 0;

    // The windows as the program makes them with that desktop text.
    void crear() {
        QFETCH(QFont, escritorio);
        QFETCH(int, tamano);
        v_.crear(&escritorio);
        creadas_ = true;
        pixeles_ = tamano;
        factor_ = qreal(tamano) / PixelesPrograma;
    }
    int por(int disenado) const { return int(std::lround(disenado * factor_)); }

    void filas() {
        QTest::addColumn<QFont>("escritorio");
        QTest::addColumn<int>("tamano"); // the program's face, in pixels
        const auto puntos = [](const char* familia, int tamano) {
            return QFont(QString::fromLatin1(familia), tamano);
        };
        QFont enPixeles(QStringLiteral("DejaVu Sans"));
        enPixeles.setPixelSize(24);
        QTest::newRow("Qt with no desktop: 9 points") << puntos("Sans Serif", 9) << 11;
        QTest::newRow("smaller: DejaVu Sans 7") << puntos("DejaVu Sans", 7) << 11;
        QTest::newRow("Plasma: Noto Sans 10") << puntos("Noto Sans", 10) << 12;
        QTest::newRow("Liberation Sans 10") << puntos("Liberation Sans", 10) << 12;
        QTest::newRow("GNOME: Cantarell 11") << puntos("Cantarell", 11) << 14;
        QTest::newRow("large: DejaVu Sans 14, 19 px") << puntos("DejaVu Sans", 14) << 17;
        QTest::newRow("24 pixels") << enPixeles << 22;
    }

    void enLaLetraDelPrograma(const QWidget* w) {
        const QFontInfo letra(w->font());
        QVERIFY2(letra.family() == QLatin1String(FamiliaPrograma) && letra.pixelSize() == pixeles_,
                 qPrintable(QStringLiteral("%1 is drawn in %2 at %3 px")
                                .arg(nombre(w), letra.family())
                                .arg(letra.pixelSize())));
    }

  private slots:
    void cleanup() {
        if (creadas_)
            v_.destruir();
        creadas_ = false;
        v_.olvidar();
    }

    void letra_data() { filas(); }
    // One face everywhere, whatever the desktop's, and at one size.
    void letra() {
        crear();
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString::fromLatin1(FamiliaPrograma));
        QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), pixeles_);
        QCOMPARE(QFontInfo(QApplication::font("QTipLabel")).pixelSize(), pixeles_);
        QCOMPARE(FactorDeEscala(), factor_);
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 fPrincipal->menuBar(), control<QMenu>(fPrincipal, "Archivo1"),
                 control<QMenu>(fPrincipal, "Ayuda1"),
                 control<BarraEstado>(fPrincipal, "sbStatus")->etiqueta(0),
                 control<EditEtiquetado>(fConfig, "leNumDiscos"),
                 control<EditEtiquetado>(fConfig, "leNumDiscos")->etiqueta(),
                 control<QPushButton>(fConfig, "bCancelar"), control<QLabel>(AboutBox, "Copyright"),
                 control<QLabel>(AboutBox, "Label1"), control<QPushButton>(AboutBox, "OKButton")})
            enLaLetraDelPrograma(w);
        v_.alMostrar = [this](QMessageBox* caja) {
            for (const QLabel* e : caja->findChildren<QLabel*>())
                if (e->isVisible() && !e->text().isEmpty())
                    enLaLetraDelPrograma(e);
        };
        fPrincipal->Ayuda2Click();
        QCOMPARE(v_.textos.size(), 1);
    }

    void dialogo_data() { filas(); }
    // The settings dialog: as designed at the factor, wider only for its
    // caption, every text whole, nothing over anything, on the screen.
    void dialogo() {
        crear();
        TfConfig* d = fConfig;
        QCOMPARE(d->height(), por(137));
        QVERIFY(d->width() >= por(171));
        QVERIFY(d->width() >= AnchoParaTitulo(d->windowTitle()));
        abierto(
            d, [d] { return d->ShowModal(); },
            [&] {
                QList<QWidget*> controles{control<EditEtiquetado>(d, "leNumDiscos")->etiqueta(),
                                          control<EditEtiquetado>(d, "leNumDiscos"),
                                          control<UpDown>(d, "udNumDiscos"),
                                          control<EditEtiquetado>(d, "leVelocidad")->etiqueta(),
                                          control<EditEtiquetado>(d, "leVelocidad"),
                                          control<UpDown>(d, "udVelocidad"),
                                          control<QPushButton>(d, "bAceptar"),
                                          control<QPushButton>(d, "bCancelar")};
                verificar(choques(d->rect(), controles));
                QStringList cortados;
                for (const QLabel* e : {control<EditEtiquetado>(d, "leNumDiscos")->etiqueta(),
                                        control<EditEtiquetado>(d, "leVelocidad")->etiqueta()})
                    cortados << cortada(e);
                for (const QPushButton* b :
                     {control<QPushButton>(d, "bAceptar"), control<QPushButton>(d, "bCancelar")})
                    cortados << cortado(b);
                for (const QLineEdit* c :
                     {static_cast<QLineEdit*>(control<EditEtiquetado>(d, "leNumDiscos")),
                      static_cast<QLineEdit*>(control<EditEtiquetado>(d, "leVelocidad"))})
                    cortados << cortado(c);
                cortados.removeAll(QString());
                verificar(cortados);
                QVERIFY2(areaDeTrabajo().contains(d->frameGeometry()),
                         qPrintable(QStringLiteral("%1,%2 %3x%4")
                                        .arg(d->frameGeometry().x())
                                        .arg(d->frameGeometry().y())
                                        .arg(d->frameGeometry().width())
                                        .arg(d->frameGeometry().height())));
            });
    }

    void acerca_data() { filas(); }
    // The About box: every place at the factor, the credits as large as every
    // other text and whole in their boxes, beside the pictures.
    void acerca() {
        crear();
        TAboutBox* a = AboutBox;
        QCOMPARE(a->size(), QSize(por(421), por(235)));
        QCOMPARE(control<QLabel>(a, "i1")->geometry(), QRect(0, 0, por(300), por(240)));
        QCOMPARE(control<QLabel>(a, "i1")->pixmap().deviceIndependentSize().toSize(),
                 QSize(por(300), por(240)));
        QCOMPARE(control<QLabel>(a, "ProgramIcon")->geometry(),
                 QRect(por(144), por(200), por(177) - por(144), por(233) - por(200)));
        const QList<QLabel*> creditos{
            control<QLabel>(a, "ProductName"), control<QLabel>(a, "Version"),
            control<QLabel>(a, "Copyright"),   control<QLabel>(a, "Comments"),
            control<QLabel>(a, "lDesign"),     control<QLabel>(a, "Label1")};
        QList<QWidget*> controles(creditos.begin(), creditos.end());
        controles << control<QPushButton>(a, "OKButton");
        abierto(
            a, [a] { return a->ShowModal(); },
            [&] {
                // Right of the pictures, which cover the rest of the box.
                verificar(choques(QRect(QPoint(control<QLabel>(a, "i1")->geometry().right() + 1, 0),
                                        QPoint(a->width() - 1, a->height() - 1)),
                                  controles));
                QStringList cortados;
                for (const QLabel* e : creditos) {
                    enLaLetraDelPrograma(e);
                    cortados << cortada(e);
                }
                cortados << cortado(control<QPushButton>(a, "OKButton"));
                cortados.removeAll(QString());
                verificar(cortados);
                QVERIFY(areaDeTrabajo().contains(a->frameGeometry()));
            });
    }

    void barra_data() { filas(); }
    // The game window un-maximised: at its designed size at the factor where
    // the screen has room, and on the screen with a frame around it. The
    // panels a quarter of the board each and a line of text high; the first
    // game's texts whole at the default size, and shortened, never cut,
    // where they do not fit.
    void barra() {
        crear();
        TfPrincipal* p = fPrincipal;
        QVERIFY(areaDeTrabajo().contains(p->geometry().marginsAdded(MarcoDe(nullptr))));
        // Scaled by its edges, 249 to 936 and 193 to 669.
        if (areaDeTrabajo().width() >= por(936) + 16)
            QCOMPARE(p->size(), QSize(por(936) - por(249), por(669) - por(193)));
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        control<BarraEstado>(p, "sbStatus")->aplicarTextos();
        const QFontMetrics medidas(control<BarraEstado>(p, "sbStatus")->etiqueta(0)->font());
        for (int i = 0; i < 4; ++i) {
            const QLabel* panel = control<BarraEstado>(p, "sbStatus")->etiqueta(i);
            QCOMPARE(panel->width(), control<Tablero>(p, "pTablero")->width() / 4);
            QVERIFY(panel->contentsRect().height() >= medidas.height());
            const bool cabe = medidas.horizontalAdvance(panel->text()) <=
                              panel->contentsRect().width() - 2 * panel->indent();
            QCOMPARE(control<BarraEstado>(p, "sbStatus")->recortado(i), !cabe);
            if (pixeles_ == PixelesPrograma && p->width() == 687)
                QVERIFY2(cabe, qPrintable(panel->text()));
        }
    }

    void cajas_data() { filas(); }
    // Message boxes: wide enough for their caption and their text, on the
    // screen.
    void cajas() {
        crear();
        QStringList mal;
        v_.alMostrar = [&](QMessageBox* caja) {
            if (caja->width() < AnchoParaTitulo(caja->windowTitle()))
                mal << QStringLiteral("«%1» is %2 wide")
                           .arg(caja->windowTitle())
                           .arg(caja->width());
            if (!areaDeTrabajo().contains(caja->frameGeometry()))
                mal << QStringLiteral("«%1» leaves the screen").arg(caja->windowTitle());
            for (const QLabel* e : caja->findChildren<QLabel*>())
                if (e->isVisible() && !e->text().isEmpty() && !cortada(e).isEmpty())
                    mal << cortada(e);
            for (const QPushButton* b : caja->findChildren<QPushButton*>())
                if (!cortado(b).isEmpty())
                    mal << cortado(b);
        };
        fPrincipal->Ayuda2Click();
        fPrincipal->pantalla().avisoAuto();
        control<EditEtiquetado>(fConfig, "leNumDiscos")->setText(QStringLiteral("61"));
        fConfig->bAceptarClick();
        QCOMPARE(v_.textos.size(), 3);
        verificar(mal);
    }
};

QTEST_MAIN(PruebaLetras)
#include "test_letras.moc"
