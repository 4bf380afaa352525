// The address-to-phone grid of Form17 by keyboard: the arrows move between its
// cells, and Tab and Shift+Tab leave it, as from any other control, so that
// the user walks on past it: Shift+Tab to 开始读取, Tab on round the window to
// 退出.
#include "param_window_fixture.h"
#include "harness/keys.h"
#include "harness/qstring_print.h"
#include <QApplication>
#include <QTableView>

using harness::press_key;

namespace {

QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace

TEST_F(Tq31eWindowTest, TabLeavesThePhoneGridAndTheArrowsWalkItsCells)
{
    open_window();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    QTableView* grid = f->Grid;
    ASSERT_EQ(grid->model()->columnCount(), 2);
    // The current cell as (row, column).
    auto cell = [grid] { return std::pair(grid->currentIndex().row(), grid->currentIndex().column()); };
    auto focus_first_cell = [grid] {
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
    };

    focus_first_cell();
    press_key(Qt::Key_Right);
    EXPECT_EQ(cell(), std::pair(0, 1));
    press_key(Qt::Key_Left);
    EXPECT_EQ(cell(), std::pair(0, 0));
    EXPECT_EQ(focused(), QStringLiteral("Grid"));

    press_key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), QStringLiteral("Command13"));
    EXPECT_EQ(cell(), std::pair(0, 0));

    focus_first_cell();
    press_key(Qt::Key_Tab);
    EXPECT_NE(focused(), QStringLiteral("Grid"));
    EXPECT_EQ(cell(), std::pair(0, 0));
    EXPECT_TRUE(harness::tab_to(f->Command10));
}
