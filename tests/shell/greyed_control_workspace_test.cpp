// A window of the workspace whose button is grey holds the focus for it: the
// window itself taking the focus scrolls nothing and is not what the
// workspace gives back; a window given back while its button is still grey
// holds the focus again, and the button has it once usable, but not once the
// user has gone to another window meanwhile; a window closed while it holds
// the focus gives back the one under it as the user left it.
#include "harness/keys.h"
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"
#include "tq52e/tq52e_comm_window.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>

using namespace harness;

class GreyedControlWorkspace : public ProgramTest {
protected:
    tq31e::Tq31eParamWindow* show_form17()
    {
        start_to_welcome();
        line.plug<modsim::Tq31e>();
        main()->MSComm1.setPortOpen(true);
        QApplication::setActiveWindow(main());
        shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
        return form<tq31e::Tq31eParamWindow>(QStringLiteral("Form17"));
    }
    int scrolled() const { return main()->workspace()->verticalScrollBar()->value(); }
    QMdiSubWindow* active_frame() const { return main()->workspace()->activeSubWindow(); }
};

TEST_F(GreyedControlWorkspace, WindowGivenBackWhileItsButtonIsGreyHoldsTheFocusForIt)
{
    tq31e::Tq31eParamWindow* f17 = show_form17();
    ASSERT_NE(f17, nullptr);
    QWidget* frame = f17->parentWidget();
    ASSERT_TRUE(tab_to(f17->Command8));
    const int shown = scrolled();
    ASSERT_GT(shown, 0);

    press_key(Qt::Key_Space);
    ASSERT_FALSE(f17->Command8->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f17);
    EXPECT_EQ(scrolled(), shown);

    ctrl_tab();
    ASSERT_EQ(active_frame(), form(QStringLiteral("Form3"))->parentWidget());
    ctrl_tab();
    ASSERT_EQ(active_frame(), frame);
    EXPECT_EQ(QApplication::focusWidget(), f17);
    EXPECT_EQ(scrolled(), shown);

    ASSERT_TRUE(clock.runUntil([&] { return f17->Command8->isEnabled(); }, 20000));
    EXPECT_EQ(QApplication::focusWidget(), f17->Command8);
}

TEST_F(GreyedControlWorkspace, ButtonUsableAgainLeavesTheFocusInTheWindowTheUserWentTo)
{
    tq31e::Tq31eParamWindow* f17 = show_form17();
    ASSERT_NE(f17, nullptr);
    QWidget* welcome = form(QStringLiteral("Form3"));
    focus_by_tab(f17->Command8);
    press_key(Qt::Key_Space);
    ASSERT_FALSE(f17->Command8->isEnabled());

    ctrl_tab();
    ASSERT_EQ(active_frame(), welcome->parentWidget());
    QWidget* went = QApplication::focusWidget();
    ASSERT_TRUE(went && welcome->isAncestorOf(went)) << went;

    QSignalSpy activated(main()->workspace(), &QMdiArea::subWindowActivated);
    ASSERT_TRUE(clock.runUntil([&] { return f17->Command8->isEnabled(); }, 20000));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), went);
    EXPECT_EQ(active_frame(), welcome->parentWidget());
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(GreyedControlWorkspace, WindowClosedWhileItHoldsTheFocusGivesBackTheOneUnderIt)
{
    tq31e::Tq31eParamWindow* f17 = show_form17();
    ASSERT_NE(f17, nullptr);
    focus_by_tab(f17->Text10);
    shell::show_child(QStringLiteral("Form16"), 0, 0, 8205, 11820);
    auto* f16 = form<tq52e::Tq52eCommWindow>(QStringLiteral("Form16"));
    ASSERT_NE(f16, nullptr);
    // 退出 greys itself, then closes its window.
    focus_by_tab(f16->Command1[tq52e::Tq52eCommWindow::exit_button]);
    press_key(Qt::Key_Space);
    settle();
    ASSERT_EQ(form(QStringLiteral("Form16")), nullptr);
    EXPECT_EQ(active_frame(), f17->parentWidget());
    EXPECT_EQ(QApplication::focusWidget(), f17->Text10);
}
