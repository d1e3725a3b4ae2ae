// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Letra: the program's own face, and the one factor by which its windows
// grow with the desktop's text.
#include "letra.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Estado {
    std::optional<QFont> escritorio;
    qreal factor = 1.0;
};

Estado& estado() {
    static Estado e;
    return e;
}

// A frame as common window managers draw it, in device pixels: thin sides
// and a title bar of up to 40 pixels.
constexpr QMargins MarcoComun(8, 40, 8, 8);

int enPixelesLogicos(int dispositivo, qreal ratio) {
    return int(std::ceil(dispositivo / (ratio > 0 ? ratio : 1.0)));
}

} // namespace

qreal FactorDeLetra(const QFont& escritorio) {
    // The size the text is drawn at, not the size asked for: Qt rounds
    // points to whole pixels (Cantarell 11 is drawn 15 pixels high).
    const int pixeles = QFontInfo(escritorio).pixelSize();
    const int programa =
        std::max(PixelesPrograma,
                 int(std::lround(qreal(PixelesPrograma) * pixeles / qreal(PixelesNormales))));
    return qreal(programa) / PixelesPrograma;
}

void PonerLetraDelPrograma(const QFont& escritorio) {
    estado().escritorio = escritorio;
    estado().factor = FactorDeLetra(escritorio);
    // Without a class name this also replaces the fonts the platform theme
    // gives menus, message boxes, the status bar and tooltips.
    QApplication::setFont(LetraDelPrograma());
}

QFont LetraDelEscritorio() {
    if (estado().escritorio)
        return *estado().escritorio;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

qreal FactorDeEscala() { return estado().factor; }

QFont LetraDelPrograma() {
    QFont letra(QString::fromLatin1(FamiliaPrograma));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPixelSize(int(std::lround(PixelesPrograma * FactorDeEscala())));
    // Hinted only vertically, so that the widths of the texts are the face's
    // own on every desktop, whatever hinting it asks for: the boxes that
    // hold them were measured that way.
    letra.setHintingPreference(QFont::PreferVerticalHinting);
    return letra;
}

int Escalar(int pixeles) { return int(std::lround(pixeles * FactorDeEscala())); }

QRect Escalar(const QRect& caja) {
    const int izquierda = Escalar(caja.x());
    const int arriba = Escalar(caja.y());
    return QRect(izquierda, arriba, Escalar(caja.x() + caja.width()) - izquierda,
                 Escalar(caja.y() + caja.height()) - arriba);
}

int AnchoParaTitulo(const QString& titulo) {
    QFont negrita = LetraDelEscritorio();
    negrita.setBold(true);
    const QFontMetrics medidas(negrita);
    // The icon, up to three buttons and the bar's margins take about eleven
    // times the text's height on common frames (openbox, KWin, mutter), at
    // the desktop's own size.
    return medidas.horizontalAdvance(titulo) + 11 * QFontInfo(negrita).pixelSize();
}

QMargins MarcoDe(const QWidget* ventana) {
    const QWindow* nativa = ventana ? ventana->windowHandle() : nullptr;
    if (nativa && !nativa->frameMargins().isNull())
        return nativa->frameMargins();
    qreal ratio = ventana ? ventana->devicePixelRatioF() : 1.0;
    if (!ventana && qGuiApp)
        ratio = qGuiApp->devicePixelRatio();
    return QMargins(
        enPixelesLogicos(MarcoComun.left(), ratio), enPixelesLogicos(MarcoComun.top(), ratio),
        enPixelesLogicos(MarcoComun.right(), ratio), enPixelesLogicos(MarcoComun.bottom(), ratio));
}

QRect DentroDe(const QRect& exterior, const QRect& area) {
    QRect r(exterior.topLeft(), exterior.size().boundedTo(area.size()));
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QRect ClienteDentroDe(const QRect& cliente, const QMargins& marco, const QRect& area) {
    return DentroDe(cliente.marginsAdded(marco), area).marginsRemoved(marco);
}
