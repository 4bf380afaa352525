// A click in a window of the workspace. On a control that takes the focus it
// gives that control the focus; anywhere else (a caption, a group's frame, a
// blank spot, the title bar) it leaves the focus on the control the user was
// last on in that window, whatever the window held at an earlier visit, and
// in the window the user is in it leaves the box's selection as it was. A
// press or click never scrolls the workspace, nor does the program brought
// back to the front or a button given back its focus; Tab still brings the
// control it reaches into view.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include "harness/title_bar.h"
#include "modsim/preamble_module.h"
#include "shell/address_calculator.h"
#include "workspace_fixture.h"
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace harness;

namespace {

// Where a click meets the widget itself: a group's title, else its middle.
QPoint spot(QWidget* w)
{
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return QPoint(group->fontMetrics().averageCharWidth() * 3, group->fontMetrics().height() / 2);
    return w->rect().center();
}

void click_at(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    settle();
}

void click_on(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    click_at(w, spot(w));
}

// A point of the window that no control or caption covers.
QPoint blank_spot(QWidget* window)
{
    for (int y = 4; y < window->height(); y += 8)
        for (int x = 4; x < window->width(); x += 8)
            if (!window->childAt(x, y))
                return {x, y};
    ADD_FAILURE() << "no blank spot in " << window->objectName().toStdString();
    return {};
}

// 工具 → 计算地址, by keyboard; returns the calculator's frame.
QMdiSubWindow* open_calculator()
{
    harness::press_key(Qt::Key_T, Qt::AltModifier);
    harness::press_key(Qt::Key_Return);
    settle();
    return frame_of(QStringLiteral("Form9"));
}

} // namespace

// The user clicks a control of the window, opens the calculator and comes
// back by Ctrl+Tab, walks some Tab stops on and goes to the calculator again.
// A click back on a caption, a group's frame, a blank spot or the title bar
// gives the window back with the focus where the walk ended; a click on a box
// gives the box the focus.
struct ClickBackRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    int height, width;
    // The control clicked first, and how many Tab stops the walk goes on.
    const char* control;
    int stops;
    // What the user clicks back on: a caption or a group's title, by the
    // text it shows; and a box.
    const char* caption;
    const char* box;
};
void PrintTo(const ClickBackRow& r, std::ostream* os) { *os << r.name; }

class ClickBack : public ShownWindowTest<ClickBackRow> {
protected:
    // The steps up to the calculator as the active window; returns the
    // control the walk ended on.
    QWidget* leave_after_a_walk()
    {
        const ClickBackRow& r = GetParam();
        show_row_window();
        if (!frame)
            return nullptr;
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), control);
        calculator = open_calculator();
        EXPECT_NE(calculator, nullptr);
        ctrl_tab();
        EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
        EXPECT_EQ(QApplication::focusWidget(), control);
        for (int i = 0; i < r.stops; ++i)
            harness::press_key(Qt::Key_Tab);
        QWidget* left = QApplication::focusWidget();
        EXPECT_TRUE(left && left != control && frame->isAncestorOf(left))
            << "the walk ended on " << harness::widget_text(left);
        go_to_calculator();
        return left;
    }

    void go_to_calculator()
    {
        ctrl_tab();
        ASSERT_EQ(main()->workspace()->activeSubWindow(), calculator);
    }

    QMdiSubWindow* calculator = nullptr;
};

TEST_P(ClickBack, OffAControlTheFocusStaysWhereTheUserLeftIt)
{
    const ClickBackRow& r = GetParam();
    QWidget* left = leave_after_a_walk();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* window = frame->widget();

    click_on(reading(window, QString::fromUtf8(r.caption)));
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), left) << "after a click on " << r.caption;

    click_at(window, blank_spot(window));
    EXPECT_EQ(QApplication::focusWidget(), left) << "after a click on a blank spot";

    ASSERT_NO_FATAL_FAILURE(go_to_calculator());
    click_at(frame, title_bar_caption(frame));
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), left) << "after a click on the title bar";

    QWidget* box = window->findChild<QWidget*>(QLatin1String(r.box));
    click_on(box);
    EXPECT_EQ(QApplication::focusWidget(), box) << "after a click on " << r.box;
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickBack,
                         ::testing::Values(ClickBackRow{"Form17Caption", harness::termbench_edition, "Form17", 9000,
                                                        11940, "Grid", 8, "工作形式", "Text1"},
                                           ClickBackRow{"Form17GroupFrame", harness::termbench_edition, "Form17", 9000,
                                                        11940, "Grid", 8, "被动模式下模块地址", "Text1"},
                                           ClickBackRow{"Form16", harness::termbench_edition, "Form16", 8205, 11820,
                                                        "Text1(2)", 3, "接收区", "Text1(5)"},
                                           ClickBackRow{"ClassicForm8", classic_edition, "Form8", 8280, 11820,
                                                        "Text1(2)", 3, "接收区", "Text1(2)"}),
                         harness::row_name);

