// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves per second of the automatic solution at pause 0: the real game window, the engine on a
// display that draws nothing, and a bare Qt window that only repaints (flat fills, or the game's
// own pictures of the discs), all in one run.
#include "comun.h"
#include "geometria.h"
#include "pantalla_nula.h"
#include "plataforma/entornoqt.h"
#include "plataforma/forma.h"
#include "plataforma/reloj.h"
#include "plataforma/tablero.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Opciones {
    int discos = 16;
    int rondas = 3;
    double segundosMotor = 1.0;
    std::string partes = "abc"; // which of the measures to run: a, b, c, d
    bool desglose = false;
};

Opciones leerOpciones(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string clave = argv[i];
        if (clave == "--desglose") {
            o.desglose = true;
            continue;
        }
        if (i + 1 >= argc) {
            break;
        }
        ++i;
        if (clave == "--discos") {
            o.discos = std::clamp(std::atoi(argv[i]), 2, 30);
        } else if (clave == "--rondas") {
            o.rondas = std::max(1, std::atoi(argv[i]));
        } else if (clave == "--segundos-motor") {
            o.segundosMotor = std::atof(argv[i]);
        } else if (clave == "--partes") {
            o.partes = argv[i];
        }
    }
    return o;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The floor: the screen work the automatic solution must do per move and
// nothing else, done the way the game does it. A window like the game's holds
// an opaque board-sized canvas; each move is two synchronous repaints, each
// brought to the X server before it returns: the previous disc back to maroon
// with this disc green at its source, then its old place cleared and its new
// place green. Each rectangle is one plain fill, clipped to itself, the
// cheapest way Qt has to put those pixels there. Events are processed after
// every even move, as the solution does, and show the maroon of the disc
// just moved.
class Lienzo : public QWidget {
  public:
    explicit Lienzo(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_OpaquePaintEvent); }
    struct Zona {
        QRect rect;
        QColor color;
        const QImage* dibujo = nullptr; // drawn instead of the colour when there is one
    };
    Zona zonas[2];

  protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter p(this);
        // As the board does: under a clip of several rectangles Qt fills
        // through spans, so each rectangle is clipped to itself.
        const bool varias = evento->region().rectCount() > 1;
        for (const Zona& z : zonas) {
            if (!z.rect.isEmpty()) {
                if (varias) {
                    p.setClipRect(z.rect);
                }
                if (z.dibujo) {
                    p.drawImage(z.rect.topLeft(), *z.dibujo);
                } else {
                    p.fillRect(z.rect, z.color);
                }
            }
        }
    }
};

// The game's own pictures of each disc, green and maroon, and of the place
// a disc of that size leaves, cut from its board: the floor draws them where
// it would fill, so that it puts the game's very pixels on the screen.
struct DibujosDelJuego {
    std::vector<QImage> granate, verde, hueco; // by disc, 1 to n
};

