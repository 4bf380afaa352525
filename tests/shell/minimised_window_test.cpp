// A window of the workspace minimised from its title bar: none of its hidden
// controls keeps the focus, so keys typed meanwhile change no box and write
// nothing to the module. Brought back by the bar's restore button, a
// double-click on the bar, Ctrl+Tab or the 窗口 menu, it has the focus on the
// control the user left; a window that held the focus for its grey button
// gives it to the button once usable.
#include "harness/case_names.h"
#include "harness/entry_ways.h"
#include "harness/title_bar.h"
#include "harness/widget_print.h"
#include "modsim/tq54.h"
#include "tq54/tq54_test_window.h"
#include "workspace_fixture.h"
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace harness;

class MinimisedWindow;

namespace {

struct RestoreRow {
    const char* name;
    void (*restore)(MinimisedWindow&);
};
void PrintTo(const RestoreRow& r, std::ostream* os) { *os << r.name; }

// The text of every box of the window that the user types into.
QStringList box_texts(QWidget* window)
{
    QStringList texts;
    for (QWidget* box : window->findChildren<QWidget*>()) {
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* area = qobject_cast<QPlainTextEdit*>(box);
        if ((line && !line->isReadOnly()) || (area && !area->isReadOnly()))
            texts << QString::fromStdString(widget_text(box)) + QStringLiteral(": ") + box_text(box);
    }
    return texts;
}

} // namespace

class MinimisedWindow : public ProgramTest, public ::testing::WithParamInterface<RestoreRow> {
public:
    static void restore_button(MinimisedWindow& t)
    {
        click_title_bar(t.frame, title_bar_button(t.frame, QStyle::SC_TitleBarNormalButton));
    }
    static void double_click(MinimisedWindow& t) { double_click_title_bar(t.frame, title_bar_caption(t.frame)); }
    static void ctrl_tab_there_and_back(MinimisedWindow& t)
    {
        ctrl_tab();
        ASSERT_NE(t.main()->workspace()->activeSubWindow(), t.frame);
        ASSERT_TRUE(t.frame->isMinimized());
        ctrl_tab();
    }
    static void windows_menu(MinimisedWindow& t)
    {
        QMenu* windows = t.main()->windows;
        emit windows->aboutToShow();
        for (QAction* a : windows->actions())
            if (a->text() == t.frame->windowTitle())
                a->trigger();
        settle();
    }

protected:
    // Form12 over the welcome page, the active window, a TQ54 at the far
    // end; the user clicks into 通信端口.
    void open_form12()
    {
        start_to_welcome();
        line.plug<modsim::Tq54>();
        frame = show_active(main(), "Form12", 8280, 11280);
        ASSERT_NE(frame, nullptr);
        f12 = form<tq54::Tq54TestWindow>(QStringLiteral("Form12"));
    }
    void minimise()
    {
        click_title_bar(frame, title_bar_button(frame, QStyle::SC_TitleBarMinButton));
        ASSERT_TRUE(frame->isMinimized());
    }
    // Space, Enter and a digit, as the user presses them.
    static void press_keys()
    {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_5})
            press_key(key);
        settle();
    }
    void expect_restored()
    {
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    }

    QMdiSubWindow* frame = nullptr;
    tq54::Tq54TestWindow* f12 = nullptr;
};

TEST_P(MinimisedWindow, KeysReachNoHiddenControlAndTheBoxHasTheFocusBack)
{
    ASSERT_NO_FATAL_FAILURE(open_form12());
    QTest::mouseClick(f12->Text4, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f12->Text4);
    const QStringList boxes = box_texts(f12);
    line.clear_writes();

    ASSERT_NO_FATAL_FAILURE(minimise());
    EXPECT_EQ(QApplication::focusWidget(), frame);
    press_keys();
    EXPECT_TRUE(line.writes().empty()) << "a key wrote " << line.writes().front().bytes.toHex(' ').toStdString();
    EXPECT_EQ(box_texts(f12), boxes);
    ASSERT_NE(form(QStringLiteral("Form12")), nullptr);

    ASSERT_NO_FATAL_FAILURE(GetParam().restore(*this));
    expect_restored();
    EXPECT_EQ(QApplication::focusWidget(), f12->Text4);
}

// 读取参数 greys itself while it reads the module back; the window,
// minimised meanwhile, gives its focus to none of its hidden controls, and
// brought back, to 读取参数 once usable, whether the read ended before or
// after.
TEST_P(MinimisedWindow, AWindowHoldingTheFocusForItsGreyButtonGivesItToTheButton)
{
    ASSERT_NO_FATAL_FAILURE(open_form12());
    QPushButton* read = f12->Command5;
    QTest::mouseClick(read, Qt::LeftButton);
    settle();
    ASSERT_FALSE(read->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), f12);
    const QStringList boxes = box_texts(f12);

    ASSERT_NO_FATAL_FAILURE(minimise());
    EXPECT_EQ(QApplication::focusWidget(), frame);
    press_keys();
    ASSERT_NO_FATAL_FAILURE(GetParam().restore(*this));
    expect_restored();
    EXPECT_EQ(QApplication::focusWidget(), f12) << "while 读取参数 is grey";
    ASSERT_TRUE(clock.runUntil([&] { return read->isEnabled(); }, 20000));
    EXPECT_EQ(QApplication::focusWidget(), read);

    read->click();
    settle();
    ASSERT_FALSE(read->isEnabled());
    ASSERT_NO_FATAL_FAILURE(minimise());
    ASSERT_TRUE(clock.runUntil([&] { return read->isEnabled(); }, 20000));
    EXPECT_EQ(QApplication::focusWidget(), frame) << "after the read, minimised";
    press_keys();
    EXPECT_EQ(box_texts(f12), boxes);
    ASSERT_NO_FATAL_FAILURE(GetParam().restore(*this));
    expect_restored();
    EXPECT_EQ(QApplication::focusWidget(), read);
}

// The user leaves Form12 from 通信端口, comes back by a click on 用户域名 and
// minimises the window: restored, it has the focus on 用户域名, not on the
// box the frame kept from the earlier departure.
TEST_P(MinimisedWindow, TheControlClickedLastHasTheFocusBack)
{
    ASSERT_NO_FATAL_FAILURE(open_form12());
    QTest::mouseClick(f12->Text4, Qt::LeftButton);
    ctrl_tab();
    ASSERT_NE(main()->workspace()->activeSubWindow(), frame);
    QTest::mouseClick(f12->Text1, Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f12->Text1);

    ASSERT_NO_FATAL_FAILURE(minimise());
    ASSERT_NO_FATAL_FAILURE(GetParam().restore(*this));
    expect_restored();
    EXPECT_EQ(QApplication::focusWidget(), f12->Text1);
}

INSTANTIATE_TEST_SUITE_P(RestoredBy, MinimisedWindow,
                         ::testing::Values(RestoreRow{"RestoreButton", &MinimisedWindow::restore_button},
                                           RestoreRow{"DoubleClickOnTheBar", &MinimisedWindow::double_click},
                                           RestoreRow{"CtrlTab", &MinimisedWindow::ctrl_tab_there_and_back},
                                           RestoreRow{"WindowsMenu", &MinimisedWindow::windows_menu}),
                         harness::row_name);
