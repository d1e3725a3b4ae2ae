// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// EditEtiquetado: a text field that carries its caption just above it.
#include "editetiquetado.h"

#include "letra.h"
#include "updown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

namespace {
// Pairs a line edit with a caption label that is its sibling, and describes the field to assistive
// technology. The constructor creates, sizes and places the label, and from then on the field's
// own move, parent, enabled and visibility changes are copied to it. The first field built also
// registers a factory, through which Qt obtains the accessible object for a field. That object
// keeps no state: each answer is read from the widget, and whether an UpDown is attached is asked
// afresh every time.
constexpr int Separacion = 3; // between the caption's bottom and the field's top, as designed

// The field as a screen reader sees it: a text field, and while an UpDown
// steps it a spin box, whose value a screen reader reads out at each change.
class AccesibleCampo : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleValueInterface {
  public:
    explicit AccesibleCampo(EditEtiquetado* campo)
        : QAccessibleWidget(campo, QAccessible::EditableText) {}

    QAccessible::Role role() const override {
        return UpDown::de(campo()) ? QAccessible::SpinBox : QAccessible::EditableText;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !campo()->isReadOnly();
        s.readOnly = campo()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return campo()->text();
        return QAccessibleWidget::text(t);
    }
    // The result is a void pointer, so each cast must pick its base first: the bases sit at
    // different addresses inside the object, and a bare this would be read as the wrong one.
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        switch (tipo) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            // Withheld without an UpDown, in step with role(), so a plain field doesn't pose as
            // something with a range.
            return UpDown::de(campo()) ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(tipo);
        }
    }

    // The text, as typed: offsets count UTF-16 units, as QLineEdit's do.
    QString text(int inicio, int fin) const override {
        // Qt's accessibility offsets end one past the last unit, while mid() takes a length: 2 to
        // 5 becomes three units from 2.
        return campo()->text().mid(inicio, fin - inicio);
    }
    int characterCount() const override { return static_cast<int>(campo()->text().size()); }
    int cursorPosition() const override { return campo()->cursorPosition(); }
    void setCursorPosition(int posicion) override { campo()->setCursorPosition(posicion); }
    int selectionCount() const override { return campo()->hasSelectedText() ? 1 : 0; }
    void selection(int indice, int* inicio, int* fin) const override {
        *inicio = *fin = 0;
        // A line edit has at most one selection, so index 0 is the only valid one; any other
        // leaves 0, 0.
        if (indice == 0 && campo()->hasSelectedText()) {
            *inicio = campo()->selectionStart();
            *fin = *inicio + static_cast<int>(campo()->selectedText().size());
        }
    }
    void addSelection(int inicio, int fin) override { setSelection(0, inicio, fin); }
    void removeSelection(int indice) override {
        if (indice == 0)
            campo()->deselect();
    }
    void setSelection(int indice, int inicio, int fin) override {
        if (indice == 0)
            campo()->setSelection(inicio, fin - inicio);
    }
    // Measures the text before the position to find x, centres one line height vertically, then
    // maps to the screen. At the end of the text the width is 0, which still gives the caret's
    // place.
    QRect characterRect(int posicion) const override {
        // Left-aligned digits in a field that never scrolls them.
        const QFontMetrics medidas(campo()->font());
        const QString texto = campo()->text();
        const QRect dentro = campo()->contentsRect().marginsRemoved(campo()->textMargins());
        const int x = dentro.left() + 2 + medidas.horizontalAdvance(texto.left(posicion));
        const int ancho =
            posicion < texto.size() ? medidas.horizontalAdvance(texto.at(posicion)) : 0;
        const QRect r(x, dentro.top() + (dentro.height() - medidas.height()) / 2, ancho,
                      medidas.height());
        return QRect(campo()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punto) const override {
        return campo()->cursorPositionAt(campo()->mapFromGlobal(punto));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inicio, int* fin) const override {
        *inicio = 0;
        *fin = characterCount();
        return QString();
    }

    void deleteText(int inicio, int fin) override {
        campo()->setSelection(inicio, fin - inicio);
        campo()->del();
    }
    void insertText(int posicion, const QString& texto) override {
        // Placing the cursor also drops any selection, which insert() would otherwise replace.
        campo()->setCursorPosition(posicion);
        campo()->insert(texto);
    }
    void replaceText(int inicio, int fin, const QString& texto) override {
        campo()->setSelection(inicio, fin - inicio);
        // insert() puts the new text in place of what was just selected.
        campo()->insert(texto);
    }

    // The value is the number typed; a text that is not one has none.
    QVariant currentValue() const override {
        bool ok = false;
        const int valor = campo()->text().toInt(&ok);
        // An empty field fails toInt(), so it yields an invalid QVariant and not 0.
        return ok ? QVariant(valor) : QVariant();
    }
    // Goes through the UpDown and not the text; without one the request is ignored.
    void setCurrentValue(const QVariant& valor) override {
        if (UpDown* flechas = UpDown::de(campo()))
            flechas->setPosicion(valor.toInt());
    }
    QVariant maximumValue() const override {
        const UpDown* flechas = UpDown::de(campo());
        return flechas ? QVariant(flechas->maximo()) : QVariant();
    }
    QVariant minimumValue() const override {
        const UpDown* flechas = UpDown::de(campo());
        return flechas ? QVariant(flechas->minimo()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }

  private:
    QLineEdit* campo() const { return static_cast<QLineEdit*>(widget()); }
};

// Returning null for other objects lets Qt go on to its other factories. Qt takes ownership of the
// interface returned.
QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    if (auto* campo = qobject_cast<EditEtiquetado*>(objeto))
        return new AccesibleCampo(campo);
    return nullptr;
}

} // namespace