DibujosDelJuego recortarDibujos(Tablero& tablero, int discos) {
    DibujosDelJuego d;
    std::vector<Forma*> discosEnOrden;
    for (Forma* f : tablero.formas()) {
        if (f->tipo() == TipoForma::RectanguloRedondeado && f->isVisible()) {
            discosEnOrden.push_back(f);
        }
    }
    // Disc 1 is the widest.
    std::sort(discosEnOrden.begin(), discosEnOrden.end(),
              [](const Forma* x, const Forma* y) { return x->width() > y->width(); });
    if (static_cast<int>(discosEnOrden.size()) != discos) {
        return d; // not the board of a new game: no pictures, the floor fills
    }
    const auto recorte = [&tablero](const QRect& r) {
        return tablero.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const Rgb v = RgbDe(Color::DiscoElegido);
    d.granate.resize(discos + 1);
    d.verde.resize(discos + 1);
    d.hueco.resize(discos + 1);
    for (int k = 1; k <= discos; ++k) {
        Forma* f = discosEnOrden[k - 1];
        const QRect r = f->geometry();
        d.granate[k] = recorte(r);
        const QColor antes = f->color();
        f->setColor(QColor(v.r, v.g, v.b));
        d.verde[k] = recorte(r);
        f->setColor(antes);
        f->hide();
        d.hueco[k] = recorte(r);
        f->show();
    }
    return d;
}

class SueloPintura {
  public:
    SueloPintura(Lienzo& lienzo, int ancho, int alto, int discos)
        : lienzo_(lienzo), ancho_(ancho), n_(discos), altoDisco_(AltoDisco(alto, discos)) {}

    // Whether the pictures are those of this floor's discs, one of each
    // kind for every disc and of its size.
    bool admite(const DibujosDelJuego& d) const {
        const size_t n = static_cast<size_t>(n_) + 1;
        if (d.granate.size() != n || d.verde.size() != n || d.hueco.size() != n) {
            return false;
        }
        for (int k = 1; k <= n_; ++k) {
            const QSize s(AnchoDisco(ancho_, n_, k), altoDisco_);
            if (d.granate[k].size() != s || d.verde[k].size() != s || d.hueco[k].size() != s) {
                return false;
            }
        }
        return true;
    }

    // With pictures it admits the floor draws them instead of its fills;
    // with none, or others, it fills.
    void usarDibujos(const DibujosDelJuego* dibujos) {
        dibujos_ = dibujos && admite(*dibujos) ? dibujos : nullptr;
    }

    long long resolver() {
        for (auto& t : torres_) {
            t.clear();
        }
        for (int k = 1; k <= n_; ++k) {
            torres_[1].push_back(k);
        }
        movimientos_ = 0;
        anterior_ = QRect();
        kAnterior_ = 0;
        lienzo_.zonas[0] = {lienzo_.rect(), lienzo_.palette().color(QPalette::Window)};
        lienzo_.zonas[1] = {};
        lienzo_.repaint();
        hanoi(n_, 1, 2, 3);
        return movimientos_;
    }

  private:
    QRect ranura(int t, int k, int j) const {
        const int w = AnchoDisco(ancho_, n_, k);
        return QRect(LeftRanura(ancho_, t, w), TopRanura(altoDisco_, n_, j), w, altoDisco_);
    }

    // Disc k's picture of the given kind, when the floor draws pictures.
    const QImage* dibujo(const std::vector<QImage> DibujosDelJuego::*tipo, int k) const {
        return dibujos_ && k > 0 ? &(dibujos_->*tipo)[k] : nullptr;
    }

    void repintar(const Lienzo::Zona& a, const Lienzo::Zona& b) {
        lienzo_.zonas[0] = a;
        lienzo_.zonas[1] = b;
        lienzo_.repaint(QRegion(a.rect) + b.rect);
    }

    void mover(int a, int c) {
        const int k = torres_[a].back();
        const QRect origen = ranura(a, k, static_cast<int>(torres_[a].size()));
        torres_[a].pop_back();
        torres_[c].push_back(k);
        const QRect destino = ranura(c, k, static_cast<int>(torres_[c].size()));
        const QColor verde(0, 128, 0);
        const QColor granate(128, 0, 0);
        const QColor cara = lienzo_.palette().color(QPalette::Window);
        repintar({anterior_, granate, dibujo(&DibujosDelJuego::granate, kAnterior_)},
                 {origen, verde, dibujo(&DibujosDelJuego::verde, k)});
        repintar({origen, cara, dibujo(&DibujosDelJuego::hueco, k)},
                 {destino, verde, dibujo(&DibujosDelJuego::verde, k)});
        anterior_ = destino;
        kAnterior_ = k;
        ++movimientos_;
    }

    void hanoi(int n, int a, int b, int c) {
        if (n == 1) {
            mover(a, c);
            return;
        }
        hanoi(n - 1, a, c, b);
        mover(a, c);
        // As in the game, the maroon of the disc just moved is marked for
        // repainting and the event pass shows it; the next green repaint
        // then has only its own disc to show.
        lienzo_.zonas[0] = {anterior_, QColor(128, 0, 0),
                            dibujo(&DibujosDelJuego::granate, kAnterior_)};
        lienzo_.zonas[1] = {};
        lienzo_.update(anterior_);
        anterior_ = QRect();
        kAnterior_ = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        hanoi(n - 1, b, a, c);
    }

    Lienzo& lienzo_;
    int ancho_;
    int n_;
    int altoDisco_;
    std::vector<int> torres_[4];
    QRect anterior_;
    int kAnterior_ = 0; // the disc in anterior_
    long long movimientos_ = 0;
    const DibujosDelJuego* dibujos_ = nullptr;
};

// The game window's screen adapter with a stopwatch on every call the
// engine makes to it, to tell where a move's time goes. Only used with
// --desglose.
class PantallaCronometrada : public PantallaDelegada {
  public:
    using PantallaDelegada::PantallaDelegada;

    enum Llamada { Repintar, Panel, Eventos, Colorear, Mover, Otras, NumLlamadas };
    static constexpr const char* Nombres[NumLlamadas] = {"repintar (repaint del tablero)",
                                                         "escribirPanel (barra de estado)",
                                                         "procesarEventos",
                                                         "colorear",
                                                         "ocultar/situar/mostrar",
                                                         "el resto"};
    double segundos[NumLlamadas] = {};
    long long veces[NumLlamadas] = {};

    void repintar() override {
        medir(Repintar, [this] { PantallaDelegada::repintar(); });
    }
    void escribirPanel(PanelEstado p, std::string_view t) override {
        medir(Panel, [&] { PantallaDelegada::escribirPanel(p, t); });
    }
    void procesarEventos() override {
        medir(Eventos, [this] { PantallaDelegada::procesarEventos(); });
    }
    void colorear(Figura* f, Color c) override {
        medir(Colorear, [&] { PantallaDelegada::colorear(f, c); });
    }
    void ocultar(Figura* f) override {
        medir(Mover, [&] { PantallaDelegada::ocultar(f); });
    }
    void situar(Figura* f, int l, int t) override {
        medir(Mover, [&] { PantallaDelegada::situar(f, l, t); });
    }
    void mostrar(Figura* f) override {
        medir(Mover, [&] { PantallaDelegada::mostrar(f); });
    }
    void tamanoTablero(int& a, int& h) override {
        medir(Otras, [&] { PantallaDelegada::tamanoTablero(a, h); });
    }
    void pausa(int ms) override {
        medir(Otras, [&] { PantallaDelegada::pausa(ms); });
    }
    std::uint32_t tick() override {
        std::uint32_t t = 0;
        medir(Otras, [&] { t = PantallaDelegada::tick(); });
        return t;
    }
    void reiniciar() {
        for (int i = 0; i < NumLlamadas; ++i) {
            segundos[i] = 0;
            veces[i] = 0;
        }
    }

  private:
    template <class F> void medir(Llamada l, F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        segundos[l] += bench::segundosDesde(t0);
        ++veces[l];
    }
};

// The CPU this process has spent, in user space and in the kernel, in seconds.
struct Cpu {
    double usuario = 0;
    double sistema = 0;
    double total() const { return usuario + sistema; }
};

Cpu cpuAhora() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6,
            r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6};
}

