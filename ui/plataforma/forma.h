// Forma: the flat filled shapes that make up the pegs and discs of the board.
#pragma once

#include <QColor>
#include <QWidget>

// What the engine knows of a shape: nothing but that it is one. Forma derives
// from it so a board shape can travel through the engine and come back.
class Figura {
  public:
    virtual ~Figura() = default;
};

enum class TipoForma { Rectangulo, RectanguloRedondeado };

class Forma : public QWidget, public Figura {
    Q_OBJECT
  public:
    explicit Forma(TipoForma tipo, QWidget* padre = nullptr);

    void setColor(QColor color);
    QColor color() const { return color_; }
    TipoForma tipo() const { return tipo_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    TipoForma tipo_;
    QColor color_ = Qt::white;
};
