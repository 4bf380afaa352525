// The main window's workspace: it scrolls to a child window that does not
// fit, and gives back the window the user was in when one closes, with the
// focus on the control the user left, whichever way the focus got there and
// whichever way the user comes back.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/keys.h"
#include "harness/program.h"
#include "shell/address_calculator.h"
#include "shell/windows.h"
#include "workspace_fixture.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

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

// Leaving a window gives back the one the user was in before it, with the
// focus where it was, not the window made next after it (the welcome page).
struct ReturnRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    int height, width;
    // The control of the window that has the focus when the user opens the
    // calculator.
    const char* control;
};
void PrintTo(const ReturnRow& r, std::ostream* os) { *os << r.name; }

// The controls that take the focus as Tab hands it on, while it lives.
class TabFocusSpy : public QObject {
public:
    TabFocusSpy() { qApp->installEventFilter(this); }
    ~TabFocusSpy() override { qApp->removeEventFilter(this); }
    QStringList taken_by;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason)
            taken_by << QStringLiteral("%1 (%2)").arg(watched->objectName(),
                                                      QLatin1String(watched->metaObject()->className()));
        return false;
    }
};

class WindowReturn : public ShownWindowTest<ReturnRow> {};

TEST_P(WindowReturn, LeavingTheCalculatorGivesBackTheWindowTheUserWasIn)
{
    ASSERT_NO_FATAL_FAILURE(show_row_window());
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);

    harness::press_key(Qt::Key_T, Qt::AltModifier);
    harness::press_key(Qt::Key_Return);
    platform::Form* calculator = form(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    ASSERT_EQ(static_cast<QWidget*>(main()->workspace()->activeSubWindow()), calculator->parentWidget());
    ASSERT_TRUE(harness::tab_to(static_cast<shell::AddressCalculator*>(calculator)->Command1[1]));
    TabFocusSpy handed_on;
    harness::press_key(Qt::Key_Space);
    settle();

    ASSERT_EQ(form(QStringLiteral("Form9")), nullptr);
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), control);
    // The closing window handed its focus on to nothing as Tab does (a
    // window system then gives the next window the focus on its first
    // control instead of where the user left it).
    EXPECT_TRUE(handed_on.taken_by.isEmpty()) << handed_on.taken_by.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowReturn,
    ::testing::Values(ReturnRow{"Form16", harness::termbench_edition, "Form16", 8205, 11820, "Text1(2)"},
                      ReturnRow{"Form8", harness::termbench_edition, "Form8", 8280, 11820, "Text1(2)"},
                      ReturnRow{"ClassicForm8", classic_edition, "Form8", 8280, 11820, "Text1(2)"}),
    harness::row_name);

// After the user has walked once round the window (Tab goes through every
// control and back to the one left), or then clicked the control, leaving the
// window and coming back gives the focus back on that control.
enum class Round { tab, shift_tab, tab_then_click };
enum class WayBack { calculator, ctrl_tab, window_menu };

struct RoundRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    int height, width;
    const char* control;
    Round round;
    WayBack way_back;
};
void PrintTo(const RoundRow& r, std::ostream* os) { *os << r.name; }

class WindowReturnAfterARound : public ShownWindowTest<RoundRow> {
protected:
    void choose_in_window_menu(const QString& title)
    {
        emit main()->windows->aboutToShow();
        for (QAction* a : main()->windows->actions())
            if (a->text() == title) {
                a->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no item " << title.toStdString() << " in 窗口";
    }

    void leave_and_come_back(WayBack way, QWidget* window)
    {
        switch (way) {
        case WayBack::calculator: {
            harness::press_key(Qt::Key_T, Qt::AltModifier);
            harness::press_key(Qt::Key_Return);
            auto* calculator = form<shell::AddressCalculator>(QStringLiteral("Form9"));
            ASSERT_NE(calculator, nullptr);
            ASSERT_TRUE(harness::tab_to(calculator->Command1[shell::AddressCalculator::exit_button]));
            harness::press_key(Qt::Key_Space);
            settle();
            ASSERT_EQ(form(QStringLiteral("Form9")), nullptr);
            break;
        }
        case WayBack::ctrl_tab:
            ctrl_tab();
            ASSERT_EQ(main()->workspace()->activeSubWindow(), frame_of(QStringLiteral("Form3")));
            ctrl_tab();
            break;
        case WayBack::window_menu:
            choose_in_window_menu(form(QStringLiteral("Form3"))->windowTitle());
            ASSERT_EQ(main()->workspace()->activeSubWindow(), frame_of(QStringLiteral("Form3")));
            choose_in_window_menu(window->windowTitle());
            break;
        }
    }
};

TEST_P(WindowReturnAfterARound, TheControlLeftHasTheFocusAgain)
{
    const RoundRow& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(show_row_window());
    ASSERT_TRUE(control->isEnabled());
    QTest::mouseClick(control, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), control);