double segundosCpu() { return cpuAhora().total(); }

// What this process asked of the X server, from the counting library when
// it is loaded (--desglose loads it); all zero otherwise. The four counts are
// laid out as in bench/contador_x.cpp.
struct CuentaX {
    std::uint64_t peticiones = 0; // requests
    std::uint64_t esperas = 0;    // replies waited for: round trips
    std::uint64_t vaciados = 0;   // explicit flushes of the connection
    std::uint64_t bytes = 0;      // written to the connection
};

struct ContadorX : CuentaX {
    bool cargado = false;
};

ContadorX leerContadorX() {
    using Leer = const CuentaX* (*)();
    static const auto leer = reinterpret_cast<Leer>(dlsym(RTLD_DEFAULT, "contador_x_leer"));
    ContadorX c;
    if (leer) {
        static_cast<CuentaX&>(c) = *leer();
        c.cargado = true;
    }
    return c;
}

void imprimirContadorX(const char* parte, const ContadorX& antes, long long movimientos) {
    const ContadorX ahora = leerContadorX();
    if (bench::plataforma() != QLatin1String("xcb")) {
        std::printf("%s: plataforma %s, sin servidor X que contar\n", parte,
                    qPrintable(bench::plataforma()));
        return;
    }
    if (!ahora.cargado || movimientos <= 0) {
        std::printf("%s: sin contador de X (LD_PRELOAD de contador_x)\n", parte);
        return;
    }
    const double m = static_cast<double>(movimientos);
    std::printf("%s: al servidor X por movimiento: %.2f peticiones, %.2f idas y vueltas"
                " (respuestas esperadas), %.2f vaciados explícitos, %.1f KiB\n",
                parte, (ahora.peticiones - antes.peticiones) / m,
                (ahora.esperas - antes.esperas) / m, (ahora.vaciados - antes.vaciados) / m,
                (ahora.bytes - antes.bytes) / m / 1024);
}

