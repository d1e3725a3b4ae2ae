// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window.
#include "uHanoi.h"

#include "arranque.h"
#include "geometria.h"
#include "pantallaqt.h"
#include "textos.h"
#include "uAcercaDe.h"
#include "uConfig.h"

#include "plataforma/anunciador.h"
#include "plataforma/barraestado.h"
#include "plataforma/botonimagen.h"
#include "plataforma/forma.h"
#include "plataforma/lector.h"
#include "plataforma/letra.h"
#include "plataforma/marco.h"
#include "plataforma/mensajes.h"
#include "plataforma/reloj.h"
#include "plataforma/tablero.h"
#include "plataforma/teclasacceso.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

TfPrincipal* fPrincipal = nullptr;

const char* const TfPrincipal::TextoAyudaLector =
    "Las cifras 1, 2 y 3 de la fila de arriba eligen la torre de origen y luego la de destino. "
    "El 0 dice el tablero entero. Tras cada movimiento se dice el disco de arriba de cada torre, "
    "de la 1 a la 3, y el disco 1 es el más pequeño. Mientras funciona un lector de pantalla, el "
    "teclado numérico es del lector.";

const char* const TfPrincipal::TextoAyuda =
    "Lleva todos los discos desde la primera torre hasta la última, moviéndolos\n"
    "de uno en uno y sin poner nunca uno más grande encima de uno más pequeño.\n"
    "\n"
    "Para hacerlo haz click en el botón de la columna origen y click en el botón de la\n"
    "columna destino. Puedes usar también el teclado numérico para mover los discos";

namespace {

// Everything under the menu and above the status bar: the board on top and
// the button panel at the bottom. Its size changes are the window's too. It
// outlives every board, so the focus and what a screen reader was told stay
// on it from game to game; the keys it gets go on to the window.
class Cliente : public Anunciador {
  public:
    Cliente(TfPrincipal* ventana) : Anunciador(ventana), ventana_(ventana) {}

  protected:
    void resizeEvent(QResizeEvent*) override { ventana_->FormResize(); }
    // Back on the board, a screen reader reads the board as it is now.
    void focusInEvent(QFocusEvent* evento) override {
        setEstado(QString::fromStdString(ventana_->juego.EstadoTablero()));
        Anunciador::focusInEvent(evento);
    }

  private:
    TfPrincipal* ventana_;
};

// The locale's own separator, also where it is not ASCII (Arabic, Persian).
std::string separadorDelUsuario() { return QLocale().decimalPoint().toStdString(); }

// The control character Ctrl with a key types, as the desktops the game was made for type it:
// 1 to 26 for a letter, 27 to 31 for [ \ ] ^ _; null for a digit and every other key. X11 and
// Wayland type it themselves; where the platform gives the plain character or no text at all,
// it is made from that or from the key.
QChar caracterConControl(const QKeyEvent* evento) {
    const QString texto = evento->text();
    char16_t c = texto.size() == 1 ? texto.front().unicode() : 0;
    if (c >= 1 && c < 32) {
        return QChar(c);
    }
    if (c == 0) {
        const int tecla = evento->key();
        if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
            c = static_cast<char16_t>('A' + (tecla - Qt::Key_A));
        } else if (tecla >= Qt::Key_BracketLeft && tecla <= Qt::Key_Underscore) {
            c = static_cast<char16_t>(tecla); // [ \ ] ^ _ : Qt names them by their code
        }
    }
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letra || (c >= '[' && c <= '_')) {
        return QChar(static_cast<char16_t>(c & 0x1F));
    }
    return QChar();
}

} // namespace

