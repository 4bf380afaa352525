#include "program.h"
#include "app/wiring.h"
#include "shell/dispatcher.h"
#include "shell/windows.h"
#include "platform/opened_by_key.h"
#include "platform/status_bar.h"
#include <QApplication>
#include <QPointer>

namespace harness {

namespace {

// Shared values and registries as a fresh process has them.
void reset_program_state()
{
    shell::shared = shell::SharedState{};
    shell::clear_reply_handlers();
    shell::clear_windows();
    shell::clear_startup_hooks();
    platform::forgetLastPress();
}

// Deletes every window still there: a dialog a test opened without its modal
// show, a modal window the program's end left open. Their timers stop while
// the test's clock is still in force, so nothing of one test reaches the next.
void delete_remaining_windows()
{
    QList<QPointer<QWidget>> remaining;
    for (QWidget* w : QApplication::topLevelWidgets())
        remaining.append(w);
    for (const QPointer<QWidget>& w : remaining)
        delete w.data();
}

} // namespace

Edition termbench_edition() { return {app::wire_termbench, shell::termbench_main_window}; }

void wire_program(platform::Clock& clock, platform::DialogBackend& dialogs, const Edition& edition)
{
    platform::setClock(&clock);
    platform::setDialogs(&dialogs);
    reset_program_state();
    edition.wire();
}

void unwire_program()
{
    settle();
    delete_remaining_windows();
    reset_program_state();
    platform::setDialogs(nullptr);
    platform::setClock(nullptr);
}

ProgramTest::ProgramTest(Edition e) : edition(std::move(e)) { wire_program(clock, dialogs, edition); }

ProgramTest::~ProgramTest()
{
    window.reset();
    unwire_program();
}

void ProgramTest::start(const QStringList& databaseFolders)
{
    window = std::make_unique<shell::MainWindow>(
        line, databaseFolders.isEmpty() ? QStringList{dbDir.path()} : databaseFolders, edition.main_window());
    window->show();
}

void ProgramTest::start_to_welcome()
{
    start();
    advance(100);
}

std::vector<QByteArray> ProgramTest::frames_since(qint64 t) const
{
    std::vector<QByteArray> out;
    for (const Frame& f : line.writes())
        if (f.time >= t)
            out.push_back(f.bytes.toHex(' ').toUpper());
    return out;
}

bool ProgramTest::box_shown(const QString& text) const
{
    for (const Box& b : dialogs.boxes())
        if (b.text == text)
            return true;
    return false;
}

QString ProgramTest::panel(int i) const { return window->StatusBar1->panel(i); }

void ProgramTest::click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    if (b->isEnabled() && b->isVisible())
        b->click();
    settle();
}

void ProgramTest::pick(QComboBox* list, const QString& item)
{
    const int i = list->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    ASSERT_TRUE(list->isEnabled()) << item.toStdString();
    list->setCurrentIndex(i);
    emit list->activated(i);
}

} // namespace harness
