// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: disc count of the next game and speed of the automatic solution.
#pragma once

#include <QChar>
#include <QDialog>

class EditEtiquetado;
class Juego;
class QPushButton;
class UpDown;

// Holds no values and no rules of its own: it shows NumDiscos and Retardo of
// the game, hands what was typed to the game, which checks and stores it, and
// shows the messages the game returns.
class TfConfig : public QDialog {
    Q_OBJECT
  public:
    explicit TfConfig(Juego& juego, QWidget* padre = nullptr);
    // Always opens at the same place on the screen, never centred.
    int ShowModal();

    void FormCreate();
    void FormShow();
    void FormKeyPress(QChar tecla);
    void bAceptarClick();
    void bCancelarClick();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    bool previsto(QObject* objeto) const;

    // Controls, found by tests under the same names (objectName).
    EditEtiquetado* leNumDiscos = nullptr;
    UpDown* udNumDiscos = nullptr;
    EditEtiquetado* leVelocidad = nullptr;
    UpDown* udVelocidad = nullptr;
    QPushButton* bAceptar = nullptr;
    QPushButton* bCancelar = nullptr;

    Juego& juego_;
};

extern TfConfig* fConfig;
