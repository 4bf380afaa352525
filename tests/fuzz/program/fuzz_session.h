#pragma once
// The program a fuzz target runs on, kept from one run to the next (starting
// it takes far longer than a run): the main program on the harness (virtual
// clock, in-memory line, boxes answered from the input) with the database in
// a folder of the process's own.
#include "fuzz_dialogs.h"
#include "harness/memory_line.h"
#include "harness/program.h"
#include "harness/virtual_clock.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include <functional>
#include <memory>

namespace program_fuzz {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session of this run: the one kept from the run before while the
    // program still runs and its main window is up, otherwise a new one.
    static Session& current();

    bool usable() const { return !dialogs.ended() && !clock.halted() && shell::mainWin() == main.get(); }

    // The window (its registered name) in the variant, the port open and
    // empty, and the shared values as the window's opening left them: opened
    // afresh by open() when it is not there in that variant or when `afresh`
    // asks for it, otherwise only put back. True when it was opened afresh.
    using Opener = std::function<void(quint8 variant)>;
    bool enter(const char* window, const Opener& open, int variant, bool afresh = false);

    harness::VirtualClock clock;
    harness::MemoryLine line{clock};
    FuzzDialogs dialogs{clock, line};
    harness::Edition edition = harness::termbench_edition();
    std::unique_ptr<shell::MainWindow> main;

private:
    // The shared values as the started program has them, and as the target's
    // window left them when it opened.
    shell::SharedState started_;
    shell::SharedState opened_;
    int variant_ = -1;
};

} // namespace program_fuzz