TfPrincipal::TfPrincipal(QWidget* padre, EnvolverPantalla envolver)
    : QMainWindow(padre), pantallaQt_(std::make_unique<PantallaQt>(*this)),
      envoltorio_(envolver ? envolver(*pantallaQt_) : nullptr),
      juego(envoltorio_ ? *envoltorio_ : static_cast<Pantalla&>(*pantallaQt_)) {
    setWindowTitle(QString::fromUtf8(TituloPrincipal));
    // Where it comes back to when un-maximised: as designed, at the factor
    // of the desktop's text, and wholly on the screen with its frame. The
    // frame is not known yet (the window opens maximised, with a frame of
    // its own): a frame as large as common ones is allowed for.
    QRect normal = Escalar(QRect(249, 193, 687, 476));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        normal = ClienteDentroDe(normal, MarcoDe(this), pantalla->availableGeometry());
    setGeometry(normal);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    Aplicacion::setVentanaPrincipal(this);
    AvisarAtajosAlLector();

    createActions();
    createMenus();
    createControls();
    createStatusBar();
    // Whoever gives the window the focus gives it to the board surface.
    setFocusProxy(cliente);

    tCrono = new QTimer(this);
    tCrono->setObjectName(QStringLiteral("tCrono"));
    tCrono->setInterval(10);
    tCrono->setTimerType(Qt::PreciseTimer);
    connect(tCrono, &QTimer::timeout, this, [this] { juego.tCronoTimer(); });

    // Un-maximising changes the frame before any resize says so; the floor
    // must follow before the first drag.
    AvisarCambiosDeMarco(this, [this] { sueloDeAltura(); });

    juego.PonerSeparadorDecimal(separadorDelUsuario());
    pantallaQt_->conectarBotones(true);
    juego.FormCreate();
}

TfPrincipal::~TfPrincipal() {
    // The board goes first, while the window that parents it still exists.
    delete pTablero;
    pTablero = nullptr;
    if (fPrincipal == this) {
        fPrincipal = nullptr;
    }
}

QPixmap TfPrincipal::imagenAlterna(int t) const {
    return (t == 1 ? sb1alt : t == 2 ? sb2alt : sb3alt).glyph();
}

Pantalla& TfPrincipal::pantalla() {
    return envoltorio_ ? *envoltorio_ : static_cast<Pantalla&>(*pantallaQt_);
}

void TfPrincipal::createActions() {
    const auto accion = [this](const char* nombre, const char* texto, QKeySequence atajo,
                               void (TfPrincipal::*slot)()) {
        auto* a = new QAction(QString::fromUtf8(texto), this);
        a->setObjectName(QLatin1String(nombre));
        if (!atajo.isEmpty()) {
            a->setShortcut(atajo);
        }
        connect(a, &QAction::triggered, this, [this, slot] {
            // A screen reader may choose a command while a move of the
            // solution pauses; it runs at the next pass of events, as a
            // shortcut would.
            if (pantallaQt_->enPausa()) {
                QTimer::singleShot(0, this, slot);
            } else {
                (this->*slot)();
            }
        });
        addAction(a); // shortcuts work while the menu bar is closed
        return a;
    };
    Nuevojuego1 = accion("Nuevojuego1", "&Nuevo juego", Qt::Key_F2, &TfPrincipal::Nuevojuego1Click);
    ModoCompeticion1 = accion("ModoCompeticion1", "Modo &Competición", Qt::Key_F3,
                              &TfPrincipal::ModoCompeticion1Click);
    Configuracin1 =
        accion("Configuracin1", "Configuración", Qt::Key_F9, &TfPrincipal::Configuracin1Click);
    Salir1 = accion("Salir1", "Sa&lir", Qt::Key_F10, &TfPrincipal::Salir1Click);
    Ayuda2 = accion("Ayuda2", "Ayuda", Qt::Key_F1, &TfPrincipal::Ayuda2Click);
    Auto1 = accion("Auto1", "Auto", Qt::Key_F4, &TfPrincipal::Auto1Click);
    Acercade1 = accion("Acercade1", "Acerca de...", QKeySequence(), &TfPrincipal::Acercade1Click);
}

void TfPrincipal::createMenus() {
    Archivo1 = menuBar()->addMenu(QStringLiteral("&Archivo"));
    Archivo1->setObjectName(QStringLiteral("Archivo1"));
    Archivo1->addAction(Nuevojuego1);
    Archivo1->addAction(ModoCompeticion1);
    Archivo1->addAction(Configuracin1);
    Archivo1->addSeparator();
    Archivo1->addAction(Salir1);

    Ayuda1 = menuBar()->addMenu(QStringLiteral("A&yuda"));
    Ayuda1->setObjectName(QStringLiteral("Ayuda1"));
    Ayuda1->addAction(Ayuda2);
    Ayuda1->addAction(Auto1);
    Ayuda1->addSeparator();
    Ayuda1->addAction(Acercade1);

    AsignarTeclasAcceso(menuBar());
}