EditEtiquetado::EditEtiquetado(const QString& etiqueta, QWidget* padre)
    : QLineEdit(padre), etiqueta_(new QLabel(etiqueta, padre)) {
    // A static initialiser runs once, so further fields don't install the factory again.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
    etiqueta_->setBuddy(this);
    // The size must be settled before placing, since the position depends on the label's height.
    etiqueta_->adjustSize();
    colocarEtiqueta();
    // Typed or stepped, a new number is read out by a screen reader.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) {
        bool ok = false;
        const int valor = texto.toInt(&ok);
        if (ok && UpDown::de(this)) {
            QAccessibleValueChangeEvent cambio(this, valor);
            QAccessible::updateAccessibility(&cambio);
        }
    });
}

// The label belongs to the parent, not to the field, so it would outlive a field deleted alone. If
// the parent has already destroyed it, the QPointer is null and the delete does nothing.
EditEtiquetado::~EditEtiquetado() { delete etiqueta_.data(); }

QLabel* EditEtiquetado::etiqueta() const { return etiqueta_.data(); }

void EditEtiquetado::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    if (etiqueta_)
        etiqueta_->setVisible(visible);
}

bool EditEtiquetado::event(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::ParentChange:
        if (etiqueta_) {
            // setParent() leaves the label hidden, so it's shown again unless the field itself is
            // hidden.
            etiqueta_->setParent(parentWidget());
            if (!isHidden())
                etiqueta_->show();
            colocarEtiqueta();
        }
        break;
    // A sibling doesn't inherit the field's disabled state, so it's passed on here.
    case QEvent::EnabledChange:
        if (etiqueta_)
            etiqueta_->setEnabled(isEnabled());
        break;
    default:
        break;
    }
    return QLineEdit::event(evento);
}

void EditEtiquetado::moveEvent(QMoveEvent* evento) {
    QLineEdit::moveEvent(evento);
    colocarEtiqueta();
}

// Aligns left edges and stacks upwards: with the field at y 100, a label 15 high and a scale of 1,
// the label goes to 100 - 3 - 15 = 82.
void EditEtiquetado::colocarEtiqueta() {
    if (etiqueta_)
        etiqueta_->move(x(), y() - Escalar(Separacion) - etiqueta_->height());
}
