// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Marco: word from the window manager that the frame around a window changed.
#include "marco.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The EWMH property in which the window manager publishes the frame's size.
constexpr const char* PropiedadMarco = "_NET_FRAME_EXTENTS";

xcb_atom_t atomoMarco(xcb_connection_t* conexion) {
    const xcb_intern_atom_cookie_t peticion = xcb_intern_atom(
        conexion, 0, static_cast<uint16_t>(std::strlen(PropiedadMarco)), PropiedadMarco);
    xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(conexion, peticion, nullptr);
    const xcb_atom_t atomo = respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(respuesta);
    return atomo;
}

class VigiaMarco : public QObject, public QAbstractNativeEventFilter {
  public:
    VigiaMarco(QWidget* ventana, xcb_atom_t atomo, std::function<void()> alCambiar)
        : QObject(ventana), ventana_(ventana), atomo_(atomo), alCambiar_(std::move(alCambiar)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~VigiaMarco() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensaje);
        if ((evento->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* cambio = reinterpret_cast<const xcb_property_notify_event_t*>(evento);
        if (cambio->atom != atomo_ || cambio->window != ventana_->internalWinId())
            return false;
        // Qt forgets the frame it knew only after this filter has seen the
        // event; the call waits until then.
        QMetaObject::invokeMethod(
            this, [this] { alCambiar_(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget* ventana_;
    xcb_atom_t atomo_;
    std::function<void()> alCambiar_;
};

} // namespace

void AvisarCambiosDeMarco(QWidget* ventana, std::function<void()> alCambiar) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    const xcb_atom_t atomo = atomoMarco(x11->connection());
    if (atomo == XCB_ATOM_NONE)
        return;
    new VigiaMarco(ventana, atomo, std::move(alCambiar));
}
