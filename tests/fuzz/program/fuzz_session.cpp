/*
 * Keeps one running program for the whole process, because starting it costs far more than a run.
 * It sets up Qt offscreen, gives the database a temporary folder, and builds the main window on
 * the harness. current() hands back the kept Session until it stops being usable, then builds a
 * new one. enter() reopens a target window from the started shared state, or just puts back its
 * remembered state, and leaves the port freshly opened.
 */
#include "fuzz_session.h"
#include "shell/windows.h"
#include "platform/form.h"
#include <QApplication>
#include <QTemporaryDir>

namespace program_fuzz {

namespace {

QApplication& application()
{
    // QApplication keeps references to argc and argv, so both must outlive it.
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

// Never destroyed at the process's end, after Qt's own globals.
Session* kept = nullptr;

} // namespace

Session::Session()
{
    application();
    harness::wire_program(clock, dialogs, edition);
    main = std::make_unique<shell::MainWindow>(line, QStringList{database_folder()}, edition.main_window());
    main->show();
    clock.advance(100);
    // Snapshot taken after 100 ms of virtual time, once start-up work has run.
    started_ = shell::shared;
}

Session::~Session()
{
    main.reset();
    harness::unwire_program();
}

Session& Session::current()
{
    if (kept && !kept->usable()) {
        delete kept;
        kept = nullptr;
    }
    if (!kept)
        kept = new Session;
    return *kept;
}

bool Session::enter(const char* window_name, const Opener& open, int variant, bool afresh)
{
    platform::CommPort& port = main->MSComm1;
    const QString name = QString::fromLatin1(window_name);
    platform::Form* window = platform::findForm(name);
    // Variant -1 at construction forces a fresh opening the first time.
    const bool open_afresh = afresh || !window || window->isUnloaded() || variant != variant_;
    if (open_afresh) {
        {
            harness::ProgramScope scope;
            for (const QString& loaded : shell::registered_windows())
                if (loaded != QLatin1String("Form3"))
                    shell::unload_window(loaded);
        }
        harness::settle();
        // Each fresh opening starts from the started program's values, not those a previous run
        // left.
        shell::shared = started_;
        if (!port.PortOpen())
            port.setPortOpen(true);
        {
            harness::ProgramScope scope;
            open(quint8(variant));
        }
        harness::settle();
        opened_ = shell::shared;
        variant_ = variant;
    }
    shell::shared = opened_;
    // Closing and reopening the port leaves it open and empty even when it was already open.
    if (port.PortOpen())
        port.setPortOpen(false);
    port.setPortOpen(true);
    line.clear_writes();
    return open_afresh;
}

} // namespace program_fuzz
