// Mensajes: the application title and the modal message boxes that carry it.
#include "mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace {

QString& tituloAplicacion() {
    static QString titulo;
    return titulo;
}

std::function<void(QMessageBox*)>& observador() {
    static std::function<void(QMessageBox*)> funcion;
    return funcion;
}

class CajaMensaje : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento);
        // Centred on the screen whatever window is active, as the boxes of
        // the original program were; the box has its final size by now.
        if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
            const QRect area = pantalla->availableGeometry();
            move(area.center() - rect().center());
        }
        // Deferred so that the observer runs inside the modal loop and may
        // close the box from there.
        if (observador()) {
            QPointer<QMessageBox> caja(this);
            QTimer::singleShot(0, this, [caja] {
                if (caja && caja->isVisible() && observador())
                    observador()(caja.data());
            });
        }
    }
};

// QMessageBox wraps every line wider than half the screen, on top of the
// line feeds the texts already carry. Its label is swapped for one that
// shows the text as written, wrapping only what the screen cannot hold.
void sinCortarLineas(QMessageBox& caja, const QString& texto) {
    auto* original = caja.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    const int indice = rejilla && original ? rejilla->indexOf(original) : -1;
    if (indice < 0)
        return;
    int fila, columna, filas, columnas;
    rejilla->getItemPosition(indice, &fila, &columna, &filas, &columnas);

    auto* etiqueta = new QLabel(texto, &caja);
    etiqueta->setObjectName(QStringLiteral("etiquetaMensaje"));
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(original->alignment());
    etiqueta->setContentsMargins(original->contentsMargins());
    etiqueta->setTextInteractionFlags(original->textInteractionFlags());
    etiqueta->setFocusPolicy(Qt::NoFocus);
    const QScreen* pantalla = caja.screen();
    if (pantalla && etiqueta->sizeHint().width() > pantalla->availableGeometry().width() * 3 / 4)
        etiqueta->setWordWrap(true);
    original->hide();
    rejilla->addWidget(etiqueta, fila, columna, filas, columnas);
}

void mostrarCaja(const QString& texto, const QString& titulo, QMessageBox::Icon icono) {
    CajaMensaje caja(icono, titulo, texto, QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.setWindowModality(Qt::ApplicationModal);
    // A box is never the reason for the program to end when it closes.
    caja.setAttribute(Qt::WA_QuitOnClose, false);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caja.setDefaultButton(QMessageBox::Ok);
    caja.setEscapeButton(QMessageBox::Ok);
    sinCortarLineas(caja, texto);
    // The box has no owner, so nothing would give the activation back to the
    // window that had it, as closing an owned box does; it is done by hand.
    const QPointer<QWidget> activa = QApplication::activeWindow();
    // Once the program has been asked to quit, Qt ends every running event
    // loop and refuses to start new ones, so exec() returns at once here.
    caja.exec();
    if (activa && activa->isVisible() && QApplication::activeWindow() != activa)
        activa->activateWindow();
}

} // namespace

namespace Aplicacion {

void setTitulo(const QString& titulo) {
    tituloAplicacion() = titulo;
}

QString titulo() {
    return tituloAplicacion();
}

void setObservadorMensajes(std::function<void(QMessageBox*)> funcion) {
    observador() = std::move(funcion);
}

} // namespace Aplicacion

void ShowMessage(const QString& texto) {
    mostrarCaja(texto, Aplicacion::titulo(), QMessageBox::NoIcon);
}

void MensajeInformacion(const QString& texto, const QString& titulo) {
    mostrarCaja(texto, titulo, QMessageBox::Information);
}
