// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: two alternating frames of the penguin, the credits and OK.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* padre = nullptr);
    int ShowModal();

    void tAcercaTimer();

    // Puts the two frames from JPEG files (resources or not); a frame that
    // cannot be read or decoded is left empty.
    void ponerFotogramas(const QString& ruta1, const QString& ruta2);

    // Every way of closing ends here: the OK button, Enter and the frame's
    // close box.
    void done(int resultado) override;

  protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void FormClose();

    // Controls, in stacking order from the bottom up, found by tests under
    // the same names (objectName).
    QLabel* i1 = nullptr;
    QLabel* i2 = nullptr; // above i1: showing it covers the first frame
    QLabel* Version = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* lDesign = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;
    QTimer* tAcerca = nullptr;
};

// One frame of the animation: the JPEG bytes of the file, decoded by our own
// libjpeg decoder. Null when the file is missing or the data is damaged.
QPixmap CargarFotograma(const QString& ruta);

extern TAboutBox* AboutBox;
