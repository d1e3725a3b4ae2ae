// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves per second of the automatic solution at pause 0: the real game window, the engine on a
// display that draws nothing, and a bare Qt window that only repaints, all in one run.
#include "comun.h"
#include "geometria.h"
#include "pantalla_nula.h"
#include "plataforma/entornoqt.h"
#include "plataforma/reloj.h"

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
    std::string partes = "abc"; // which of the three measures to run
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
                p.fillRect(z.rect, z.color);
            }
        }
    }
};

class SueloPintura {
  public:
    SueloPintura(Lienzo& lienzo, int ancho, int alto, int discos)
        : lienzo_(lienzo), ancho_(ancho), n_(discos), altoDisco_(AltoDisco(alto, discos)) {}

    long long resolver() {
        for (auto& t : torres_) {
            t.clear();
        }
        for (int k = 1; k <= n_; ++k) {
            torres_[1].push_back(k);
        }
        movimientos_ = 0;
        anterior_ = QRect();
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

    void repintar(const QRect& a, QColor ca, const QRect& b, QColor cb) {
        lienzo_.zonas[0] = {a, ca};
        lienzo_.zonas[1] = {b, cb};
        lienzo_.repaint(QRegion(a) + b);
    }

    void mover(int a, int c) {
        const int k = torres_[a].back();
        const QRect origen = ranura(a, k, static_cast<int>(torres_[a].size()));
        torres_[a].pop_back();
        torres_[c].push_back(k);
        const QRect destino = ranura(c, k, static_cast<int>(torres_[c].size()));
        const QColor verde(0, 128, 0);
        repintar(anterior_, QColor(128, 0, 0), origen, verde);
        repintar(origen, lienzo_.palette().color(QPalette::Window), destino, verde);
        anterior_ = destino;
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
        lienzo_.zonas[0] = {anterior_, QColor(128, 0, 0)};
        lienzo_.zonas[1] = {};
        lienzo_.update(anterior_);
        anterior_ = QRect();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        hanoi(n - 1, b, a, c);
    }

    Lienzo& lienzo_;
    int ancho_;
    int n_;
    int altoDisco_;
    std::vector<int> torres_[4];
    QRect anterior_;
    long long movimientos_ = 0;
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

double segundosCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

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
// last move; the notice before it is closed as soon as it shows.
double rondaVentana(int discos, long long& movimientos) {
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

double rondaSuelo(SueloPintura& suelo, long long& movimientos) {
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

    const bool conVentana = op.partes.find('a') != std::string::npos;
    const bool conMotor = op.partes.find('b') != std::string::npos;
    const bool conSuelo = op.partes.find('c') != std::string::npos;
    std::vector<double> ventana, pintura;
    std::vector<double> cpuVentana, cpuSuelo; // microseconds of this process's CPU a move
    bool completas = true;
    // The game window stays as start-up left it, maximised and active, for
    // its first round, and each window stays up between its rounds when the
    // other does not run: one hidden and shown again with nothing else on
    // the screen is not given the focus back by the window manager.
    if (!conVentana) {
        fPrincipal->hide();
    }
    for (int r = 0; r < op.rondas; ++r) {
        long long m = 0;
        if (conVentana) {
            avisarSiNoMaximizada(bench::mostrarMaximizada(fPrincipal), "del juego", r);
            if (cronometrada) {
                cronometrada->reiniciar();
            }
            const auto t0 = std::chrono::steady_clock::now();
            const double cpu0 = segundosCpu();
            const ContadorX x0 = leerContadorX();
            ventana.push_back(rondaVentana(op.discos, m));
            cpuVentana.push_back(m > 0 ? 1e6 * (segundosCpu() - cpu0) / m : 0);
            if (cronometrada && r == op.rondas - 1) {
                imprimirDesglose(*cronometrada, m, bench::segundosDesde(t0), segundosCpu() - cpu0);
                imprimirContadorX("(a)", x0, m);
            }
            completas = completas && m == porSolucion;
            if (conSuelo) {
                fPrincipal->hide();
            }
        }
        if (conSuelo) {
            avisarSiNoMaximizada(bench::mostrarMaximizada(&ventanaSuelo), "del suelo", r);
            const double cpu0 = segundosCpu();
            const ContadorX x0 = leerContadorX();
            pintura.push_back(rondaSuelo(suelo, m));
            cpuSuelo.push_back(m > 0 ? 1e6 * (segundosCpu() - cpu0) / m : 0);
            if (op.desglose && r == op.rondas - 1) {
                imprimirContadorX("(c)", x0, m);
            }
            completas = completas && m == porSolucion;
            if (conVentana) {
                ventanaSuelo.hide();
            }
        }
        bench::procesarDurante(50);
    }

    if (conVentana) {
        imprimirRondas("(a) ventana del juego", ventana);
    }
    if (conSuelo) {
        imprimirRondas("(c) suelo de pintura", pintura);
    }
    // The CPU this process spent a move, the X server's apart: what the
    // game's own work adds shows here with less of the machine's noise.
    if (conVentana) {
        imprimirRondas("(a) CPU us/mov", cpuVentana, "us");
    }
    if (conSuelo) {
        imprimirRondas("(c) CPU us/mov", cpuSuelo, "us");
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
    if (conVentana && conSuelo) {
        const double cociente = mediana(ventana) / mediana(pintura);
        std::printf("(a)/(c) = %.3f   objetivo >= 0.9: %s\n", cociente,
                    cociente >= 0.9 ? "cumplido" : "NO cumplido");
    }

    Aplicacion::setObservadorMensajes({});
    DestruirVentanas();
    // Only an unfinished solution fails the run; a slow one never does.
    return completas ? 0 : 1;
}
