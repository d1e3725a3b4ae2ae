// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Mensajes: the application title and the modal message boxes that carry it.
#include "mensajes.h"

#include "letra.h"
#include "marcopropio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QString& tituloAplicacion() {
    static QString titulo;
    return titulo;
}

std::function<void(QMessageBox*)>& observador() {
    static std::function<void(QMessageBox*)> funcion;
    return funcion;
}

QPointer<QWidget>& ventanaPrincipal() {
    static QPointer<QWidget> ventana;
    return ventana;
}

// The window a box opens over: the modal box already open (a message of
// the settings dialog belongs to that dialog, and its keyboard goes back
// there), else the game window.
QWidget* duenoDe(const QWidget* dialogo) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != dialogo && modal->isVisible())
        return modal;
    QWidget* principal = ventanaPrincipal();
    return principal && principal->isVisible() ? principal : nullptr;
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
// Without an icon, the room QMessageBox keeps for one goes too, so that the
// text has the same margin on both sides.
void sinCortarLineas(QMessageBox& caja, const QString& texto, bool conIcono) {
    auto* original = caja.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    const int indice = rejilla && original ? rejilla->indexOf(original) : -1;
    if (indice < 0)
        return;
    int fila, columna, filas, columnas;
    rejilla->getItemPosition(indice, &fila, &columna, &filas, &columnas);
    if (!conIcono) {
        for (int i = 0; i < rejilla->count(); ++i)
            if (QSpacerItem* hueco = rejilla->itemAt(i)->spacerItem())
                hueco->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    auto* etiqueta = new QLabel(texto, &caja);
    etiqueta->setObjectName(QStringLiteral("etiquetaMensaje"));
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    etiqueta->setTextInteractionFlags(original->textInteractionFlags());
    etiqueta->setFocusPolicy(Qt::NoFocus);
    const QScreen* pantalla = caja.screen();
    int limite = 0;
    if (pantalla) {
        // QMessageBox is never wider than the screen less 480 pixels, nor
        // than 1000 (on a screen up to 1024 pixels wide, than the screen):
        // a text wider than what such a box leaves it, or than three
        // quarters of the screen, wraps, or its ends would be cut off.
        const int area = pantalla->availableGeometry().width();
        const int mayorCaja = area <= 1024 ? area : std::min(area - 480, 1000);
        const QMargins margenes = rejilla->contentsMargins();
        int otros = margenes.left() + margenes.right();
        if (conIcono) {
            if (const auto* icono =
                    caja.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                otros += icono->sizeHint().width() + std::max(rejilla->horizontalSpacing(), 0);
        }
        limite = std::min(area * 3 / 4, mayorCaja - otros);
    }
    if (limite > 0 && etiqueta->sizeHint().width() > limite) {
        // As wide as the screen allows, or the label would wrap to the
        // narrowest width its longest word leaves.
        etiqueta->setWordWrap(true);
        etiqueta->setMinimumWidth(limite);
    }
    original->hide();
    if (conIcono) {
        rejilla->addWidget(etiqueta, fila, columna, filas, columnas);
    } else {
        // Across the whole box, from the column of the icon on, and in the
        // middle of it when the box is wider for its caption.
        columnas += columna;
        columna = 0;
        rejilla->addWidget(etiqueta, fila, columna, filas, columnas, Qt::AlignHCenter);
    }
    // QMessageBox sizes itself from its layout's minimum width whenever it
    // lays itself out, allowing the caption less room than a window manager
    // takes for it: a row as wide as the caption needs.
    const QMargins margenes = rejilla->contentsMargins();
    const int ancho = AnchoParaTitulo(caja.windowTitle()) - margenes.left() - margenes.right();
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                     rejilla->rowCount(), columna, 1, columnas);
}

void mostrarCaja(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                 const QString& paraLector = QString()) {
    CajaMensaje caja(icono, titulo, texto, QMessageBox::Ok);
    caja.setAccessibleDescription(paraLector);
    // The dialog frame: a close button, nothing to minimise or maximise.
    caja.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    caja.setTextFormat(Qt::PlainText);
    caja.setWindowModality(Qt::ApplicationModal);
    // A box is never the reason for the program to end when it closes.
    caja.setAttribute(Qt::WA_QuitOnClose, false);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caja.setDefaultButton(QMessageBox::Ok);
    caja.setEscapeButton(QMessageBox::Ok);
    sinCortarLineas(caja, texto, icono != QMessageBox::NoIcon);
    // Once the program has been asked to quit, Qt ends every running event
    // loop and refuses to start new ones, so exec() returns at once here.
    EjecutarModal(&caja);
}

QPointer<QWidget>& cajaQueVuelve() {
    static QPointer<QWidget> caja;
    return caja;
}

void traerDeVuelta(QDialog* caja) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        caja->raise();
        caja->activateWindow();
        return;
    }
    // On Wayland a program learns nothing of a minimised window and cannot
    // raise one: mutter answers such a request with a notice and leaves the
    // window where it is. A window mapped anew is shown, on top, with the
    // keyboard. The native window alone is hidden and shown again: the
    // dialog's own hiding would end its modal loop.
    QWindow* nativa = caja->windowHandle();
    if (!nativa)
        return;
    cajaQueVuelve() = caja;
    nativa->setVisible(false);
    nativa->setVisible(true);
    cajaQueVuelve() = nullptr;
}

} // namespace

