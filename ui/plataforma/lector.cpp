// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Lector: what a screen reader needs of the program beyond its accessibility
// tree: every key press, and answers while the program pauses.
#include "lector.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QKeyEvent>

namespace {

// Qt's accessibility bridge talks to the accessibility bus through a
// connection of this name, and serves the accessibility tree at these paths.
const QString Conexion = QStringLiteral("a11y");
const QString RutaArbol = QStringLiteral("/org/a11y/atspi/accessible");
const QString RutaCache = QStringLiteral("/org/a11y/atspi/cache");

// The modifier bits of a key event on the accessibility bus.
constexpr qint32 ModShift = 1 << 0;
constexpr qint32 ModBloqMayus = 1 << 1;
constexpr qint32 ModControl = 1 << 2;
constexpr qint32 ModAlt = 1 << 3;
constexpr qint32 ModMeta = 1 << 4;
constexpr quint32 MascaraBloqMayusX = 1 << 1; // the X server's Lock modifier

// A key press as the accessibility bus carries it.
struct Pulsacion {
    qint32 tecla = 0;  // the window system's symbol of the key
    qint32 codigo = 0; // its hardware code
    qint32 modificadores = 0;
    QString texto;
};

Pulsacion pulsacionDe(const QKeyEvent& evento) {
    Pulsacion p;
    p.tecla = static_cast<qint32>(evento.nativeVirtualKey());
    p.codigo = static_cast<qint32>(evento.nativeScanCode());
    p.texto = evento.text();
    const Qt::KeyboardModifiers m = evento.modifiers();
    const int k = evento.key();
    if ((m & Qt::ShiftModifier) && k != Qt::Key_Shift)
        p.modificadores |= ModShift;
    if (evento.nativeModifiers() & MascaraBloqMayusX)
        p.modificadores |= ModBloqMayus;
    if ((m & Qt::ControlModifier) && k != Qt::Key_Control)
        p.modificadores |= ModControl;
    if ((m & Qt::AltModifier) && k != Qt::Key_Alt)
        p.modificadores |= ModAlt;
    if ((m & Qt::MetaModifier) && k != Qt::Key_Meta)
        p.modificadores |= ModMeta;
    return p;
}

// Tells the screen reader of a key press, as the bridge does for the keys a
// window receives. The answer (whether the screen reader took the key) is
// not waited for: the shortcut has already been chosen.
void avisarPulsacion(const Pulsacion& p) {
    QDBusConnection bus(Conexion);
    if (!bus.isConnected())
        return;
    QDBusMessage mensaje = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"),
        QStringLiteral("NotifyListenersSync"));
    QDBusArgument suceso;
    suceso.beginStructure();
    suceso << quint32(0) /* pressed */ << p.tecla << p.codigo << p.modificadores
           << static_cast<qint32>(QDateTime::currentMSecsSinceEpoch()) << p.texto
           << !p.texto.isEmpty();
    suceso.endStructure();
    mensaje << QVariant::fromValue(suceso);
    bus.send(mensaje);
}

// Qt looks a key press up among the shortcuts before any window sees it: it
// first offers it to the window as a ShortcutOverride, and when nobody takes
// that, a matching shortcut gets a Shortcut event and the press goes no
// further. The bridge only listens to key presses, so it never hears of
// those. This filter keeps the press of the last offer and, when a shortcut
// acts on it, tells the screen reader of it. It listens only while
// accessibility is active, as the bridge does: otherwise it costs nothing.
class AtajosAlLector : public QObject, public QAccessible::ActivationObserver {
  public:
    explicit AtajosAlLector(QObject* padre) : QObject(padre) {
        QAccessible::installActivationObserver(this);
        accessibilityActiveChanged(QAccessible::isActive());
    }
    ~AtajosAlLector() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool activa) override {
        if (activa == escuchando_)
            return;
        escuchando_ = activa;
        pendiente_ = false;
        if (activa)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::ShortcutOverride:
            if (evento->spontaneous() && objeto->isWindowType()) {
                ofrecida_ = pulsacionDe(*static_cast<QKeyEvent*>(evento));
                pendiente_ = true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Delivered as a key press: the bridge tells of it itself.
            pendiente_ = false;
            break;
        case QEvent::Shortcut:
            if (pendiente_) {
                pendiente_ = false;
                avisarPulsacion(ofrecida_);
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    Pulsacion ofrecida_;
    bool pendiente_ = false;
    bool escuchando_ = false;
};

} // namespace

void AvisarAtajosAlLector() {
    static bool instalado = false;
    if (instalado || !QCoreApplication::instance())
        return;
    instalado = true;
    new AtajosAlLector(QCoreApplication::instance());
}

void AtenderLector() {
    if (!QAccessible::isActive())
        return;
    // Each question reaches the object that serves its path as a posted
    // call; only those calls are delivered here.
    const QDBusConnection bus(Conexion);
    for (const QString& ruta : {RutaArbol, RutaCache}) {
        if (QObject* servidor = bus.objectRegisteredAt(ruta))
            QCoreApplication::sendPostedEvents(servidor, QEvent::MetaCall);
    }
}
