// The main window's workspace scrolls to a child window that does not fit.
#include "harness/program.h"
#include "shell/windows.h"
#include <QCoreApplication>
#include <QMdiArea>
#include <QScrollBar>

using namespace harness;

class Workspace : public ProgramTest {};

TEST_F(Workspace, ScrollBarsWhileAChildDoesNotFit)
{
    start();
    QMdiArea* area = main()->workspace();
    // The workspace lays itself out in posted events.
    auto bars = [area] {
        QCoreApplication::processEvents();
        return std::make_pair(area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible());
    };
    EXPECT_EQ(bars(), std::make_pair(false, false));
    // The TQ31E parameter window is taller than the workspace.
    platform::Form* f = shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bars(), std::make_pair(false, true));
    main()->resize(main()->width() / 2, main()->height());
    EXPECT_EQ(bars(), std::make_pair(true, true));
    f->unload();
    settle();
    EXPECT_EQ(bars(), std::make_pair(false, false));
}