    walk_round(control, r.round == Round::shift_tab ? Qt::Key_Backtab : Qt::Key_Tab);
    if (r.round == Round::tab_then_click) {
        harness::press_key(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), control);
        QTest::mouseClick(control, Qt::LeftButton);
    }
    ASSERT_EQ(QApplication::focusWidget(), control);
    ASSERT_EQ(main()->workspace()->activeSubWindow(), frame);

    leave_and_come_back(r.way_back, frame->widget());

    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), control);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowReturnAfterARound,
                         ::testing::Values(RoundRow{"Form16TabCalculator", harness::termbench_edition, "Form16", 8205,
                                                    11820, "Text1(2)", Round::tab, WayBack::calculator},
                                           RoundRow{"Form16ShiftTabCalculator", harness::termbench_edition, "Form16",
                                                    8205, 11820, "Text1(2)", Round::shift_tab, WayBack::calculator},
                                           RoundRow{"Form16ClickCalculator", harness::termbench_edition, "Form16", 8205,
                                                    11820, "Text1(2)", Round::tab_then_click, WayBack::calculator},
                                           RoundRow{"Form16TabCtrlTab", harness::termbench_edition, "Form16", 8205,
                                                    11820, "Text1(2)", Round::tab, WayBack::ctrl_tab},
                                           RoundRow{"Form16ShiftTabWindowMenu", harness::termbench_edition, "Form16",
                                                    8205, 11820, "Text1(2)", Round::shift_tab, WayBack::window_menu},
                                           RoundRow{"Form15TabCalculator", harness::termbench_edition, "Form15", 8130,
                                                    11355, "Text1", Round::tab, WayBack::calculator},
                                           RoundRow{"Form15ShiftTabCalculator", harness::termbench_edition, "Form15",
                                                    8130, 11355, "Text1", Round::shift_tab, WayBack::calculator},
                                           RoundRow{"Form15ShiftTabCtrlTab", harness::termbench_edition, "Form15", 8130,
                                                    11355, "Text1", Round::shift_tab, WayBack::ctrl_tab},
                                           RoundRow{"ClassicForm8TabCalculator", classic_edition, "Form8", 8280, 11820,
                                                    "Text1(2)", Round::tab, WayBack::calculator},
                                           RoundRow{"ClassicForm8ShiftTabCalculator", classic_edition, "Form8", 8280,
                                                    11820, "Text1(2)", Round::shift_tab, WayBack::calculator},
                                           RoundRow{"ClassicForm8ClickCalculator", classic_edition, "Form8", 8280,
                                                    11820, "Text1(2)", Round::tab_then_click, WayBack::calculator},
                                           RoundRow{"ClassicForm8TabCtrlTab", classic_edition, "Form8", 8280, 11820,
                                                    "Text1(2)", Round::tab, WayBack::ctrl_tab}),
                         harness::row_name);

// Keys that the grid leaves unused at its edges leave the workspace where it
// is: Form17, taller than the workspace at the program's first size, stays
// put under Up on the grid's first row and Down on its last.
struct EdgeKeyRow {
    const char* name;
    Qt::Key key;
    // Where the workspace stands: scrolled to its top, or to its bottom.
    bool scrolled_down;
};
void PrintTo(const EdgeKeyRow& r, std::ostream* os) { *os << r.name; }

class GridEdge : public ProgramTest, public ::testing::WithParamInterface<EdgeKeyRow> {};

TEST_P(GridEdge, ArrowsAtTheGridsEdgeLeaveTheWorkspaceWhereItIs)
{
    const EdgeKeyRow& r = GetParam();
    start_to_welcome();
    QMdiSubWindow* frame = show_active(main(), "Form17", 9000, 11745);
    ASSERT_NE(frame, nullptr);
    auto* grid = frame->widget()->findChild<QAbstractItemView*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    const int row = r.key == Qt::Key_Up ? 0 : grid->model()->rowCount() - 1;
    grid->setCurrentIndex(grid->model()->index(row, 0));
    grid->setFocus(Qt::TabFocusReason);
    QScrollBar* bar = main()->workspace()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(r.scrolled_down ? bar->maximum() : 0);
    const int before = bar->value();

    harness::press_key(r.key);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex().row(), row);
    EXPECT_EQ(bar->value(), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridEdge,
                         ::testing::Values(EdgeKeyRow{"UpOnTheFirstRow", Qt::Key_Up, true},
                                           EdgeKeyRow{"DownOnTheLastRow", Qt::Key_Down, false}),
                         harness::row_name);
