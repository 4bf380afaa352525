// The baud-rate write: an answer within its 200 ms moves the PC's port, the
// status bar and shows its box; a later one is data and changes nothing.
#include "tq54_window_fixture.h"
#include "shell/shared.h"

using shell::shared;

TEST_F(Tq54WindowTest, BaudAnswerWithin200MsMovesThePortPanelAndShowsTheBox)
{
    open_form12();
    f12->Combo1->setCurrentText(QStringLiteral("19200bps"));
    click(f12->Command2);
    EXPECT_TRUE(shared.param_read_active);
    advance(20);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(line.baud(), 19200);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1,19200bps"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const harness::Box& box = dialogs.boxes()[0];
    EXPECT_EQ(box.text, QStringLiteral("模块波特率  19200bps  设置完成"));
    EXPECT_EQ(box.title, QStringLiteral("系统提示"));
    EXPECT_EQ(box.icon, platform::Icon::None);
    EXPECT_EQ(received(), QString());
    advance(180);
    EXPECT_FALSE(shared.param_read_active);
    EXPECT_FALSE(f12->Timer3->Enabled());
    // The module and the PC talk at the new rate.
    click(f12->Command5);
    advance(1000);
    EXPECT_EQ(f12->Label2->text(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(f12->Label4->text(), QStringLiteral("2020"));
}

TEST_F(Tq54WindowTest, ARateThePortRefusesIsReportedNotConfirmed)
{
    open_form12();
    const QString panel_before = panel(1);
    line.refuse_rates();
    f12->Combo1->setCurrentText(QStringLiteral("19200bps"));
    click(f12->Command2);
    advance(20);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(line.baud(), 9600);
    EXPECT_EQ(panel(1), panel_before);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              QStringLiteral("模块波特率已改为19200bps，但串口设备 /dev/ttyS0 无法改用这个波特率"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Exclamation);
}

// The wait for the answer ends with the parser between frames: bytes of a
// reply cut off in it show as data at once, not with the next byte.
TEST_F(Tq54WindowTest, BytesLeftOfACutOffReplyShowWhenTheBaudWaitEnds)
{
    open_form12();
    module->answering = false;
    click(f12->Command2);
    inject_hex("D7F300"); // a port answer, cut off
    advance(100);
    EXPECT_EQ(received(), QString());
    advance(100);
    EXPECT_FALSE(shared.param_read_active);
    EXPECT_EQ(received(), QStringLiteral("00:"));
}

TEST_F(Tq54WindowTest, BaudAnswerAfter300MsIsDataAndThePortStays)
{
    open_form12();
    module->reply_delay_ms = 300;
    f12->Combo1->setCurrentText(QStringLiteral("57600bps"));
    const QString panel_before = panel(1);
    click(f12->Command2);
    advance(200);
    EXPECT_FALSE(shared.param_read_active);
    advance(100);
    EXPECT_EQ(received(), QStringLiteral("D7:F2:0A:"));
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(line.baud(), 9600);
    EXPECT_EQ(panel(1), panel_before);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq54WindowTest, BaudCodeOutsideTheListLeavesThePortAndStillShowsTheBox)
{
    open_form12();
    module->answering = false;
    const QString panel_before = panel(1);
    click(f12->Command2);
    inject_hex("D7F20B"); // 115200 bit/s: not followed
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(panel(1), panel_before);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率    设置完成"));
}

TEST_F(Tq54WindowTest, BaudWriteStartsFromACleanParser)
{
    open_form12();
    module->answering = false;
    // A reply cut off in an earlier read-back leaves the parser inside it.
    click(f12->Command5);
    advance(700);
    inject_hex("D7F300");
    advance(300);
    f12->Combo1->setCurrentText(QStringLiteral("4800bps"));
    click(f12->Command2);
    inject_hex("D7F205");
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("4800,n,8,1"));
    EXPECT_EQ(shared.parse_state, 0);
}

// A baud-rate write during a read-back: its 200 ms end the wait for answers
// until the read-back's next tick, so an answer that comes between is data.
TEST_F(Tq54WindowTest, BaudWriteDuringAReadBackLeavesAGapOfData)
{
    open_form12();
    module->reply_delay_ms = 100;
    const qint64 t0 = now();
    click(f12->Command5);
    advance(250);
    click(f12->Command2); // answered at 350 ms, within its 200 ms
    advance(150);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  9600bps  设置完成"));
    advance(850); // the protocol answer comes at 500 ms, after the wait ended at 450 ms
    EXPECT_EQ(now() - t0, 1250);
    EXPECT_EQ(received(), QStringLiteral("D7:F4:00:80:\n"));
    EXPECT_EQ(f12->Label3->text(), QString());
    EXPECT_EQ(f12->Label4->text(), QStringLiteral("2020"));
    EXPECT_EQ(f12->Label5->text(), QStringLiteral("TQ54-V1.0  "));
    EXPECT_EQ(domain(), QStringLiteral("tq54.example.net"));
}
