// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// BotonImagen: the big picture buttons that name the towers.
#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QString>

class BotonImagen : public QAbstractButton {
    Q_OBJECT
  public:
    explicit BotonImagen(QWidget* padre = nullptr);

    // glyph() hands back the very pixmap given, so pictures can be swapped
    // between buttons through a third one without any conversion.
    void setGlyph(const QPixmap& glyph);
    QPixmap glyph() const { return glyph_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    QSize sizeHint() const override;

  signals:
    // Every press and every release of any mouse button, the release also
    // when it happens away from the button; the release comes before
    // clicked(), which only the left button gives.
    void ratonPulsado(Qt::MouseButton boton);
    void ratonSoltado(Qt::MouseButton boton);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

  private:
    QPixmap glyph_;
    int tag_ = 0;
    Qt::MouseButtons pulsados_; // as this button has seen them
};

// Keeps a button's other picture: no control, so nothing on screen and
// nothing a screen reader lists.
class SoporteImagen {
  public:
    void setGlyph(const QPixmap& glyph) { glyph_ = glyph; }
    QPixmap glyph() const { return glyph_; }

  private:
    QPixmap glyph_;
};

// The "@2x" twin of a picture when there is one; otherwise an empty text.
QString RutaGemela(const QString& ruta);

// The same, but only on a high-density screen.
QString RutaDoble(const QString& ruta);

// A picture from the resources; on a high-density screen its "@2x" twin,
// when there is one, drawn at the same logical size.
QPixmap CargarImagen(const QString& ruta);

// `dibujo` ready to draw at the device pixel ratio `escala`: every pixel of
// the key colour transparent, then, where the picture's own ratio is not
// that one (a 1.5 screen, say), smoothly scaled to the device's pixels.
QPixmap SinFondo(const QPixmap& dibujo, QRgb clave, qreal escala);

// The program's icon in every size the desktop theme gets, so that docks
// and switchers need not enlarge the 32-pixel one.
QIcon IconoPrograma();
