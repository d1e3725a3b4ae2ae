// Tablero: the raised panel the pegs and discs are drawn on.
#pragma once

#include <QFrame>

#include <vector>

class Forma;

class Tablero : public QFrame {
    Q_OBJECT
public:
    explicit Tablero(QWidget* padre = nullptr);
    ~Tablero() override;

    // The shapes on the board, bottom of the drawing order first.
    const std::vector<Forma*>& formas() const { return formas_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    friend class Forma;
    void agregar(Forma* f) { formas_.push_back(f); }
    void quitar(Forma* f);

    std::vector<Forma*> formas_;
};
