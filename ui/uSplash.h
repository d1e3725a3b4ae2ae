// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture shown at start, see-through wherever it is pure blue.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

class TfSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TfSplash(QWidget* padre = nullptr);

    void tSplashTimer();

  private:
    // Controls, found under the same names (objectName).
    QLabel* iTux = nullptr;
    QTimer* tSplash = nullptr;
};

extern TfSplash* fSplash;
