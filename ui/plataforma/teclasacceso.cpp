// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// TeclasAcceso: gives every menu item without an access key the first free one.
#include "teclasacceso.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QString>

namespace {

constexpr char PropiedadOriginal[] = "captionOriginal";

// Position of the character an "&" marks, or -1; "&&" is a plain ampersand.
qsizetype posicionTecla(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&'))
            continue;
        if (texto[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

QChar normalizada(QChar c) { return c.toCaseFolded(); }

QString captionOriginal(QAction* accion) {
    const QVariant guardado = accion->property(PropiedadOriginal);
    if (guardado.isValid())
        return guardado.toString();
    return accion->text();
}

// The action's text may have been changed by the program since the last
// call; a text that is not the one this code wrote is a new original.
QString recordarOriginal(QAction* accion) {
    const QVariant escrito = accion->property("captionAsignado");
    if (escrito.isValid() && escrito.toString() != accion->text())
        accion->setProperty(PropiedadOriginal, accion->text());
    else if (!accion->property(PropiedadOriginal).isValid())
        accion->setProperty(PropiedadOriginal, accion->text());
    return captionOriginal(accion);
}

void asignar(const QList<QAction*>& acciones) {
    QList<QAction*> items;
    QList<QString> originales;
    for (QAction* accion : acciones) {
        if (accion->isSeparator())
            continue;
        items.push_back(accion);
        originales.push_back(recordarOriginal(accion));
    }

    QSet<QChar> usadas;
    for (const QString& texto : originales) {
        const qsizetype pos = posicionTecla(texto);
        if (pos >= 0)
            usadas.insert(normalizada(texto[pos]));
    }

    for (qsizetype i = 0; i < items.size(); ++i) {
        QString texto = originales[i];
        if (posicionTecla(texto) < 0) {
            for (qsizetype j = 0; j < texto.size(); ++j) {
                const QChar c = texto[j];
                if (c == QLatin1Char('&')) { // the second half of "&&"
                    ++j;
                    continue;
                }
                if (!c.isLetterOrNumber() || usadas.contains(normalizada(c)))
                    continue;
                usadas.insert(normalizada(c));
                texto.insert(j, QLatin1Char('&'));
                break;
            }
        }
        items[i]->setProperty("captionAsignado", texto);
        if (items[i]->text() != texto)
            items[i]->setText(texto);
        if (QMenu* submenu = items[i]->menu())
            AsignarTeclasAcceso(submenu);
    }
}

} // namespace

void AsignarTeclasAcceso(QMenu* menu) {
    if (menu)
        asignar(menu->actions());
}

void AsignarTeclasAcceso(QMenuBar* barra) {
    if (barra)
        asignar(barra->actions());
}
