// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes' own frame, where nobody else frames them: every control keeps
// its place in the client area, and the bar's close button closes a box as
// a frame's does.
#include "ventanas_prueba.h"

#include "plataforma/editetiquetado.h"
#include "plataforma/marcopropio.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

enum class Caja { Config, Acerca };

QWidget* barraDe(QDialog* caja) { return caja->findChild<QWidget*>(QStringLiteral("barraTitulo")); }

// The middle of the bar's close button, at its right end.
QPoint botonCerrar(const QWidget* barra) {
    const int lado = barra->height() - 8;
    return QPoint(barra->width() - 5 - lado / 2, barra->height() / 2);
}

// Where each of the box's own controls is.
QMap<QWidget*, QRect> sitios(QDialog* caja) {
    QMap<QWidget*, QRect> sitios;
    for (QWidget* hijo : caja->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        sitios.insert(hijo, hijo->geometry());
    return sitios;
}

} // namespace

class PruebaMarcoPropio : public QObject {
    Q_OBJECT

    VentanasPrueba v_;

    // Runs `dentro` inside the box's modal loop; returns what its showing returned.
    int modal(Caja cual, QDialog* caja, const std::function<void()>& dentro) {
        QTimer::singleShot(0, caja, [&] {
            dentro();
            if (caja->isVisible())
                caja->reject();
        });
        return cual == Caja::Config ? fConfig->ShowModal() : AboutBox->ShowModal();
    }

    QDialog* preparar(Caja cual) {
        QDialog* caja = cual == Caja::Config ? static_cast<QDialog*>(fConfig) : AboutBox;
        PonerMarcoPropio(caja);
        return caja;
    }

  private slots:
    void init() {
        v_.crear();
        QVERIFY(v_.mostrarPrincipal());
    }
    void cleanup() {
        v_.olvidar();
        v_.destruir();
    }

    void cadaControlEnSuSitio_data() {
        QTest::addColumn<int>("cual");
        QTest::newRow("settings dialog") << int(Caja::Config);
        QTest::newRow("About box") << int(Caja::Acerca);
    }
    void cadaControlEnSuSitio() {
        // Where every control shows in a first showing without the frame, and in a second
        // one with it.
        QFETCH(int, cual);
        QDialog* caja = cual == int(Caja::Config) ? static_cast<QDialog*>(fConfig) : AboutBox;
        QSize cliente;
        QMap<QWidget*, QRect> antes, despues;
        modal(Caja(cual), caja, [&] {
            cliente = caja->size();
            antes = sitios(caja);
        });
        PonerMarcoPropio(caja);
        PonerMarcoPropio(caja); // a second time changes nothing
        QVERIFY(TieneMarcoPropio(caja));
        const Qt::WindowFlags banderas = caja->windowFlags();
        QVERIFY(banderas & Qt::FramelessWindowHint);
        QVERIFY(!(banderas & (Qt::WindowMinMaxButtonsHint | Qt::WindowTitleHint)));
        QWidget* barra = barraDe(caja);
        QVERIFY(barra);
        QSize tamano;
        QRect sitioBarra;
        modal(Caja(cual), caja, [&] {
            tamano = caja->size();
            sitioBarra = barra->geometry();
            despues = sitios(caja);
        });
        const int alto = sitioBarra.height();
        QVERIFY(alto >= 30);
        // Fixed as before, one pixel of border on three sides and the bar on top.
        QCOMPARE(tamano, cliente + QSize(2, alto + 1));
        QCOMPARE(caja->minimumSize(), caja->maximumSize());
        QCOMPARE(sitioBarra, QRect(0, 0, tamano.width(), alto));
        QVERIFY(!antes.isEmpty());
        for (auto it = antes.begin(); it != antes.end(); ++it)
            QCOMPARE(despues.value(it.key()), it.value().translated(1, alto));
    }

    void laCajaConDisposicion() {
        // A message box lays itself out: beside one without the frame, it is larger by the
        // frame, and its text and button sit as far from the client area's edges.
        QMessageBox sin(QMessageBox::Information, QStringLiteral("Aviso:"),
                        QStringLiteral("Pulsa ESC para cancelar"), QMessageBox::Ok);
        QMessageBox con(QMessageBox::Information, QStringLiteral("Aviso:"),
                        QStringLiteral("Pulsa ESC para cancelar"), QMessageBox::Ok);
        PonerMarcoPropio(&con);
        sin.show();
        con.show();
        QVERIFY(QTest::qWaitForWindowExposed(&con));
        const int alto = barraDe(&con)->height();
        QCOMPARE(con.size(), sin.size() + QSize(2, alto + 1));
        QCOMPARE(con.button(QMessageBox::Ok)->mapTo(&con, QPoint()),
                 sin.button(QMessageBox::Ok)->mapTo(&sin, QPoint()) + QPoint(1, alto));
    }

    void cerrarConLaBarra_data() {
        QTest::addColumn<int>("cual");
        QTest::newRow("settings dialog") << int(Caja::Config);
        QTest::newRow("About box") << int(Caja::Acerca);
    }
    void cerrarConLaBarra() {
        QFETCH(int, cual);
        QDialog* caja = preparar(Caja(cual));
        const auto partida = fPrincipal->juego.Partida();
        bool cerrada = false;
        const int r = modal(Caja(cual), caja, [&] {
            QWidget* barra = barraDe(caja);
            if (cual == int(Caja::Config))
                control<EditEtiquetado>(fConfig, "leNumDiscos")->setText(QStringLiteral("9"));
            // Pressed on the button, released away from it: nothing.
            QTest::mousePress(barra, Qt::LeftButton, {}, botonCerrar(barra));
            QTest::mouseRelease(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, 5));
            QVERIFY(caja->isVisible());
            QTest::mouseClick(barra, Qt::LeftButton, {}, botonCerrar(barra));
            cerrada = !caja->isVisible();
        });
        QVERIFY(cerrada);
        QCOMPARE(r, int(QDialog::Rejected));
        // As the frame's close button: the settings dialog cancels.
        QCOMPARE(fPrincipal->juego.NumDiscos(), 5);
        QCOMPARE(fPrincipal->juego.Partida(), partida);
    }

    void laBarraMuestraElTitulo() {
        QDialog* caja = preparar(Caja::Config);
        QImage imagen;
        modal(Caja::Config, caja, [&] {
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == caja; }));
            imagen = barraDe(caja)->grab().toImage();
        });
        // Ink of the caption in the middle of the bar and of the close button at its right end.
        const QRgb fondo = imagen.pixel(2, 2);
        const auto tinta = [&](int x0, int x1) {
            int n = 0;
            for (int y = 2; y < imagen.height() - 2; ++y)
                for (int x = x0; x < x1; ++x)
                    n += qAbs(qGray(imagen.pixel(x, y)) - qGray(fondo)) > 60;
            return n;
        };
        const int ancho = imagen.width();
        const QRect boton(botonCerrar(barraDe(caja)) - QPoint(11, 11), QSize(22, 22));
        QVERIFY(tinta(ancho / 3, 2 * ancho / 3) > 20);
        QVERIFY(tinta(boton.left(), boton.right()) > 10);
    }
};

QTEST_MAIN(PruebaMarcoPropio)
#include "test_marcopropio.moc"