class Form17Click : public ProgramTest {
protected:
    void show_form17()
    {
        start_to_welcome();
        frame = show_active(main(), "Form17", 9000, 11940);
        ASSERT_NE(frame, nullptr);
    }
    // Whether the control lies wholly in the visible workspace.
    bool shown_whole(QWidget* w) const
    {
        QWidget* viewport = main()->workspace()->viewport();
        return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
    }
    QWidget* control(const char* name) const { return frame->widget()->findChild<QWidget*>(QLatin1String(name)); }
    // Whether the control lies partly in the visible workspace, partly below.
    bool cut_at_the_foot(QWidget* w) const
    {
        QWidget* viewport = main()->workspace()->viewport();
        const int top = w->mapTo(viewport, QPoint(0, 0)).y();
        return top < viewport->height() && top + w->height() > viewport->height();
    }
    QPoint scrolled() const
    {
        QMdiArea* area = main()->workspace();
        return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
    }

    QMdiSubWindow* frame = nullptr;
};

// The user walks by Tab to 退出 and opens the calculator, then clicks the box
// 短信密码 and a caption: the focus stays in the box, and a Space after it
// does not close the window.
TEST_F(Form17Click, ACaptionAfterABoxLeavesTheFocusInTheBox)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    QWidget* exit = control("Command10");
    QWidget* password = control("Text1");
    ASSERT_TRUE(exit && password);
    walk_round(exit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), exit);
    ASSERT_NE(open_calculator(), nullptr);

    click_on(password);
    ASSERT_EQ(QApplication::focusWidget(), password);
    ASSERT_EQ(main()->workspace()->activeSubWindow(), frame);
    click_on(reading(frame->widget(), QStringLiteral("工作形式")));
    EXPECT_EQ(QApplication::focusWidget(), password);
    harness::press_key(Qt::Key_Space);
    EXPECT_NE(form(QStringLiteral("Form17")), nullptr);
}

// At the program's first size Form17's grid lies partly below the workspace.
// A press on its top row leaves the workspace where it is, so that the row
// stays under the pointer; Tab back to the grid brings it into view.
TEST_F(Form17Click, APressOnThePartlyShownGridLeavesTheWorkspaceWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    auto* grid = qobject_cast<QAbstractItemView*>(control("Grid"));
    ASSERT_NE(grid, nullptr);
    QMdiArea* area = main()->workspace();
    const QPoint grid_top = grid->mapTo(area->viewport(), QPoint(0, 0));
    ASSERT_GT(grid_top.y() + grid->height(), area->viewport()->height()) << "the grid shows whole";
    const int v = area->verticalScrollBar()->value(), h = area->horizontalScrollBar()->value();

    const QRect top_row = grid->visualRect(grid->model()->index(0, 0));
    const QPoint at = grid->viewport()->mapTo(grid, top_row.center());
    ASSERT_LT(grid_top.y() + at.y(), area->viewport()->height()) << "the top row is out of view";
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, top_row.center());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(area->verticalScrollBar()->value(), v) << "during the press";
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, top_row.center());
    settle();
    EXPECT_EQ(area->verticalScrollBar()->value(), v) << "after the click";
    EXPECT_EQ(area->horizontalScrollBar()->value(), h);
    EXPECT_EQ(grid->mapTo(area->viewport(), at), grid_top + at) << "the row moved under the pointer";

    area->verticalScrollBar()->setValue(v);
    harness::press_key(Qt::Key_Tab);
    harness::press_key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_TRUE(shown_whole(grid)) << "Tab back to the grid did not bring it into view";
}

