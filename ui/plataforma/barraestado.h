// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// BarraEstado: a status bar of fixed panels, each with its own text and width.
#pragma once

#include <QElapsedTimer>
#include <QStatusBar>
#include <QString>
#include <QVector>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QTimer;

class BarraEstado : public QStatusBar {
    Q_OBJECT
  public:
    explicit BarraEstado(int paneles, QWidget* padre = nullptr);

    int paneles() const { return static_cast<int>(paneles_.size()); }
    void setTexto(int panel, const QString& texto);
    // The same text in UTF-8: the automatic solution writes two texts per
    // move, and only those that reach the panels need to become QStrings.
    void setTextoUtf8(int panel, std::string_view texto);
    QString texto(int panel) const;
    void setAncho(int panel, int px);
    int ancho(int panel) const;
    // The label of a panel, for whoever needs to look at it. It holds the
    // whole text, which a screen reader reads; a text wider than the panel
    // is drawn shortened with "…", and its tooltip shows it whole.
    QLabel* etiqueta(int panel) const;
    // Whether the panel's text, as it stands now, is drawn shortened.
    bool recortado(int panel) const;
    // Puts the texts set so far on the panels now, instead of at the next
    // pass of the event loop.
    void aplicarTextos();
    // The same, but only when the oldest text not yet shown has waited at
    // least `ms` milliseconds; answers whether it put any on the panels.
    bool aplicarAtrasados(int ms);

  protected:
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void colocarPaneles();
    void ajustarAltura();

    QVector<QLabel*> paneles_;
    std::vector<std::string> textos_; // the latest of each panel, in UTF-8
    bool pendientes_ = false;         // some of them not on the panels yet
    QTimer* refresco_ = nullptr;
    QElapsedTimer pendiente_; // since the oldest text not yet on the panels
};
