// Tablero: the raised panel the pegs and discs are drawn on.
#pragma once

#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QRegion>

#include <vector>

class Forma;

class Tablero : public QFrame {
    Q_OBJECT
public:
    explicit Tablero(QWidget* padre = nullptr);
    ~Tablero() override;

    // The shapes on the board, bottom of the drawing order first.
    const std::vector<Forma*>& formas() const { return formas_; }

    // A rounded shape of this size and colour, drawn once: stroking the
    // rounded outline is the dearest thing the board draws, and a disc only
    // shows in two colours at one size per layout. The pictures belong to
    // the board and are dropped when its size changes.
    const QPixmap& dibujoRedondeado(int ancho, int alto, QColor color);

    // Brings what the shapes changed since it was last drawn to the screen
    // now, and nothing else of the board.
    void repintarCambios();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    friend class Forma;
    void agregar(Forma* f) { formas_.push_back(f); }
    void quitar(Forma* f);
    void cambio(const QRect& r);

    std::vector<Forma*> formas_;
    QHash<quint64, QPixmap> dibujos_;
    QRegion cambios_; // changed by the shapes and not drawn yet
};