void imprimirDesglose(const PantallaCronometrada& v, long long movimientos, double total,
                      double cpu) {
    std::printf("\ndesglose de (a), por movimiento (%lld movimientos, %.1f us cada uno, de ellos"
                " %.1f us de CPU de este proceso):\n",
                movimientos, 1e6 * total / movimientos, 1e6 * cpu / movimientos);
    double medido = 0;
    for (int i = 0; i < PantallaCronometrada::NumLlamadas; ++i) {
        medido += v.segundos[i];
        std::printf("  %-34s %8.1f us  %5.1f %%  (%.2f llamadas)\n",
                    PantallaCronometrada::Nombres[i], 1e6 * v.segundos[i] / movimientos,
                    100 * v.segundos[i] / total, static_cast<double>(v.veces[i]) / movimientos);
    }
    std::printf("  %-34s %8.1f us  %5.1f %%\n", "motor y medición",
                1e6 * (total - medido) / movimientos, 100 * (total - medido) / total);
}

// (a) One solution in the game window, from the start of its clock to its
// last move; the notice before it is closed as soon as it shows. The rounds
// stay out of line so that a profiler can tell them apart
// (valgrind --toggle-collect='*rondaVentana*', or a call graph).
[[gnu::noinline]] double rondaVentana(int discos, long long& movimientos) {
    Juego& juego = fPrincipal->juego;
    juego.PonerRetardo(0);
    juego.PonerNumDiscos(discos);
    fPrincipal->Auto1Click();
    const std::uint32_t fin = GetTickCount();
    movimientos = juego.Movimientos();
    if (juego.Torres(3).Cuenta != discos) {
        std::printf("  (!) la solución no terminó: %d discos en la torre 3\n",
                    juego.Torres(3).Cuenta);
        movimientos = 0;
    }
    const double s = static_cast<std::uint32_t>(fin - juego.Inicio()) / 1000.0;
    return s > 0 ? movimientos / s : 0;
}

[[gnu::noinline]] double rondaSuelo(SueloPintura& suelo, long long& movimientos) {
    const auto t0 = std::chrono::steady_clock::now();
    movimientos = suelo.resolver();
    const double s = bench::segundosDesde(t0);
    return s > 0 ? movimientos / s : 0;
}

// (b) The engine alone: whole solutions until the time is up.
double motorSolo(int discos, double segundos, long long& movimientos, double& usados,
                 bool tickQuieto = false) {
    PantallaNula nula(tickQuieto);
    Juego juego(nula);
    juego.FormCreate();
    juego.PonerRetardo(0);
    juego.PonerNumDiscos(discos);
    movimientos = 0;
    const auto t0 = std::chrono::steady_clock::now();
    do {
        juego.Auto1Click();
        movimientos += juego.Movimientos();
    } while (bench::segundosDesde(t0) < segundos);
    usados = bench::segundosDesde(t0);
    return movimientos / usados;
}

// A round whose window is not maximised and active is not the game as
// played; it still runs, and says so beside its figures.
void avisarSiNoMaximizada(bool lista, const char* ventana, int ronda) {
    if (!lista) {
        std::printf("(!) ronda %d: la ventana %s no llegó a estar maximizada y activa\n", ronda + 1,
                    ventana);
    }
}

void imprimirRondas(const char* nombre, const std::vector<double>& v,
                    const char* unidad = "mov/s") {
    const bool fino = std::strcmp(unidad, "us") == 0;
    std::printf("%-22s", nombre);
    for (double x : v) {
        std::printf(fino ? " %10.1f" : " %10.0f", x);
    }
    std::printf(fino ? "   mediana %10.1f %s\n" : "   mediana %10.0f %s\n", mediana(v), unidad);
}

// The figures of one of the measures a, c or d over its rounds.
struct Medida {
    const char* parte;  // "(a)", ...
    const char* nombre; // what it times
    bool activa;
    std::vector<double> movPorSegundo{};
    // Microseconds of this process's CPU a move, all of it and in user space.
    std::vector<double> cpu{}, usuario{};

    void anotar(double cifra, const Cpu& antes, long long m) {
        const Cpu ahora = cpuAhora();
        movPorSegundo.push_back(cifra);
        cpu.push_back(m > 0 ? 1e6 * (ahora.total() - antes.total()) / m : 0);
        usuario.push_back(m > 0 ? 1e6 * (ahora.usuario - antes.usuario) / m : 0);
    }
    double mediana() const { return ::mediana(movPorSegundo); }
};

} // namespace

