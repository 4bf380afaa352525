// The sender's number of the latest message: drawn readable in its box, which
// takes no typing and is not reached by Tab.
#include "terminal_fixture.h"
#include "harness/contrast.h"
#include "harness/keys.h"
#include "platform/readable_colours.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

TEST_F(TerminalTest, TheSendersNumberIsReadableAndClosedToTyping)
{
    open_terminal(true, true);
    choose_manner(0);
    QLineEdit* box = w->box(Window::sender_box);
    module->sms().deliver(0xD7, h("013800138000"), h("4E16754C"));
    advance(200);
    ASSERT_EQ(sender(), QStringLiteral("13800138000"));

    const harness::InkOnGround drawn = harness::ink_on_ground(box);
    EXPECT_GE(drawn.ratio, platform::readable_contrast)
        << "ink " << drawn.ink.name().toStdString() << " on " << drawn.ground.name().toStdString();
    // The face of a box that takes no typing, as the other grey faces.
    EXPECT_EQ(drawn.ground, box->palette().color(QPalette::Disabled, QPalette::Base));

    // Tab goes round the window without stopping in it; typed keys change
    // nothing once a click has given it the focus.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_FALSE(harness::tab_to(box));
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("12"));
    harness::press_key(Qt::Key_Backspace);
    EXPECT_EQ(sender(), QStringLiteral("13800138000"));
    // Its number can be selected to copy.
    box->selectAll();
    EXPECT_EQ(box->selectedText(), QStringLiteral("13800138000"));
}
