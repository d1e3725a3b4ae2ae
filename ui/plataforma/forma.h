// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Forma: the flat filled shapes that make up the pegs and discs of the board.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

#include <cstddef>

class QPainter;
class Tablero;

// What the engine knows of a shape: nothing but that it is one. Forma derives
// from it so a board shape can travel through the engine and come back.
class Figura {
  public:
    virtual ~Figura() = default;
};

enum class TipoForma { Rectangulo, RectanguloRedondeado };

// The one-pixel outline of every shape, whatever its fill.
inline constexpr Qt::GlobalColor ColorContorno = Qt::black;

// Not a window of its own: like a classic graphic control it is drawn by the
// board it lies on, in the order the shapes were made, so a move repaints one
// widget and never a stack of them.
class Forma : public QObject, public Figura {
    Q_OBJECT
  public:
    Forma(TipoForma tipo, Tablero* tablero);
    ~Forma() override;

    void setColor(QColor color);
    QColor color() const { return color_; }
    TipoForma tipo() const { return tipo_; }

    QRect geometry() const { return geometria_; }
    int x() const { return geometria_.x(); }
    int y() const { return geometria_.y(); }
    int width() const { return geometria_.width(); }
    int height() const { return geometria_.height(); }
    void setGeometry(const QRect& r);
    void setGeometry(int left, int top, int ancho, int alto) {
        setGeometry(QRect(left, top, ancho, alto));
    }
    void move(int left, int top) { setGeometry(QRect(QPoint(left, top), geometria_.size())); }

    // Visible as far as the shape itself goes; the board may still be hidden.
    bool isVisible() const { return visible_; }
    bool isHidden() const { return !visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    Tablero* tablero() const { return tablero_; }
    QWidget* parentWidget() const;

    // Draws the part of the shape inside `zona`, in board coordinates.
    void pintar(QPainter& p, const QRect& zona) const;

  private:
    void ensuciar();

    friend class Tablero;
    Tablero* tablero_;
    size_t indice_ = 0; // in the board's drawing order, kept by the board
    TipoForma tipo_;
    QColor color_ = Qt::white;
    QRect geometria_{0, 0, 65, 65};
    bool visible_ = true;
};
