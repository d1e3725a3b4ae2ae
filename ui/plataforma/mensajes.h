// Mensajes: the application title and the modal message boxes that carry it.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;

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
} // namespace Aplicacion

// A box centred on the screen, application-modal, captioned with the
// application title, no icon, the text as plain text and one "OK" button.
// Returns when it is closed in any way, or at once when the program has been
// asked to quit.
void ShowMessage(const QString& texto);

// The same with the information icon and a caption of its own.
void MensajeInformacion(const QString& texto, const QString& titulo);
