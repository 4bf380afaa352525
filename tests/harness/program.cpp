#include "program.h"
#include "app/wiring.h"
#include "shell/dispatcher.h"
#include "shell/windows.h"
#include "platform/status_bar.h"

namespace harness {

void wire_program(platform::Clock& clock, platform::DialogBackend& dialogs)
{
    platform::setClock(&clock);
    platform::setDialogs(&dialogs);
    shell::shared = shell::SharedState{};
    shell::clear_reply_handlers();
    shell::clear_windows();
    shell::clear_startup_hooks();
    app::wire_termbench();
}

void unwire_program()
{
    settle();
    platform::setDialogs(nullptr);
    platform::setClock(nullptr);
}

ProgramTest::ProgramTest() { wire_program(clock, dialogs); }

ProgramTest::~ProgramTest()
{
    window.reset();
    unwire_program();
}

void ProgramTest::start(const QStringList& databaseFolders)
{
    window = std::make_unique<shell::MainWindow>(line, databaseFolders.isEmpty() ? QStringList{dbDir.path()} : databaseFolders);
    window->show();
}

void ProgramTest::start_to_welcome()
{
    start();
    advance(100);
}

QString ProgramTest::panel(int i) const { return window->StatusBar1->panel(i); }

void ProgramTest::click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    if (b->isEnabled() && b->isVisible())
        b->click();
    settle();
}

} // namespace harness
