// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the UI tests: the windows in their start-up order, and a
// way to answer the modal boxes they open.
#pragma once

#include "arranque.h"
#include "control.h"
#include "uAcercaDe.h"
#include "uConfig.h"
#include "uHanoi.h"

#include "plataforma/barraestado.h"
#include "plataforma/editetiquetado.h"
#include "plataforma/mensajes.h"
#include "plataforma/updown.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

struct VentanasPrueba {
    // Every box shown: its caption, then its text.
    QStringList titulos;
    QStringList textos;
    QList<QMessageBox::Icon> iconos;
    QStringList botones; // the text of each box's buttons, joined by "|"
    // Runs inside the box's own loop before it is closed; may do anything.
    std::function<void(QMessageBox*)> alMostrar;
    bool cerrarCajas = true;

    // The windows as the program makes them, for the desktop's text of the
    // platform or, when given, `escritorio`.
    void crear(const QFont* escritorio = nullptr) {
        CrearVentanas(Splash::Sin, nullptr, escritorio);
        Aplicacion::setObservadorMensajes([this](QMessageBox* caja) {
            titulos << caja->windowTitle();
            textos << caja->text();
            iconos << caja->icon();
            QStringList b;
            for (QAbstractButton* boton : caja->buttons()) {
                b << boton->text();
            }
            botones << b.join(QLatin1Char('|'));
            if (alMostrar) {
                alMostrar(caja);
            }
            if (cerrarCajas && caja->isVisible()) {
                caja->done(QMessageBox::Ok);
            }
        });
    }
    // Shows the game window and answers whether it came to hold the keyboard.
    bool mostrarPrincipal() {
        fPrincipal->show();
        fPrincipal->activateWindow();
        return QTest::qWaitForWindowActive(fPrincipal);
    }
    void destruir() {
        Aplicacion::setObservadorMensajes({});
        DestruirVentanas();
    }
    void olvidar() {
        titulos.clear();
        textos.clear();
        iconos.clear();
        botones.clear();
        alMostrar = nullptr;
        cerrarCajas = true;
    }
};
