// Automatic access keys of the menus.
#include "teclasacceso.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// "-" stands for a separator.
void llenar(QMenu& menu, const QStringList& captions) {
    for (const QString& c : captions) {
        if (c == "-")
            menu.addSeparator();
        else
            menu.addAction(c);
    }
}

QStringList captions(const QMenu& menu) {
    QStringList lista;
    for (QAction* a : menu.actions())
        lista << (a->isSeparator() ? QString("-") : a->text());
    return lista;
}
} // namespace

class PruebaTeclasAcceso : public QObject {
    Q_OBJECT
  private slots:
    void firstFreeLetter_data() {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("despues");
        QTest::newRow("file menu")
            << QStringList{"&Nuevo juego", "Modo &Competición", "Configuración", "-", "Sa&lir"}
            << QStringList{"&Nuevo juego", "Modo &Competición", "C&onfiguración", "-", "Sa&lir"};
        QTest::newRow("help menu") << QStringList{"Ayuda", "Auto", "-", "Acerca de..."}
                                   << QStringList{"&Ayuda", "A&uto", "-", "A&cerca de..."};
        QTest::newRow("explicit keys below are taken first")
            << QStringList{"Abrir", "&Archivo"} << QStringList{"A&brir", "&Archivo"};
        QTest::newRow("case does not matter")
            << QStringList{"alfa", "Alfa", "LAL"} << QStringList{"&alfa", "A&lfa", "LAL"};
        QTest::newRow("digits count, blanks and signs do not")
            << QStringList{"... 3 en raya", "3D"} << QStringList{"... &3 en raya", "3&D"};
        QTest::newRow("accented letters are letters")
            << QStringList{"Ópera", "Opción", "ó"} << QStringList{"&Ópera", "&Opción", "ó"};
        QTest::newRow("no free letter leaves the caption alone")
            << QStringList{"&ab", "ba", "a-b"} << QStringList{"&ab", "&ba", "a-b"};
        QTest::newRow("a doubled ampersand is not a key")
            << QStringList{"Tom && Jerry", "T&&J"} << QStringList{"&Tom && Jerry", "T&&&J"};
    }
    void firstFreeLetter() {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, despues);
        QMenu menu;
        llenar(menu, antes);
        AsignarTeclasAcceso(&menu);
        QCOMPARE(captions(menu), despues);
    }

    void secondRunStartsFromTheOriginals() {
        QMenu menu;
        llenar(menu, {"&Nuevo juego", "Modo &Competición", "Configuración", "-", "Sa&lir"});
        AsignarTeclasAcceso(&menu);
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[2]->text(), QString("C&onfiguración"));
        QCOMPARE(menu.actions()[2]->property("captionOriginal").toString(),
                 QString("Configuración"));

        // A new item that claims O moves Configuración on to the next letter.
        QAction* otra = new QAction("&Opciones", &menu);
        menu.insertAction(menu.actions()[0], otra);
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[3]->text(), QString("Con&figuración"));

        // A caption the program rewrites is the new original.
        menu.actions()[3]->setText("Preferencias");
        AsignarTeclasAcceso(&menu);
        QCOMPARE(menu.actions()[3]->text(), QString("&Preferencias"));
    }

    void menuBarAndSubmenus() {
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
        QCOMPARE(captions(*archivo), (QStringList{"&Nuevo", "N&ada", "N&iveles"}));
        QCOMPARE(captions(*sub), (QStringList{"&Uno", "&Dos"}));
        QCOMPARE(captions(*ayuda), QStringList{"&Ayuda"});
    }

    void readersSeeNoAmpersand() {
        QMenu menu;
        llenar(menu, {"&Nuevo juego", "Configuración"});
        AsignarTeclasAcceso(&menu);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(iface);
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QString("Configuración"));
        QCOMPARE(menu.actions()[1]->iconText(), QString("Configuración"));
    }
};

QTEST_MAIN(PruebaTeclasAcceso)
#include "test_teclasacceso.moc"