// In a shorter main window the user leaves Form17 on the grid, scrolls the
// workspace back to its top and works in the calculator. A click on the
// caption 工作形式 gives Form17 back with the focus on the grid, and the
// caption stays where it was; the next Tab stop and back show the grid.
TEST_F(Form17Click, AClickOnACaptionOfAnInactiveWindowLeavesTheWorkspaceWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    main()->resize(main()->width(), main()->height() * 2 / 3);
    settle();
    QWidget* grid = control("Grid");
    ASSERT_NE(grid, nullptr);
    click_on(grid);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QMdiSubWindow* calculator = open_calculator();
    ASSERT_NE(calculator, nullptr);
    QMdiArea* area = main()->workspace();
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
    calculator->move(area->viewport()->width() - calculator->width(), 0);
    settle();
    QWidget* caption = reading(frame->widget(), QStringLiteral("工作形式"));
    ASSERT_NE(caption, nullptr);
    const QPoint caption_at = caption->mapTo(area->viewport(), QPoint(0, 0));
    ASSERT_TRUE(area->viewport()->rect().contains(caption_at));
    ASSERT_NE(area->viewport()->childAt(caption_at + QPoint(1, 1)), calculator) << "the calculator covers it";

    click_on(caption);
    EXPECT_EQ(area->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(caption->mapTo(area->viewport(), QPoint(0, 0)), caption_at);

    harness::press_key(Qt::Key_Tab);
    harness::press_key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_TRUE(shown_whole(grid)) << "Tab back to the grid did not bring it into view";
}

// Another application takes the keyboard and the user comes back to the
// program (a click on it, Alt+Tab): the grid, partly below the workspace,
// has the focus again and the workspace stays where it was.
TEST_F(Form17Click, TheProgramBroughtBackLeavesTheWorkspaceWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    QWidget* grid = control("Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(cut_at_the_foot(grid));
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() / 2, 8));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    const QPoint before = scrolled();

    QApplication::setActiveWindow(nullptr);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QApplication::setActiveWindow(main());
    settle();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(scrolled(), before);
}

// 刷新, partly shown at the workspace's foot, clicked: it greys while it
// reads the module, and has the focus back at the end of the read with the
// workspace where it was, so that nothing moves under the pointer.
TEST_F(Form17Click, TheFocusGivenBackToAClickedButtonLeavesTheWorkspaceWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    line.plug<modsim::Tq31e>();
    auto* refresh = qobject_cast<QPushButton*>(control("Command8"));
    ASSERT_NE(refresh, nullptr);
    ASSERT_TRUE(cut_at_the_foot(refresh));
    const QPoint before = scrolled();

    QTest::mouseClick(refresh, Qt::LeftButton, {}, QPoint(refresh->width() / 2, 4));
    ASSERT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(clock.runUntil([&] { return refresh->isEnabled(); }, 20000));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), refresh);
    EXPECT_EQ(scrolled(), before);
}

// The user selects the whole of 醒后空闲延时(ms) and clicks beside it, on
// its caption, its group's frame, a blank spot or the title bar: the focus,
// the selection and the caret stay, so the digit typed next replaces the
// value.
TEST_F(Form17Click, AClickOffTheControlsKeepsTheSelectionOfTheBox)
{
    ASSERT_NO_FATAL_FAILURE(show_form17());
    auto* idle = qobject_cast<QLineEdit*>(control("Text13"));
    ASSERT_NE(idle, nullptr);
    QWidget* window = frame->widget();
    const std::vector<std::pair<const char*, std::function<void()>>> beside = {
        {"its caption", [&] { click_on(reading(window, QStringLiteral("醒后空闲延时(ms)"))); }},
        {"its group's frame", [&] { click_on(idle->parentWidget()); }},
        {"a blank spot", [&] { click_at(window, blank_spot(window)); }},
        {"the title bar", [&] { click_at(frame, title_bar_caption(frame)); }},
    };
    for (const auto& [where, click] : beside) {
        idle->setText(QStringLiteral("10000"));
        click_on(idle);
        harness::press_key(Qt::Key_End);
        harness::press_key(Qt::Key_Home, Qt::ShiftModifier);
        ASSERT_EQ(idle->selectedText(), QStringLiteral("10000"));
        click();
        EXPECT_EQ(QApplication::focusWidget(), idle) << "after a click on " << where;
        EXPECT_EQ(idle->selectedText(), QStringLiteral("10000")) << "after a click on " << where;
        harness::press_key(Qt::Key_7);
        EXPECT_EQ(idle->text(), QStringLiteral("7")) << "after a click on " << where;
    }
}