BotonImagen* TfPrincipal::crearBotonTorre(int tag, const char* imagen) {
    auto* b = new BotonImagen(pControles);
    b->setObjectName(QStringLiteral("sb%1").arg(tag));
    b->setTag(tag);
    b->setGlyph(CargarImagen(QString::fromLatin1(imagen)));
    b->setGeometry(8 + (tag - 1) * 225, 9, 217, 97);
    b->setAccessibleName(QStringLiteral("Torre %1").arg(tag));
    return b;
}

void TfPrincipal::createControls() {
    cliente = new Cliente(this);
    cliente->setObjectName(QStringLiteral("cliente"));
    cliente->setAyuda(QString::fromUtf8(TextoAyudaLector));
    setCentralWidget(cliente);

    pControles = new QFrame(cliente);
    pControles->setObjectName(QStringLiteral("pControles"));
    pControles->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pControles->setLineWidth(1);
    pControles->setGeometry(0, 0, 687, AltoControles);

    sb1 = crearBotonTorre(1, ":/imagenes/sb1.png");
    sb2 = crearBotonTorre(2, ":/imagenes/sb2.png");
    sb3 = crearBotonTorre(3, ":/imagenes/sb3.png");

    sb1alt.setGlyph(CargarImagen(QStringLiteral(":/imagenes/sb1alt.png")));
    sb2alt.setGlyph(CargarImagen(QStringLiteral(":/imagenes/sb2alt.png")));
    sb3alt.setGlyph(CargarImagen(QStringLiteral(":/imagenes/sb3alt.png")));

    connect(sb1, &BotonImagen::ratonPulsado, this, &TfPrincipal::sb1MouseDown);
    connect(sb1, &BotonImagen::ratonSoltado, this, &TfPrincipal::sb1MouseDown);
    connect(sb2, &BotonImagen::ratonPulsado, this, &TfPrincipal::sb2MouseDown);
    connect(sb2, &BotonImagen::ratonSoltado, this, &TfPrincipal::sb2MouseDown);
    connect(sb3, &BotonImagen::ratonPulsado, this, &TfPrincipal::sb3MouseDown);
    connect(sb3, &BotonImagen::ratonSoltado, this, &TfPrincipal::sb3MouseDown);
}

