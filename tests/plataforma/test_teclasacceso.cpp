// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic access keys of the menus.
#include "teclasacceso.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// "-" stands for a separator.
void llenar(QMenu& menu, const QStringList& textos) {
    for (const QString& c : textos) {
        if (c == "-")
            menu.addSeparator();
        else
            menu.addAction(c);
    }
}

// Captions come back in menu order with their & marks still in them, and a separator as "-", so
// the list compares entry by entry with one written for llenar.
QStringList textosDe(const QMenu& menu) {
    QStringList lista;
    for (QAction* a : menu.actions())
        lista << (a->isSeparator() ? QString("-") : a->text());
    return lista;
}
} // namespace

class PruebaTeclasAcceso : public QObject {
    Q_OBJECT
  private slots:
    void primeraLetraLibre_data() {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("despues");
        // N, C and L are claimed by explicit marks, so Configuración skips its C and takes the o.
        QTest::newRow("menú archivo")
            << QStringList{"&Nuevo juego", "Modo &Competición", "Configuración", "-", "Sa&lir"}
            << QStringList{"&Nuevo juego", "Modo &Competición", "C&onfiguración", "-", "Sa&lir"};
        QTest::newRow("menú ayuda") << QStringList{"Ayuda", "Auto", "-", "Acerca de..."}
                                    << QStringList{"&Ayuda", "A&uto", "-", "A&cerca de..."};
        // Marks anywhere in the menu count before free letters are dealt out. Going strictly from
        // top to bottom, Abrir would take the A that &Archivo claims below it.
        QTest::newRow("las teclas explícitas de más abajo se reservan antes")
            << QStringList{"Abrir", "&Archivo"} << QStringList{"A&brir", "&Archivo"};
        QTest::newRow("mayúsculas y minúsculas dan igual")
            << QStringList{"alfa", "Alfa", "LAL"} << QStringList{"&alfa", "A&lfa", "LAL"};
        QTest::newRow("las cifras cuentan, los blancos y los signos no")
            << QStringList{"... 3 en raya", "3D"} << QStringList{"... &3 en raya", "3&D"};
        // Ó and O are different keys, so Ópera and Opción both get their first letter, while ó
        // matches the Ó already taken and stays unmarked.
        QTest::newRow("las letras acentuadas son letras")
            << QStringList{"Ópera", "Opción", "ó"} << QStringList{"&Ópera", "&Opción", "ó"};
        QTest::newRow("sin letra libre el texto queda igual")
            << QStringList{"&ab", "ba", "a-b"} << QStringList{"&ab", "&ba", "a-b"};
        // T is taken by the row's first caption and the && pair is skipped whole, so the mark
        // lands before J and three ampersands stand in a row.
        QTest::newRow("un ampersand doble no es una tecla")
            << QStringList{"Tom && Jerry", "T&&J"} << QStringList{"&Tom && Jerry", "T&&&J"};
    }
    void primeraLetraLibre() {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, despues);
        QMenu menu;
        llenar(menu, antes);
        AsignarTeclasAcceso(&menu);
        QCOMPARE(textosDe(menu), despues);
    }

    void laSegundaPasadaParteDeLosOriginales() {
        QMenu menu;
        llenar(menu, {"&Nuevo juego", "Modo &Competición", "Configuración", "-", "Sa&lir"});
        AsignarTeclasAcceso(&menu);
        // If this pass read the first one's result as its input, the o of C&onfiguración would
        // look like an explicit mark and could not give way to &Opciones further down.
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[2]->text(), QString("C&onfiguración"));
        QCOMPARE(menu.actions()[2]->property("captionOriginal").toString(),
                 QString("Configuración"));

        // A new item that claims O moves Configuración on to the next letter.
        QAction* otra = new QAction("&Opciones", &menu);
        // Inserting at the front shifts Configuración from index 2 to 3. With C, O and N all
        // claimed by explicit marks, f is its first free letter.
        menu.insertAction(menu.actions()[0], otra);
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[3]->text(), QString("Con&figuración"));

        // A caption the program rewrites is the new original.
        menu.actions()[3]->setText("Preferencias");
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[3]->text(), QString("&Preferencias"));
    }

    // Keys are unique within one menu, not across them: A serves Archivo on the bar and Ayuda
    // inside its own menu. A submenu's title competes with its parent's items, so Niveles finds N
    // taken and gets i.
    void barraDeMenusYSubmenus() {
        QMenuBar barra;
        QMenu* archivo = barra.addMenu("Archivo");
        QMenu* ayuda = barra.addMenu("Ayuda");
        llenar(*archivo, {"Nuevo", "Nada"});
        QMenu* sub = archivo->addMenu("Niveles");
        llenar(*sub, {"Uno", "Dos"});
        llenar(*ayuda, {"Ayuda"});
        AsignarTeclasAcceso(&barra);
        QCOMPARE(archivo->title(), QString("&Archivo"));
        QCOMPARE(ayuda->title(), QString("A&yuda"));
        QCOMPARE(textosDe(*archivo), (QStringList{"&Nuevo", "N&ada", "N&iveles"}));
        QCOMPARE(textosDe(*sub), (QStringList{"&Uno", "&Dos"}));
        QCOMPARE(textosDe(*ayuda), QStringList{"&Ayuda"});
    }

    void losLectoresNoVenElAmpersand() {
        QMenu menu;
        llenar(menu, {"&Nuevo juego", "Configuración"});
        AsignarTeclasAcceso(&menu);
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->child(1)->text(QAccessible::Name), QString("Configuración"));
        QCOMPARE(menu.actions()[1]->iconText(), QString("Configuración"));
    }
};

QTEST_MAIN(PruebaTeclasAcceso)
#include "test_teclasacceso.moc"
