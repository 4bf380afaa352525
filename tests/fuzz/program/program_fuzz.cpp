#include "program_fuzz.h"
#include "fuzz_dialogs.h"
#include "fuzz_input.h"
#include "harness/program.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/comm_port_counts.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace program_fuzz {

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Port reads a receive event may make per byte it could read, and per event
// (nested ones under a box and the port's own repeats included).
constexpr quint64 reads_per_byte = 2;
constexpr quint64 reads_per_event = 4;

// Watches the port's receive events: each one, with the events nested in it
// under a box, makes a bounded number of reads for the bytes it could read.
class EventWatch {
public:
    explicit EventWatch(platform::CommPort& port) : port_(port)
    {
        inner_ = port.OnComm;
        port.OnComm = [this] { on_comm(); };
    }
    ~EventWatch() { port_.OnComm = inner_; }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

private:
    void on_comm()
    {
        if (depth_++ == 0) {
            start_ = platform::comm_port_counts();
            waiting_ = quint64(port_.InBufferCount());
        }
        // A copy: the handler may unload the window that set it.
        const std::function<void()> inner = inner_;
        inner();
        if (--depth_ == 0) {
            const platform::CommPortCounts& end = platform::comm_port_counts();
            const quint64 readable = waiting_ + (end.arrived - start_.arrived);
            const quint64 events = end.events - start_.events + 1;
            require(end.reads - start_.reads <= reads_per_byte * readable + reads_per_event * events,
                    "a receive event read the port more often than its bytes need");
        }
    }

    platform::CommPort& port_;
    std::function<void()> inner_;
    int depth_ = 0;
    platform::CommPortCounts start_;
    quint64 waiting_ = 0;
};

// What holds whenever the program is back at the top: every byte that
// arrived since `from` was read once, dropped by a close, or waits; and no
// handler in force leaves bytes that reach its threshold unread.
void check_settled(const platform::CommPort& port, const platform::CommPortCounts& from)
{
    const platform::CommPortCounts& c = platform::comm_port_counts();
    const quint64 waiting = quint64(port.InBufferCount());
    require(c.arrived - from.arrived == (c.read - from.read) + (c.dropped - from.dropped) + waiting,
            "the port's bytes do not add up: one read twice or lost");
    const bool handled = !shell::termbench_dispatch_table().value(shell::shared.receive_mode).isEmpty();
    require(!(port.PortOpen() && handled && port.RThreshold() > 0 && port.InBufferCount() >= port.RThreshold()),
            "bytes that reach the threshold wait unread");
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The database folder, one for the process.
const QString& database_folder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

// The program, kept from one run to the next: starting it takes far longer
// than a run.
struct Session {
    harness::VirtualClock clock;
    harness::MemoryLine line{clock};
    FuzzDialogs dialogs{clock, line};
    harness::Edition edition = harness::termbench_edition();
    std::unique_ptr<shell::MainWindow> main;
    // The shared values as the started program has them.
    shell::SharedState started;

    Session()
    {
        harness::wire_program(clock, dialogs, edition);
        main = std::make_unique<shell::MainWindow>(line, QStringList{database_folder()}, edition.main_window());
        main->show();
        clock.advance(100);
        started = shell::shared;
    }
    ~Session()
    {
        main.reset();
        harness::unwire_program();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool usable() const { return !dialogs.ended() && !clock.halted() && shell::mainWin() == main.get(); }

    // The target's window in the variant, its port open and empty, and the
    // shared values as the window's opening left them: opened afresh when it
    // is not there in that variant, otherwise only put back.
    void enter(const ModeTarget& target, int variant)
    {
        platform::CommPort& port = main->MSComm1;
        const QString name = QString::fromLatin1(target.window);
        platform::Form* window = platform::findForm(name);
        if (!window || window->isUnloaded() || variant != variant_) {
            {
                harness::ProgramScope scope;
                for (const QString& loaded : shell::registered_windows())
                    if (loaded != QLatin1String("Form3"))
                        shell::unload_window(loaded);
            }
            harness::settle();
            shell::shared = started;
            if (!port.PortOpen())
                port.setPortOpen(true);
            {
                harness::ProgramScope scope;
                target.open(quint8(variant));
            }
            harness::settle();
            opened = shell::shared;
            variant_ = variant;
        }
        shell::shared = opened;
        if (port.PortOpen())
            port.setPortOpen(false);
        port.setPortOpen(true);
        line.clear_writes();
    }

private:
    shell::SharedState opened;
    int variant_ = -1;
};

// Never destroyed at the process's end, after Qt's own globals.
Session* session = nullptr;

void run_once(const ModeTarget& target, const uint8_t* data, size_t size)
{
    if (session && !session->usable()) {
        delete session;
        session = nullptr;
    }
    if (!session)
        session = new Session;
    Session& s = *session;
    FuzzInput in(data, size);
    s.enter(target, in.byte() % target.variants);
    s.dialogs.use(&in);
    platform::CommPort& port = s.main->MSComm1;
    const platform::CommPortCounts from = platform::comm_port_counts();
    EventWatch watch(port);
    while (!in.empty() && s.usable()) {
        const uint8_t op = in.byte();
        switch (op % 4) {
        case 0:
            s.line.inject(in.chunk(in.byte()));
            break;
        case 1:
            s.line.trickle(in.chunk(in.byte()));
            break;
        case 2:
            s.clock.advance(8 * qint64(op / 4) * (op / 4));
            break;
        default:
            s.clock.advance(op / 4);
            break;
        }
        harness::settle();
        if (s.usable())
            check_settled(port, from);
    }
    if (s.usable()) {
        s.clock.advance(1000);
        check_settled(port, from);
    }
    s.dialogs.use(nullptr);
}

} // namespace

int run(const ModeTarget& target, const uint8_t* data, size_t size)
{
    // The first run fills the caches of fonts and styles that live as long as
    // the process, so that no run after it looks like a leak.
    static const bool warm = (application(), run_once(target, nullptr, 0), true);
    (void)warm;
    run_once(target, data, size);
    return 0;
}

} // namespace program_fuzz
