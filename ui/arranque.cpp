// Start-up: the four windows in their order.
#include "arranque.h"

#include "uAcercaDe.h"
#include "uConfig.h"
#include "uHanoi.h"
#include "uSplash.h"

#include "plataforma/mensajes.h"

#include <QApplication>
#include <QIcon>
#include <QString>

void crearVentanas(Splash splash, TfPrincipal* principal) {
    Aplicacion::setTitulo(QString::fromUtf8(TituloAplicacion));
    // The splash stays the application's main window while hidden; ending
    // is always asked for explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono32.png")));
    if (splash == Splash::Con) {
        fSplash = new TfSplash;
    }
    fPrincipal = principal ? principal : new TfPrincipal;
    fConfig = new TfConfig(fPrincipal->juego);
    AboutBox = new TAboutBox;
}

void destruirVentanas() {
    delete AboutBox;
    AboutBox = nullptr;
    delete fConfig;
    fConfig = nullptr;
    delete fPrincipal;
    fPrincipal = nullptr;
    delete fSplash;
    fSplash = nullptr;
}
