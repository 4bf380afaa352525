// Every window of both editions, as the user meets it at the program's fonts
// and at the size its opener gives: no control lies on another it is not
// placed over, none sticks out of what holds it or is cut by the window's
// edge, every caption, option and button has the room its text needs, and
// no text area hides its last line under its scroll bar.
#include "window_layout.h"
#include "classic/classic_fixture.h"
#include "harness/program.h"

namespace {

// Controls that the windows place over another or beyond what holds them on
// purpose.
const QList<layout::Placed> by_design = {
    {QStringLiteral("TQ31E/Label1(6)"), QStringLiteral("TQ31E/Label1(0)"),
     QStringLiteral("the title drawn twice, the white copy a little right and below as its shadow")},
    {QStringLiteral("Form11/Command1"), QStringLiteral("Form11"),
     QStringLiteral("the button below the window's visible area, reached only with the keyboard")},
    {QStringLiteral("Form17/Frame9/Command12"), QStringLiteral("Form17/Frame9"),
     QStringLiteral("the single read begins at the frame's right edge and lies almost wholly beyond it")},
};

QString report(const QStringList& faults)
{
    return QStringLiteral("%1 layout faults:\n%2").arg(faults.size()).arg(faults.join(QLatin1Char('\n')));
}

} // namespace

class WindowLayout : public harness::ProgramTest {};

TEST_F(WindowLayout, EveryWindowOfTheMainProgramShowsEveryControlWhole)
{
    start_to_welcome();
    const QStringList faults = layout::faults_of_every_window(by_design);
    EXPECT_TRUE(faults.isEmpty()) << report(faults).toStdString();
}

TEST_F(ClassicTest, EveryWindowOfTheClassicEditionShowsEveryControlWhole)
{
    start_to_welcome();
    const QStringList faults = layout::faults_of_every_window(by_design);
    EXPECT_TRUE(faults.isEmpty()) << report(faults).toStdString();
}
