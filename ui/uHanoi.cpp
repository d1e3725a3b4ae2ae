// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window.
#include "uHanoi.h"

#include "arranque.h"
#include "geometria.h"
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

constexpr int AltoControles = 115;
constexpr int MsRefrescoPantalla = 16; // one refresh of a 60 Hz screen, rounded down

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

Forma* comoForma(Figura* f) { return static_cast<Forma*>(f); }

QColor colorDe(Color c) {
    const Rgb rgb = RgbDe(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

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

TfPrincipal::TfPrincipal(QWidget* padre) : QMainWindow(padre) {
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
    tCrono->setInterval(10);
    tCrono->setTimerType(Qt::PreciseTimer);
    connect(tCrono, &QTimer::timeout, this, [this] { juego.tCronoTimer(); });

    // Un-maximising changes the frame before any resize says so; the floor
    // must follow before the first drag.
    AvisarCambiosDeMarco(this, [this] { sueloDeAltura(); });

    wayland_ = QGuiApplication::platformName() == QLatin1String("wayland");
    juego.SeparadorDecimal = separadorDelUsuario();
    conectarBotones(true);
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

void TfPrincipal::createActions() {
    const auto accion = [this](const char* texto, QKeySequence atajo, void (TfPrincipal::*slot)()) {
        auto* a = new QAction(QString::fromUtf8(texto), this);
        if (!atajo.isEmpty()) {
            a->setShortcut(atajo);
        }
        connect(a, &QAction::triggered, this, [this, slot] {
            // A screen reader may choose a command while a move of the
            // solution pauses; it runs at the next pass of events, as a
            // shortcut would.
            if (enPausa_) {
                QTimer::singleShot(0, this, slot);
            } else {
                (this->*slot)();
            }
        });
        addAction(a); // shortcuts work while the menu bar is closed
        return a;
    };
    Nuevojuego1 = accion("&Nuevo juego", Qt::Key_F2, &TfPrincipal::Nuevojuego1Click);
    ModoCompeticion1 = accion("Modo &Competición", Qt::Key_F3, &TfPrincipal::ModoCompeticion1Click);
    Configuracin1 = accion("Configuración", Qt::Key_F9, &TfPrincipal::Configuracin1Click);
    Salir1 = accion("Sa&lir", Qt::Key_F10, &TfPrincipal::Salir1Click);
    Ayuda2 = accion("Ayuda", Qt::Key_F1, &TfPrincipal::Ayuda2Click);
    Auto1 = accion("Auto", Qt::Key_F4, &TfPrincipal::Auto1Click);
    Acercade1 = accion("Acerca de...", QKeySequence(), &TfPrincipal::Acercade1Click);
}

void TfPrincipal::createMenus() {
    Archivo1 = menuBar()->addMenu(QStringLiteral("&Archivo"));
    Archivo1->addAction(Nuevojuego1);
    Archivo1->addAction(ModoCompeticion1);
    Archivo1->addAction(Configuracin1);
    Archivo1->addSeparator();
    Archivo1->addAction(Salir1);

    Ayuda1 = menuBar()->addMenu(QStringLiteral("A&yuda"));
    Ayuda1->addAction(Ayuda2);
    Ayuda1->addAction(Auto1);
    Ayuda1->addSeparator();
    Ayuda1->addAction(Acercade1);

    AsignarTeclasAcceso(menuBar());
}

BotonImagen* TfPrincipal::crearBotonTorre(int tag, const char* imagen) {
    auto* b = new BotonImagen(pControles);
    b->setTag(tag);
    b->setGlyph(CargarImagen(QString::fromLatin1(imagen)));
    b->setGeometry(8 + (tag - 1) * 225, 9, 217, 97);
    b->setAccessibleName(QStringLiteral("Torre %1").arg(tag));
    return b;
}

void TfPrincipal::createControls() {
    cliente = new Cliente(this);
    cliente->setAyuda(QString::fromUtf8(TextoAyudaLector));
    setCentralWidget(cliente);

    pControles = new QFrame(cliente);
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
    sbStatus = new BarraEstado(4, this);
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
    if (juego.TableroCreado) {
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

// ---- Pantalla ----

void TfPrincipal::destruirTablero() {
    delete pTablero;
    pTablero = nullptr;
}

void TfPrincipal::crearTablero() {
    pTablero = new Tablero(cliente);
    pTablero->setGeometry(0, 0, cliente->width(), cliente->height() - AltoControles);
    pTablero->lower();
    pTablero->show();
}

void TfPrincipal::tamanoTablero(int& ancho, int& alto) {
    ancho = pTablero->width();
    alto = pTablero->height();
}

Forma* TfPrincipal::crearForma(bool redondeada) {
    auto* f =
        new Forma(redondeada ? TipoForma::RectanguloRedondeado : TipoForma::Rectangulo, pTablero);
    f->setColor(colorDe(redondeada ? Color::Disco : Color::Palo));
    f->show();
    return f;
}

Figura* TfPrincipal::crearPalo() { return crearForma(false); }

Figura* TfPrincipal::crearDisco() { return crearForma(true); }

void TfPrincipal::colorear(Figura* f, Color c) { comoForma(f)->setColor(colorDe(c)); }

void TfPrincipal::situar(Figura* f, int left, int top) { comoForma(f)->move(left, top); }

void TfPrincipal::dimensionar(Figura* f, int left, int top, int ancho, int alto) {
    comoForma(f)->setGeometry(left, top, ancho, alto);
}

void TfPrincipal::ocultar(Figura* f) { comoForma(f)->hide(); }

void TfPrincipal::mostrar(Figura* f) { comoForma(f)->show(); }

void TfPrincipal::redimensionar() { FormResize(); }

// The status bar is part of the window brought to the screen: with a pause
// every repaint shows the texts of its moment; without one the texts may skip
// what no eye could see, but never trail the board by more than a screen
// refresh. The panels are only marked here; the next pass paints them with
// the board.
bool TfPrincipal::textosAlDia() {
    return sbStatus->aplicarAtrasados(juego.Retardo > 0 ? 0 : MsRefrescoPantalla);
}

// A Wayland compositor gives a window's buffer back only once it has shown
// it, at its next frame, and Qt then paints into another buffer, which it
// first fills with a copy of the whole window. So one synchronous repaint per
// move at pause 0 would wait for the screen each time, and every pass of
// events that drew the board would copy the window once more. There the
// solution brings the board to the screen at once at most once per refresh,
// its event passes leave the board to that repaint, and the changes in
// between wait for it, while the solution goes on. With a pause every move
// still shows at once.
bool TfPrincipal::unaVezPorRefresco() const { return wayland_ && juego.Retardo == 0; }

void TfPrincipal::repintar() {
    if (!pTablero) {
        return;
    }
    // The solution brings the board's changes to the screen itself, here
    // and in its event passes; until it ends they are only gathered.
    pTablero->setDiferido(true);
    if (unaVezPorRefresco()) {
        const QScreen* pantalla = screen();
        const qreal hz = pantalla && pantalla->refreshRate() > 0 ? pantalla->refreshRate() : 60;
        if (ultimoRepintado_.isValid() && ultimoRepintado_.nsecsElapsed() < qint64(1e9 / hz)) {
            return;
        }
        ultimoRepintado_.start();
    }
    const bool textos = textosAlDia();
    if (pTablero->hayCambios()) {
        // One pass paints the board's changes and the panels together.
        pTablero->repintarCambios();
    } else if (textos) {
        sbStatus->repaint();
    }
}

void TfPrincipal::pausa(int ms) {
    enPausa_ = true;
    Sleep(ms);
    enPausa_ = false;
}

void TfPrincipal::pitido() { Beep(); }

void TfPrincipal::cronometro(bool activo) {
    if (activo) {
        tCrono->start();
    } else {
        tCrono->stop();
    }
}

void TfPrincipal::escribirPanel(int panel, std::string_view texto) {
    sbStatus->setTextoUtf8(panel, texto);
}

void TfPrincipal::mostrarMensaje(std::string_view texto) {
    // The board as it is behind the box, whatever the box leaves waiting.
    if (pTablero) {
        pTablero->publicar();
    }
    ShowMessage(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

void TfPrincipal::avisoAuto() {
    MensajeInformacion(QString::fromUtf8(TextoAvisoAuto), QString::fromUtf8(TituloAvisoAuto));
}

void TfPrincipal::conectarBotones(bool conectados) {
    // Attached again when the solution is over: what its last move
    // changed goes to the screen as any other change does.
    if (conectados && pTablero) {
        pTablero->setDiferido(false);
    }
    if (conectados == botonesConectados_) {
        return;
    }
    botonesConectados_ = conectados;
    BotonImagen* botones[] = {sb1, sb2, sb3};
    for (int i = 0; i < 3; ++i) {
        if (conectados) {
            BotonImagen* b = botones[i];
            clics_[i] = connect(b, &QAbstractButton::clicked, this,
                                [this, b] { juego.ClickBoton(b->tag()); });
        } else {
            disconnect(clics_[i]);
        }
    }
}

void TfPrincipal::procesarEventos() {
    // The pass repaints what the last move left, the disc back to maroon,
    // except where the board reaches the screen once per refresh.
    if (!unaVezPorRefresco()) {
        textosAlDia();
        if (pTablero) {
            pTablero->publicar();
        }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::uint32_t TfPrincipal::tick() { return GetTickCount(); }

void TfPrincipal::anunciar(std::string_view texto) {
    cliente->setEstado(QString::fromStdString(juego.EstadoTablero()));
    cliente->anunciar(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}
