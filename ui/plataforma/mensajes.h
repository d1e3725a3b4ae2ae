// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Mensajes: the application title and the modal message boxes that carry it.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace Aplicacion {
// Kept here rather than as Qt's display name, which Qt would append to the
// caption of every window.
void setTitulo(const QString& titulo);
QString titulo();

// Called with every box once it is on screen and its modal loop is running,
// so tests can read it and close it. An empty function removes the observer.
// Without one, QApplication::activeModalWidget() from a QTimer::singleShot
// finds the box as well.
void setObservadorMensajes(std::function<void(QMessageBox*)> observador);

// The game window. Every box and dialog belongs to it, directly or through
// the box already open over it, and it gets the keyboard back when one
// closes. Null (the default) leaves boxes without an owner.
void setVentanaPrincipal(QWidget* ventana);
} // namespace Aplicacion

// Runs `dialogo` modally as a box of the program: owned by the window it
// opens over (the modal box already open, else the game window), so that
// the window manager keeps it with that window and never shows it apart;
// once it closes, that window has the keyboard again. Where Qt itself draws
// the game window's frame, the box gets the program's own (marcopropio.h);
// a box the compositor hid comes back as soon as a window it blocks gets
// the keyboard. Returns what exec() returns.
int EjecutarModal(QDialog* dialogo);

// True while the box `caja`, hidden behind the program's back, is shown
// again by EjecutarModal: the show event that comes with it opens nothing.
bool CajaQueVuelve(const QWidget* caja);

// Makes `ventana` the active window, with the keyboard at the control that
// last had it there (the window itself when none had). On Wayland, where
// the compositor alone makes a window active, only the control.
void DarFoco(QWidget* ventana);

// A box centred on the screen, application-modal, captioned with the
// application title, no icon, the text as plain text and one "OK" button.
// Returns when it is closed in any way, or at once when the program has been
// asked to quit.
void ShowMessage(const QString& texto);
// The same, with more that only a screen reader reads, after the box's text.
void ShowMessage(const QString& texto, const QString& paraLector);

// The same with the information icon and a caption of its own.
void MensajeInformacion(const QString& texto, const QString& titulo);
