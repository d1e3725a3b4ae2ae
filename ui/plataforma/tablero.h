// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Tablero: the raised panel the pegs and discs are drawn on.
#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QRgb>
#include <QTimer>

#include <array>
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
    bool hayCambios() const { return !cambios_.isEmpty(); }

    // While deferred, what the shapes change is only gathered: the owner
    // brings it to the screen with repintarCambios() or hands it to the
    // event loop with publicar(). What neither has taken within a screen
    // refresh is handed over all the same, so a change never stays off the
    // screen, whatever the owner does meanwhile (a box that blocks it, say).
    // Leaving the mode hands over what is left at once.
    void setDiferido(bool diferido);
    bool diferido() const { return diferido_; }
    void publicar();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    friend class Forma;
    void agregar(Forma* f);
    void quitar(Forma* f);
    void cambio(const QRect& r);
    // A shape tells the board each time its colour, place or visibility
    // changes.
    void resumir(const Forma* f);

    // What a zone's lookup reads of a shape, kept side by side in drawing
    // order: every repainted zone looks at every shape, and reading them
    // here costs a few instructions a shape where going to each shape costs
    // a trip through memory.
    struct Resumen {
        int izquierda = 0, arriba = 0, derecha = -1, abajo = -1; // edges, inclusive
        QRgb color = 0;
        bool visible = false; // shown, and not empty
        bool redondeada = false;
    };

    // What sits behind a disc inside its rectangle, or in the place a disc
    // has left, for its opaque picture:
    // the board's face and at most one plain rectangle, its peg.
    struct Fondo {
        QRgb cara = 0;
        // The rectangle from the disc's top left, cut one pixel beyond the
        // disc so its outline shows only where its edges fall inside; empty
        // when there is none.
        int bandaX = 0, bandaY = 0, bandaAncho = 0, bandaAlto = 0;
        QRgb bandaColor = 0;
        friend bool operator==(const Fondo&, const Fondo&) = default;
    };

    struct Clave {
        int ancho;
        int alto;
        bool disco; // false for the place a disc has left
        QRgb color; // the disc's
        Fondo fondo;
        friend bool operator==(const Clave&, const Clave&) = default;
    };

    bool pintarOpaco(QPainter& p, const QRect& zona, QRgb cara);
    // The picture of `marco` with the face, the band and the disc, either of
    // them possibly absent, in it; `color` is the disc's.
    const QImage& dibujoOpaco(const QRect& marco, const Forma* disco, QRgb color,
                              const Fondo& fondo, const Forma* banda);
    void olvidarDibujos();

    std::vector<Forma*> formas_;
    std::vector<Resumen> resumenes_; // one a shape, in the same order
    QHash<quint64, QPixmap> dibujos_;
    // The discs and empty places composed with what is behind them, in a
    // table of their own: a zone's picture is looked up at every repaint,
    // and a game uses a few dozen. Open addressing, kept at most half full.
    struct Opaco {
        Clave clave{};
        QImage dibujo; // null in a free place
    };
    static constexpr size_t MaxOpacos = 256;
    std::array<Opaco, 2 * MaxOpacos> opacos_;
    size_t numOpacos_ = 0;
    static size_t lugarOpaco(const Clave& c);
    QRegion cambios_; // changed by the shapes and not drawn yet
    bool diferido_ = false;
    bool pintado_ = false; // drawn by repintarCambios() since the watch last looked
    QTimer* vigia_ = nullptr;
};