int main(int argc, char** argv) {
    // Line by line, so a long run shows its figures as they come.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Opciones op = leerOpciones(argc, argv);
#ifdef CONTADOR_X
    // The breakdown counts the X requests through a preloaded library; start
    // again with it if it is not there yet.
    if (op.desglose && !dlsym(RTLD_DEFAULT, "contador_x_leer") &&
        !std::getenv("HANOI_SIN_CONTADOR_X")) {
        setenv("HANOI_SIN_CONTADOR_X", "1", 1); // never twice, whatever happens
        const char* previo = std::getenv("LD_PRELOAD");
        const std::string precarga =
            previo && *previo ? std::string(CONTADOR_X) + ":" + previo : std::string(CONTADOR_X);
        setenv("LD_PRELOAD", precarga.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::printf("(!) no se pudo cargar el contador de X: sigue sin él\n");
    }
    unsetenv("HANOI_SIN_CONTADOR_X");
#endif
    // The same Qt settings as the game, for the game window and the floor.
    PrepararEntornoQt();
    int qargc = 1;
    QApplication app(qargc, argv);
    PantallaCronometrada* cronometrada = nullptr;
    bench::arrancar(
        op.desglose ? new TfPrincipal(nullptr,
                                      [&cronometrada](Pantalla& propia) {
                                          auto p = std::make_unique<PantallaCronometrada>(propia);
                                          cronometrada = p.get();
                                          return p;
                                      })
                    : nullptr);
    const QSize pantalla = app.primaryScreen()->size();
    // A first game of the same size, so the board exists at its final size.
    fPrincipal->juego.PonerNumDiscos(op.discos);
    fPrincipal->Nuevojuego1Click();
    bench::procesarDurante(100);
    const QSize tablero = fPrincipal->findChild<Tablero*>(QStringLiteral("pTablero"))->size();
    const long long porSolucion = (1LL << op.discos) - 1;
    std::printf("plataforma %s, pantalla %dx%d, ventana %dx%d, tablero %dx%d\n",
                qPrintable(bench::plataforma()), pantalla.width(), pantalla.height(),
                fPrincipal->width(), fPrincipal->height(), tablero.width(), tablero.height());
    std::printf("%d discos (%lld movimientos por solución), pausa 0, %d rondas alternas\n\n",
                op.discos, porSolucion, op.rondas);

    // The floor's window matches the game's: maximised, its canvas where the
    // board is and of the board's size.
    QWidget ventanaSuelo;
    ventanaSuelo.setWindowTitle(QStringLiteral("suelo"));
    Lienzo lienzo(&ventanaSuelo);
    lienzo.setGeometry(QRect(fPrincipal->findChild<Tablero*>(QStringLiteral("pTablero"))
                                 ->mapTo(fPrincipal, QPoint(0, 0)),
                             tablero));
    SueloPintura suelo(lienzo, tablero.width(), tablero.height(), op.discos);

    const auto pedida = [&op](char parte) { return op.partes.find(parte) != std::string::npos; };
    Medida medidaVentana{"(a)", "ventana del juego", pedida('a')};
    Medida medidaSuelo{"(c)", "suelo de pintura", pedida('c')};
    Medida medidaDibujos{"(d)", "suelo con dibujos", pedida('d')};
    const bool conMotor = pedida('b');
    DibujosDelJuego dibujos;
    if (medidaDibujos.activa) {
        dibujos = recortarDibujos(*fPrincipal->findChild<Tablero*>(QStringLiteral("pTablero")),
                                  op.discos);
        if (!suelo.admite(dibujos)) {
            std::printf("(!) (d): los dibujos del tablero no tienen el tamaño de los discos;"
                        " (d) rellena como (c)\n");
        }
    }
    bool completas = true;
    // One round of the floor, filled (c) or with the game's pictures (d).
    const auto rondaDelSuelo = [&](Medida& medida, const DibujosDelJuego* conLosDibujos, int r) {
        avisarSiNoMaximizada(bench::mostrarMaximizada(&ventanaSuelo), "del suelo", r);
        suelo.usarDibujos(conLosDibujos);
        long long m = 0;
        const Cpu cpu0 = cpuAhora();
        const ContadorX x0 = leerContadorX();
        const double cifra = rondaSuelo(suelo, m);
        medida.anotar(cifra, cpu0, m);
        if (op.desglose && r == op.rondas - 1) {
            imprimirContadorX(medida.parte, x0, m);
        }
        completas = completas && m == porSolucion;
    };
    // The game window stays as start-up left it, maximised and active, for
    // its first round, and each window stays up between its rounds when the
    // other does not run: one hidden and shown again with nothing else on
    // the screen is not given the focus back by the window manager.
    const bool conPisos = medidaSuelo.activa || medidaDibujos.activa;
    if (!medidaVentana.activa) {
        fPrincipal->hide();
    }
    for (int r = 0; r < op.rondas; ++r) {
        if (medidaVentana.activa) {
            avisarSiNoMaximizada(bench::mostrarMaximizada(fPrincipal), "del juego", r);
            if (cronometrada) {
                cronometrada->reiniciar();
            }
            long long m = 0;
            const auto t0 = std::chrono::steady_clock::now();
            const Cpu cpu0 = cpuAhora();
            const ContadorX x0 = leerContadorX();
            const double cifra = rondaVentana(op.discos, m);
            medidaVentana.anotar(cifra, cpu0, m);
            if (cronometrada && r == op.rondas - 1) {
                imprimirDesglose(*cronometrada, m, bench::segundosDesde(t0),
                                 segundosCpu() - cpu0.total());
                imprimirContadorX("(a)", x0, m);
            }
            completas = completas && m == porSolucion;
            if (conPisos) {
                fPrincipal->hide();
            }
        }
        if (medidaSuelo.activa) {
            rondaDelSuelo(medidaSuelo, nullptr, r);
        }
        if (medidaDibujos.activa) {
            rondaDelSuelo(medidaDibujos, &dibujos, r);
        }
        if (conPisos && medidaVentana.activa) {
            ventanaSuelo.hide();
        }
        bench::procesarDurante(50);
    }

    const Medida* medidas[] = {&medidaVentana, &medidaSuelo, &medidaDibujos};
    for (const Medida* m : medidas) {
        if (m->activa) {
            imprimirRondas((std::string(m->parte) + " " + m->nombre).c_str(), m->movPorSegundo);
        }
    }
    // The CPU this process spent a move, the X server's apart: what the
    // game's own work adds shows here with less of the machine's noise, and
    // least in user space, where the kernel's work on the same bytes to the
    // X server (most of a move, and what varies most from round to round)
    // is left out.
    for (const bool enUsuario : {false, true}) {
        for (const Medida* m : medidas) {
            if (m->activa) {
                const std::string nombre =
                    std::string(m->parte) + (enUsuario ? " CPU usuario us/mov" : " CPU us/mov");
                imprimirRondas(nombre.c_str(), enUsuario ? m->usuario : m->cpu, "us");
            }
        }
    }
    if (conMotor) {
        long long movMotor = 0;
        double segMotor = 0;
        const double motor = motorSolo(op.discos, op.segundosMotor, movMotor, segMotor);
        std::printf("%-22s %10.0f mov/s  (%lld movimientos en %.2f s)\n", "(b) motor solo", motor,
                    movMotor, segMotor);
        // Information only: the engine is a few percent of a move on screen.
        std::printf("(b) = %.1f millones mov/s\n", motor / 1e6);
        if (op.desglose) {
            const double quieto = motorSolo(op.discos, op.segundosMotor, movMotor, segMotor, true);
            std::printf("(b) sin texto de velocidad (tick quieto): %.1f millones mov/s\n",
                        quieto / 1e6);
        }
    }
    if (medidaVentana.activa && medidaSuelo.activa) {
        const double cociente = medidaVentana.mediana() / medidaSuelo.mediana();
        std::printf("(a)/(c) = %.3f   objetivo >= 0.9: %s\n", cociente,
                    cociente >= 0.9 ? "cumplido" : "NO cumplido");
    }
    // Information: what the discs' own pixels cost against flat fills, and
    // what the game adds to putting its own pixels on the screen.
    if (medidaDibujos.activa && medidaSuelo.activa) {
        std::printf("(d)/(c) = %.3f   (los dibujos de los discos frente a rellenos)\n",
                    medidaDibujos.mediana() / medidaSuelo.mediana());
    }
    if (medidaVentana.activa && medidaDibujos.activa) {
        std::printf("(a)/(d) = %.3f   (el juego frente a sus propios dibujos)\n",
                    medidaVentana.mediana() / medidaDibujos.mediana());
    }

    Aplicacion::setObservadorMensajes({});
    DestruirVentanas();
    // Only an unfinished solution fails the run; a slow one never does.
    return completas ? 0 : 1;
}