namespace Aplicacion {

void setTitulo(const QString& titulo) { tituloAplicacion() = titulo; }

QString titulo() { return tituloAplicacion(); }

void setObservadorMensajes(std::function<void(QMessageBox*)> funcion) {
    observador() = std::move(funcion);
}

void setVentanaPrincipal(QWidget* ventana) { ventanaPrincipal() = ventana; }

} // namespace Aplicacion

int EjecutarModal(QDialog* dialogo) {
    // The owner is set on the native window only: the dialog stays an
    // object of its own, so what deletes it and when stays as it was.
    // Without an owner, Qt makes a box transient for a hidden window of its
    // own, and window managers then treat it as a free window (one that can
    // be minimised away while it blocks the game).
    const QPointer<QWidget> dueno = duenoDe(dialogo);
    const QPointer<QWidget> activa = QApplication::activeWindow();
    // Where Qt frames the game window itself, it would give the box its
    // minimise and maximise buttons too.
    if (MarcoDeQt(ventanaPrincipal()))
        PonerMarcoPropio(dialogo);
    if (dueno) {
        dialogo->winId();
        if (QWindow* nativa = dialogo->windowHandle())
            nativa->setTransientParent(dueno->windowHandle());
    }
    // A box that blocks the game must never stay out of sight. A compositor
    // may minimise it by a key of its own and tell the program nothing
    // (mutter does, natively); the keyboard then goes to a window the box
    // blocks, and whenever one of those gets it, the box is brought back
    // over it. On X11 Qt itself hands such a focus on to a box on screen.
    const QPointer<QDialog> caja(dialogo);
    const QMetaObject::Connection vuelta = QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, dialogo, [caja](QWindow* foco) {
            if (!foco || !caja || foco == caja->windowHandle())
                return;
            QTimer::singleShot(0, caja, [caja] {
                if (caja && caja->isVisible() && QApplication::activeModalWidget() == caja &&
                    !caja->isActiveWindow())
                    traerDeVuelta(caja);
            });
        });
    const int resultado = dialogo->exec();
    QObject::disconnect(vuelta);
    // Nothing else gives the keyboard back for sure: with no window manager
    // the focus falls to the root window when a box goes.
    DarFoco(dueno ? dueno.data() : activa.data());
    return resultado;
}

bool CajaQueVuelve(const QWidget* caja) { return caja && cajaQueVuelve() == caja; }

void DarFoco(QWidget* ventana) {
    if (!ventana || !ventana->isVisible())
        return;
    QWidget* marco = ventana->window();
    // On Wayland the compositor alone hands the keyboard over: it gives it to
    // a window that opens and back to the owner of a box that closes. Asking
    // for it there crashed the program inside Qt 6.4 on mutter when a box
    // that had been shown again closed.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        marco->activateWindow();
    QWidget* foco = marco->focusWidget();
    (foco ? foco : marco)->setFocus(Qt::ActiveWindowFocusReason);
}

void ShowMessage(const QString& texto) {
    mostrarCaja(texto, Aplicacion::titulo(), QMessageBox::NoIcon);
}

void ShowMessage(const QString& texto, const QString& paraLector) {
    mostrarCaja(texto, Aplicacion::titulo(), QMessageBox::NoIcon, paraLector);
}

void MensajeInformacion(const QString& texto, const QString& titulo) {
    mostrarCaja(texto, titulo, QMessageBox::Information);
}
