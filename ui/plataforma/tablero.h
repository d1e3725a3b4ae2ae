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
    void agregar(Forma* f) { formas_.push_back(f); }
    void quitar(Forma* f);
    void cambio(const QRect& r);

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
        friend size_t qHash(const Clave& c, size_t semilla) {
            return qHashMulti(semilla, c.ancho, c.alto, c.disco, c.color, c.fondo.cara,
                              c.fondo.bandaX, c.fondo.bandaY, c.fondo.bandaAncho, c.fondo.bandaAlto,
                              c.fondo.bandaColor);
        }
    };

    bool pintarOpaco(QPainter& p, const QRect& zona, QRgb cara);
    // The picture of `marco` with the face, the band and the disc, either of
    // them possibly absent, in it.
    const QImage& dibujoOpaco(const QRect& marco, const Forma* disco, const Fondo& fondo,
                              const Forma* banda);
    void olvidarDibujos();

    std::vector<Forma*> formas_;
    QHash<quint64, QPixmap> dibujos_;
    QHash<Clave, QImage> opacos_; // discs and empty places, composed with what is behind them
    // The last few of them, looked up before the table: a solution moves the
    // smallest discs most, each in two colours.
    struct Reciente {
        Clave clave{};
        QImage dibujo;
    };
    std::array<Reciente, 8> recientes_;
    size_t siguienteReciente_ = 0;
    QRegion cambios_; // changed by the shapes and not drawn yet
    bool diferido_ = false;
    bool pintado_ = false; // drawn by repintarCambios() since the watch last looked
    QTimer* vigia_ = nullptr;
};
