// Start-up: the four windows in their order, then the event loop.
#include "uAcercaDe.h"
#include "uConfig.h"
#include "uHanoi.h"
#include "uSplash.h"

#include "plataforma/mensajes.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // The program takes no arguments: Qt sees only the program's name.
    static char nombre[] = "hanoi";
    int qargc = 1;
    char* qargv[] = {argc > 0 && argv[0] ? argv[0] : nombre, nullptr};
    QApplication app(qargc, qargv);
    Aplicacion::setTitulo(QStringLiteral("Las Daziva za Zurov"));
    // Hiding or closing windows never ends the program; only an explicit
    // exit does.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono32.png")));

    fSplash = new TfSplash;
    fPrincipal = new TfPrincipal;
    fConfig = new TfConfig;
    AboutBox = new TAboutBox;

    fSplash->show();
    const int resultado = app.exec();

    delete AboutBox;
    delete fConfig;
    delete fPrincipal;
    delete fSplash;
    return resultado;
}
