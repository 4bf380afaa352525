// Form12 takes the port over with every byte as data: a read-back that
// another window, or an earlier Form12, left running is over.
#include "tq54_window_fixture.h"
#include "modsim/tq52.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"

using shell::shared;

// Form8's refresh is cut off mid-way, with param_read_active still set, by unloading the window.
// Form12, opened through its dialog, must then show a protocol-shaped frame as hex data and leave
// Label3 blank.
TEST_F(Tq54WindowTest, DataAfterATq52WindowClosedMidRefreshAreShownNotParsed)
{
    start_to_welcome();
    line.plug<modsim::Tq52>();
    main()->MSComm1.setPortOpen(true);
    shell::set_receive_mode(6);
    shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
    auto* f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
    click(f8->Command1[tq52::Tq52CommWindow::refresh_button]);
    advance(150);
    ASSERT_TRUE(shared.param_read_active);
    f8->unload();
    harness::settle();

    auto* dialog = new tq54::Tq54Dialog;
    dialog->show();
    click(dialog->Command1);
    f12 = form<tq54::Tq54TestWindow>(QStringLiteral("Form12"));
    ASSERT_NE(f12, nullptr);
    inject_hex("D7F40000");
    EXPECT_EQ(received(), QStringLiteral("D7:F4:00:00:"));
    EXPECT_EQ(f12->Label3->text(), QString());
}

// The flag is set by hand with no read-back running, so opening Form12 alone must clear it before
// any byte arrives.
TEST_F(Tq54WindowTest, OpeningClearsAReadBackFlagLeftSet)
{
    start_to_welcome();
    line.plug<modsim::Tq54>();
    shared.param_read_active = true;
    auto* dialog = new tq54::Tq54Dialog;
    dialog->show();
    click(dialog->Command1);
    f12 = form<tq54::Tq54TestWindow>(QStringLiteral("Form12"));
    EXPECT_FALSE(shared.param_read_active);
    inject_hex("D7F40000");
    EXPECT_EQ(received(), QStringLiteral("D7:F4:00:00:"));
}

// Closed at 300 ms, only the 200 ms query has gone out. writes() still holds one frame a second
// later, so closing also stopped the remaining ticks.
TEST_F(Tq54WindowTest, ClosingMidReadBackEndsItAndThePortCloses)
{
    open_form12();
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1,9600bps"));
    click(f12->Command5);
    advance(300);
    click(f12->Command7);
    EXPECT_EQ(form("Form12"), nullptr);
    EXPECT_FALSE(line.is_open());
    EXPECT_FALSE(shared.param_read_active);
    EXPECT_EQ(shared.param_step, 0);
    // The port panel no longer names the port it closed.
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    advance(1000);
    EXPECT_EQ(writes().size(), 1);
}
