// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// UpDown: the pair of arrow buttons that steps a number field.
#include "updown.h"

#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace {

// Which field each UpDown steps, for whoever asks of a field.
QHash<const QObject*, UpDown*>& pasos() {
    // Built on the first call and shared by every UpDown. Keys serve only as addresses, so an
    // entry can still be removed while its field is being destroyed.
    static QHash<const QObject*, UpDown*> campos;
    return campos;
}

QToolButton* flecha(Qt::ArrowType tipo, const QString& nombre, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setArrowType(tipo);
    // Clicking an arrow leaves the keyboard where it was, normally in the field.
    boton->setFocusPolicy(Qt::NoFocus);
    // Holding the button down repeats clicked, and each repeat runs paso once.
    boton->setAutoRepeat(true);
    boton->setAccessibleName(nombre);
    return boton;
}

} // namespace

UpDown::UpDown(QWidget* padre)
    : QWidget(padre), arriba_(flecha(Qt::UpArrow, QStringLiteral("Más"), this)),
      abajo_(flecha(Qt::DownArrow, QStringLiteral("Menos"), this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(arriba_, &QToolButton::clicked, this, [this] { paso(+1); });
    connect(abajo_, &QToolButton::clicked, this, [this] { paso(-1); });
    resize(16, 21);
}

UpDown::~UpDown() { pasos().remove(filtrado_); }

UpDown* UpDown::de(const QObject* campo) { return pasos().value(campo, nullptr); }

void UpDown::setAsociado(QLineEdit* campo) {
    if (asociado_ == campo)
        return;
    if (asociado_) {
        asociado_->removeEventFilter(this);
        // Without this, the old field's destruction would still run the lambda below, and binding
        // it again later would connect it twice.
        disconnect(asociado_, &QObject::destroyed, this, nullptr);
    }
    // Looked up by filtrado_, because asociado_ turns null by itself when the field dies. With no
    // field yet, this removes nothing.
    pasos().remove(filtrado_);
    asociado_ = campo;
    filtrado_ = campo;
    if (asociado_) {
        pasos().insert(campo, this);
        connect(campo, &QObject::destroyed, this, [this](QObject* campo) {
            pasos().remove(campo);
            if (filtrado_ == campo)
                filtrado_ = nullptr;
        });
        asociado_->installEventFilter(this);
        colocar();
    }
}

void UpDown::setNombreCampo(const QString& campo) {
    arriba_->setAccessibleName(QStringLiteral("Más ") + campo);
    abajo_->setAccessibleName(QStringLiteral("Menos ") + campo);
}

void UpDown::setRango(int minimo, int maximo) {
    if (minimo > maximo)
        std::swap(minimo, maximo);
    minimo_ = minimo;
    maximo_ = maximo;
    // The field keeps its old text: with position 80 and a new range of 0 to 50, posicion_ becomes
    // 50 while the field still shows 80.
    posicion_ = std::clamp(posicion_, minimo_, maximo_);
}

void UpDown::setPosicion(int posicion) {
    posicion_ = std::clamp(posicion, minimo_, maximo_);
    // Plain digits: never a thousands separator, whatever the locale.
    if (asociado_)
        asociado_->setText(QString::number(posicion_));
}

// Steps from what the field shows, so a typed number wins over posicion_; text that is not an int
// falls back to posicion_. With range 0 to 100, "250" stepped up gives 251, then 100.
void UpDown::paso(int delta) {
    qint64 valor = posicion_;
    if (asociado_) {
        bool ok = false;
        const int leido = asociado_->text().toInt(&ok, 10);
        if (ok)
            valor = leido;
    }
    // In 64 bits so that a field at the int limits cannot overflow.
    valor = std::clamp<qint64>(valor + delta, minimo_, maximo_);
    setPosicion(static_cast<int>(valor));
}

bool UpDown::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == filtrado_) {
        switch (evento->type()) {
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
                paso(tecla == Qt::Key_Up ? +1 : -1);
                // Consumes the key so the line edit never handles it; moves and resizes go on to
                // the field.
                return true;
            }
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
            colocar();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void UpDown::resizeEvent(QResizeEvent*) {
    // The lower arrow takes the odd pixel: a height of 21 gives 10 and 11.
    const int mitad = height() / 2;
    arriba_->setGeometry(0, 0, width(), mitad);
    abajo_->setGeometry(0, mitad, width(), height() - mitad);
}

void UpDown::colocar() {
    if (!asociado_)
        return;
    const QRect campo = asociado_->geometry();
    // Both geometries are relative to a parent, hence the need for a common one. A field at x 10,
    // 40 wide, puts the arrows at x 50.
    setGeometry(campo.x() + campo.width(), campo.y(), width(), campo.height());
}
