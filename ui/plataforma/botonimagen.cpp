// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// BotonImagen: the big picture buttons that name the towers.
#include "botonimagen.h"

#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// The colour of the bottom-left pixel is the picture's background and is
// not drawn. The pictures change on every press and release, so the keyed
// copy of each, for each pixel ratio, is made once and kept.
QPixmap conFondoTransparente(const QPixmap& glyph, qreal escala) {
    static QCache<QPair<qint64, int>, QPixmap> cache(32);
    const QPair<qint64, int> clave(glyph.cacheKey(), qRound(escala * 1000));
    if (QPixmap* hecho = cache.object(clave))
        return *hecho;
    const QImage imagen = glyph.toImage();
    auto* resultado = new QPixmap(SinFondo(glyph, imagen.pixel(0, imagen.height() - 1), escala));
    const QPixmap copia = *resultado;
    cache.insert(clave, resultado);
    return copia;
}

} // namespace

QPixmap SinFondo(const QPixmap& dibujo, QRgb clave, qreal escala) {
    QImage imagen = dibujo.toImage().convertToFormat(QImage::Format_ARGB32);
    clave &= RGB_MASK;
    for (int y = 0; y < imagen.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            if ((fila[x] & RGB_MASK) == clave)
                fila[x] = 0;
    }
    qreal ratio = dibujo.devicePixelRatio();
    if (escala > 0 && !qFuzzyCompare(ratio, escala)) {
        // Scaled after keying, on premultiplied pixels: the blended edge
        // mixes the drawing with transparency, never with the key colour.
        const QSizeF logico = dibujo.deviceIndependentSize();
        const QSize destino(qRound(logico.width() * escala), qRound(logico.height() * escala));
        imagen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(destino, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ratio = escala;
    }
    QPixmap resultado = QPixmap::fromImage(imagen);
    resultado.setDevicePixelRatio(ratio);
    return resultado;
}

BotonImagen::BotonImagen(QWidget* padre) : QAbstractButton(padre) { setFocusPolicy(Qt::NoFocus); }

void BotonImagen::setGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

QSize BotonImagen::sizeHint() const {
    if (glyph_.isNull())
        return QSize(23, 22);
    return glyph_.deviceIndependentSize().toSize() + QSize(6, 6);
}

void BotonImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool hundido = isDown();
    QBrush cara = palette().button();
    qDrawWinButton(&p, rect(), palette(), hundido, &cara);

    if (glyph_.isNull())
        return;
    const QPixmap dibujo = conFondoTransparente(glyph_, devicePixelRatioF());
    const QSize tamano = dibujo.deviceIndependentSize().toSize();
    // Centred and simply cut where the picture is larger than the button;
    // pressed, it sinks one pixel like the face around it.
    QPoint origen((width() - tamano.width()) / 2, (height() - tamano.height()) / 2);
    if (hundido)
        origen += QPoint(1, 1);
    p.drawPixmap(origen, dibujo);
}

void BotonImagen::mousePressEvent(QMouseEvent* evento) {
    pulsados_ |= evento->button();
    emit ratonPulsado(evento->button());
    QAbstractButton::mousePressEvent(evento); // reacts to the left button only
    // Other buttons are ours too: they must not fall through to the panel.
    evento->accept();
}

void BotonImagen::mouseReleaseEvent(QMouseEvent* evento) {
    pulsados_ &= ~Qt::MouseButtons(evento->button());
    emit ratonSoltado(evento->button());
    QAbstractButton::mouseReleaseEvent(evento); // may emit clicked()
    evento->accept();
}

void BotonImagen::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The window system either replaces the second press by the double click
    // or sends the double click right after that press; either way it must
    // count as exactly one press.
    if (pulsados_ & evento->button()) {
        evento->accept();
        return;
    }
    mousePressEvent(evento);
}

QString RutaDoble(const QString& ruta) {
    if (!qGuiApp || qGuiApp->devicePixelRatio() <= 1.0)
        return {};
    return RutaGemela(ruta);
}

QString RutaGemela(const QString& ruta) {
    const QFileInfo info(ruta);
    QString doble =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x");
    if (!info.suffix().isEmpty())
        doble += QLatin1Char('.') + info.suffix();
    return QFileInfo::exists(doble) ? doble : QString();
}

QPixmap CargarImagen(const QString& ruta) {
    const QString doble = RutaDoble(ruta);
    if (!doble.isEmpty()) {
        QPixmap pixmap(doble);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(ruta);
}

QIcon IconoPrograma() {
    QIcon icono;
    const QDir imagenes(QStringLiteral(":/imagenes"));
    for (const QString& nombre : imagenes.entryList({QStringLiteral("icono-*.png")}))
        icono.addFile(imagenes.filePath(nombre));
    return icono;
}
