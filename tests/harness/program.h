#pragma once
// The test fixture: the whole program on a virtual clock, with a simulated
// module at the far end of an in-memory serial line, boxes answered by script
// and the database in a temporary folder.
#include "memory_line.h"
#include "scripted_dialogs.h"
#include "virtual_clock.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "platform/form.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace harness {

// The edition a test starts: the wiring of its windows and handlers and its
// main window.
struct Edition {
    std::function<void()> wire;
    std::function<shell::MainWindowProfile()> main_window;
};
// The main program.
Edition termbench_edition();

// Puts the program on a clock and box back end (the virtual clock and
// scripted boxes, or the production ones), with fresh shared values and its
// windows and handlers wired as the edition wires them; and undoes it once
// the main window is gone. ProgramTest does both.
void wire_program(platform::Clock& clock, platform::DialogBackend& dialogs,
                  const Edition& edition = termbench_edition());
void unwire_program();

class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(Edition edition = termbench_edition());
    ~ProgramTest() override;

    // Starts the main window; by default the database lives in a fresh folder.
    void start(const QStringList& databaseFolders = {});
    // Starts and runs until the welcome page is up.
    void start_to_welcome();

    void advance(qint64 ms) { clock.advance(ms); }
    qint64 now() const { return clock.nowMs(); }
    shell::MainWindow* main() const { return window.get(); }
    QString panel(int i) const;
    // A click as the user makes it: nothing happens on a disabled control.
    static void click(QAbstractButton* b);
    // Picks an item of a list as the user does; the list must be enabled.
    static void pick(QComboBox* list, const QString& item);

    template <class T = platform::Form> T* form(const QString& name) const { return platform::findForm<T>(name); }
    // The frames written to the module, as spaced hex text ("D7 FE"), from
    // the given time on.
    std::vector<QByteArray> frames_since(qint64 t) const;
    // Whether a box with that text has been shown.
    bool box_shown(const QString& text) const;

    VirtualClock clock;
    MemoryLine line{clock};
    ScriptedDialogs dialogs{clock};
    QTemporaryDir dbDir;
    Edition edition;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace harness