void TfPrincipal::createStatusBar() {
    sbStatus = new BarraEstado(NumPanelesEstado, this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    for (int i = 0; i < 4; ++i) {
        sbStatus->setAncho(i, 50);
    }
    // The panels follow the window's width and are cut at its right edge;
    // they must never push the window wider.
    sbStatus->setMinimumWidth(1);
    setStatusBar(sbStatus);
    // What happens on the board is said as the status bar's news.
    cliente->colocarAviso(sbStatus);
}

// ---- handlers ----

void TfPrincipal::FormResize() {
    // Snapping the height back resizes the window from inside its own
    // resize handling; that inner call has nothing left to do.
    if (redimensionando_ || !cliente) {
        return;
    }
    redimensionando_ = true;
    sueloDeAltura();
    const int w = cliente->width();
    const int h = cliente->height();
    pControles->setGeometry(0, h - AltoControles, w, AltoControles);
    if (pTablero) {
        pTablero->setGeometry(0, 0, w, h - AltoControles);
    }

    const int ancho = pControles->width();
    const int bw = AnchoBoton(ancho);
    sb1->setGeometry(LeftBoton(ancho, 1), 9, bw, 97);
    sb2->setGeometry(LeftBoton(ancho, 2), 9, bw, 97);
    sb3->setGeometry(LeftBoton(ancho, 3), 9, bw, 97);

    const int panel = AnchoPanelEstado(pTablero ? pTablero->width() : w);
    for (int i = 0; i < 4; ++i) {
        sbStatus->setAncho(i, panel);
    }
    if (juego.TableroCreado()) {
        juego.ColocarPiezas();
    }
    redimensionando_ = false;
}

void TfPrincipal::sueloDeAltura() {
    // The window is never lower than 300 pixels, frame included. The window
    // manager keeps to the minimum client height given here, which therefore
    // has to follow the frame of the moment: frameMargins() asks the platform
    // window, where frameGeometry() may still hold the frame of the last move.
    const QWindow* nativa = windowHandle();
    const QMargins bordes = nativa ? nativa->frameMargins() : QMargins();
    const int marco = bordes.top() + bordes.bottom();
    const int minimo = std::max(0, AltoMinimoVentana - marco);
    if (minimumHeight() != minimo) {
        setMinimumHeight(minimo);
    }
    if (height() + marco < AltoMinimoVentana) {
        resize(width(), minimo);
    }
}

void TfPrincipal::FormKeyPress(QChar tecla) {
    const char c = tecla.unicode() < 128 ? static_cast<char>(tecla.unicode()) : '?';
    juego.FormKeyPress(c);
}

void TfPrincipal::Nuevojuego1Click() { juego.Nuevojuego1Click(); }

void TfPrincipal::ModoCompeticion1Click() { juego.ModoCompeticion1Click(); }

void TfPrincipal::Configuracin1Click() {
    if (fConfig) {
        fConfig->ShowModal();
    }
}

void TfPrincipal::Salir1Click() {
    juego.Terminar();
    QCoreApplication::exit(0);
}

void TfPrincipal::Ayuda2Click() {
    ShowMessage(QString::fromUtf8(TextoAyuda), QString::fromUtf8(TextoAyudaLector));
}

void TfPrincipal::Auto1Click() { juego.Auto1Click(); }

void TfPrincipal::Acercade1Click() {
    if (AboutBox) {
        AboutBox->ShowModal();
    }
}

void TfPrincipal::cambiarImagenes(BotonImagen* boton, SoporteImagen& alterno) {
    sbTemp.setGlyph(boton->glyph());
    boton->setGlyph(alterno.glyph());
    alterno.setGlyph(sbTemp.glyph());
}

void TfPrincipal::sb1MouseDown(Qt::MouseButton boton) {
    if (boton == Qt::LeftButton) {
        cambiarImagenes(sb1, sb1alt);
    }
}

void TfPrincipal::sb2MouseDown(Qt::MouseButton boton) {
    if (boton == Qt::LeftButton) {
        cambiarImagenes(sb2, sb2alt);
    }
}

void TfPrincipal::sb3MouseDown(Qt::MouseButton boton) {
    if (boton == Qt::LeftButton) {
        cambiarImagenes(sb3, sb3alt);
    }
}

void TfPrincipal::keyPressEvent(QKeyEvent* evento) {
    // Only typed characters count; F-keys, arrows and the like carry none,
    // and neither do Alt or Meta with a key, although Qt gives them the key's
    // text. Ctrl with a letter or one of [ \ ] ^ _ types a control character,
    // which cancels a running solution like any other; Ctrl with a digit types
    // nothing. The keypad's own flag is no modifier of that kind.
    const Qt::KeyboardModifiers modificadores = evento->modifiers();
    QString texto = evento->text();
    if (modificadores & (Qt::AltModifier | Qt::MetaModifier)) {
        texto.clear();
    } else if (modificadores & Qt::ControlModifier) {
        const QChar control = caracterConControl(evento);
        texto = control.isNull() ? QString() : QString(control);
    }
    if (texto.isEmpty()) {
        QMainWindow::keyPressEvent(evento);
        return;
    }
    for (const QChar c : texto) {
        FormKeyPress(c);
    }
}

void TfPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Digits and F-keys work from the first showing without a click, also
    // where no window manager hands the new window the keyboard.
    if (!evento->spontaneous()) {
        DarFoco(this);
    }
}

void TfPrincipal::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    FormResize();
}

void TfPrincipal::closeEvent(QCloseEvent* evento) {
    evento->accept();
    Salir1Click();
}
