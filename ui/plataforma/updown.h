// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// UpDown: the pair of arrow buttons that steps a number field.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget* padre = nullptr);
    ~UpDown() override;

    // The UpDown that steps `campo`, if any.
    static UpDown* de(const QObject* campo);

    // Stands right beside the field, as high as it, and follows it when it
    // moves or is resized; the Up and Down keys in the field step it too.
    // The field should share this widget's parent.
    void setAsociado(QLineEdit* campo);
    QLineEdit* asociado() const { return asociado_.data(); }

    // Keeps the position inside the new range without touching the field.
    void setRango(int minimo, int maximo);
    int minimo() const { return minimo_; }
    int maximo() const { return maximo_; }

    // Clamped to the range and written into the field.
    void setPosicion(int posicion);
    int posicion() const { return posicion_; }

    // What a screen reader calls the two arrows: "Más " and "Menos " followed
    // by `campo`, the field they step.
    void setNombreCampo(const QString& campo);

    void subir() { paso(+1); }
    void bajar() { paso(-1); }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void paso(int delta);
    void colocar();

    QToolButton* arriba_;
    QToolButton* abajo_;
    QPointer<QLineEdit> asociado_;
    // Compared as a plain QObject: the filter still sees events while the
    // field is half destroyed, when it is no longer a QLineEdit.
    const QObject* filtrado_ = nullptr;
    int minimo_ = 0;
    int maximo_ = 100;
    int posicion_ = 0;
};
