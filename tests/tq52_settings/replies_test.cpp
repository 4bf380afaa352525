// rx_settings_reply on its own: what each reply writes into Form1, the status
// boxes, dropped codes and values, and the baud-rate acknowledgement that
// moves the PC's port.
#include "settings_window_fixture.h"

namespace {
// One reply as hex, the Label1 index it fills and the text expected there.
struct LabelCase {
    const char* reply;
    int label;
    const char* text;
};
// One reply as hex and the box text and title it should raise.
struct BoxCase {
    const char* reply;
    const char* text;
    const char* title;
};
} // namespace

// One reply can fill several labels: D7F4 fills 0 and 27 from four bytes, D7E1 fills 7, 8, 33 and
// 34.
TEST_F(Tq52SettingsWindowTest, RepliesFillTheValueLabels)
{
    open_tq52_settings_window();
    const LabelCase cases[] = {
        {"D7F60002EE", 3, "300秒"},
        {"D7F60002EF", 3, "300.4秒"},
        {"D7F6000000", 3, "0秒"},
        // Read unsigned: a high byte of 80 or more is no negative count.
        {"D7F6008000", 3, "13107.2秒"},
        {"D7F600FFFF", 3, "26214秒"},
        {"D7F4031234567F", 0, "12:34:"},
        {"D7F4031234567F", 27, "56:7F:"},
        {"D7E10001040A03", 7, "1"},
        {"D7E10001040A03", 8, "4"},
        {"D7E10001040A03", 33, "10"},
        {"D7E10001040A03", 34, "P83模式"},
        {"D7E10001040A00", 34, "16进制ASCII"},
        {"D7E10001040AFF", 34, "P83模式"},
        {"D7F80001", 4, "主动方式"},
        {"D7F80000", 4, "被动方式"},
        {"D7F900FF", 5, "格式传输"},
        {"D7F90000", 5, "透明传输"},
        {"D7FB0001", 6, "方式1"},
        {"D7FB0000", 6, "方式2"},
        {"D7E2004142", 30, "41:42:"},
        {"D7F300ABCD", 1, "AB:CD:"},
        {"D7F500A1B2C3D4E5F60718", 0, "A1:B2:"},
        {"D7F7000102A0FF", 2, "01:02:A0:FF:"},
        {"D7EC5441353256322E31304142", 9, "TA52V2.10AB"},
    };
    for (const LabelCase& c : cases) {
        receive(c.reply);
        EXPECT_EQ(value(c.label), QString::fromUtf8(c.text)) << c.reply;
        EXPECT_EQ(shell::shared.parse_state, 0) << c.reply;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
    // Each version byte is one character, whatever its code.
    receive("D7EC5441353256322E313041B1");
    // The byte B1 still becomes one character, so the version stays eleven long.
    EXPECT_EQ(value(9).size(), 11);
    EXPECT_TRUE(value(9).startsWith(QStringLiteral("TA52V2.10A")));
}

// Bytes arrive one per receive event with noise bytes 00, 11, D6 and FF before or between replies;
// the noise is dropped and every reply around it still lands.
TEST_F(Tq52SettingsWindowTest, RepliesByteByByteWithNoiseBetween)
{
    open_tq52_settings_window();
    const QByteArray stream = QByteArray::fromHex("00D7F4031234567F11D7F60002EF"
                                                  "D6D7EC5441353256322E31304142FF"
                                                  "D7E10001040A03D7F80001D7F2FFD7E2004142");
    for (char b : stream)
        line.inject(QByteArray(1, b));
    EXPECT_EQ(value(0), QStringLiteral("12:34:"));
    EXPECT_EQ(value(27), QStringLiteral("56:7F:"));
    EXPECT_EQ(value(3), QStringLiteral("300.4秒"));
    EXPECT_EQ(value(9), QStringLiteral("TA52V2.10AB"));
    EXPECT_EQ(value(34), QStringLiteral("P83模式"));
    EXPECT_EQ(value(4), QStringLiteral("主动方式"));
    EXPECT_EQ(value(30), QStringLiteral("41:42:"));
    EXPECT_EQ(shell::shared.parse_state, 0);
    // The baud acknowledgement with code FF showed its box with no rate.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率    设置完成"));
}

// A reply arriving while a status box is modal is still parsed, and the reply after the box closes
// lands too, with only one box raised in all.
TEST_F(Tq52SettingsWindowTest, RepliesHandledWhileAStatusBoxIsOpen)
{
    open_tq52_settings_window();
    dialogs.answer_next([this](const harness::Box&) {
        receive("D7F60002EE");
        EXPECT_EQ(value(3), QStringLiteral("300秒"));
        return platform::Answer::Ok;
    });
    receive("D7FD01");
    receive("D7F80000");
    EXPECT_EQ(value(4), QStringLiteral("被动方式"));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

TEST_F(Tq52SettingsWindowTest, StatusReportsShowTheirBoxes)
{
    open_tq52_settings_window();
    const BoxCase cases[] = {
        {"D7FD01", "模块初始化已经完成，您可以接收和发射数据了", "提示信息"},
        {"D7FD0702", "模块通信有故障，可能是没有登陆网络，请等待", "提示信息"},
        {"D733FD03", "模块通信故障，本模块现在无法通信，请等待……", "错误提示"},
    };
    // Each pass clears the boxes and checks the parser is back at state 0 from inside the box
    // handler.
    for (const BoxCase& c : cases) {
        dialogs.clear_boxes();
        dialogs.answer_next([](const harness::Box&) {
            // The reply is closed before its box opens.
            EXPECT_EQ(shell::shared.parse_state, 0);
            return platform::Answer::Ok;
        });
        receive(c.reply);
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.reply;
        EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    }
}

// A D7E2 reply ends a refresh even when none runs: with the button switched off and param_step set
// to 5 by hand, it re-enables Command1[4] and resets the step to 0.
TEST_F(Tq52SettingsWindowTest, ReplyEndingTheRefreshActsAlsoWithoutOne)
{
    open_tq52_settings_window();
    f->Command1[4]->setEnabled(false);
    shell::shared.param_step = 5;
    receive("D7E2003030");
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_EQ(shell::shared.param_step, 0);
}

// Picking 19200 and pressing Command1[8] gets an acknowledgement within 50 ms that moves MSComm1
// and the line to 19200, keeps the port open, updates panel 1 and raises the system box naming the
// rate.
TEST_F(Tq52SettingsWindowTest, BaudAcknowledgementMovesThePort)
{
    open_tq52_settings_window();
    pick(f->Combo7, QStringLiteral("19200bps"));
    click(f->Command1[8]);
    advance(50);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_TRUE(main()->MSComm1.PortOpen());
    EXPECT_EQ(line.baud(), 19200);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--19200,n,8,1"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  19200bps  设置完成"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    // Both ends now speak 19200: a read goes through.
    click(f->Command1[4]);
    advance(1000);
    EXPECT_EQ(value(9), QString::fromLatin1(module->version));
}

// The module has taken the rate, the PC's port cannot follow: no "设置完成",
// the port and panel 1 keep the rate the port still runs at, and a box says
// why. During a refresh the label still shows the module's rate.
TEST_F(Tq52SettingsWindowTest, ARateThePortRefusesIsReportedNotConfirmed)
{
    open_tq52_settings_window();
    dialogs.clear_boxes();
    const QString panel_before = panel(1);
    // The fake line rejects every new rate, so in both passes the port stays at 9600 and only the
    // box carries the module's new rate.
    line.refuse_rates();
    for (bool refresh : {false, true}) {
        dialogs.clear_boxes();
        // The same port-error box with the exclamation icon appears with and without a refresh
        // running.
        shell::shared.param_read_active = refresh;
        receive("D7F208");
        EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
        EXPECT_EQ(line.baud(), 9600);
        EXPECT_EQ(panel(1), panel_before);
        ASSERT_EQ(dialogs.boxes().size(), 1u) << refresh;
        EXPECT_EQ(dialogs.boxes()[0].text,
                  QStringLiteral("模块波特率已改为19200bps，但串口设备 /dev/ttyS0 无法改用这个波特率"));
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
        EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Exclamation);
    }
    // Label 2 ends as 19200bps, set during the refresh pass.
    EXPECT_EQ(value(2), QStringLiteral("19200bps"));
}

// A device that fails as the rate changes says so, not that the rate is
// refused.
TEST_F(Tq52SettingsWindowTest, ARateChangeOnAFailedDeviceNamesTheFailure)
{
    open_tq52_settings_window();
    dialogs.clear_boxes();
    // Same code 08, but the device fails rather than refusing, so the box ends with the failure
    // wording.
    line.refuse_rates(platform::FaultKind::device_failed);
    receive("D7F208");
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              QStringLiteral("模块波特率已改为19200bps，但串口设备 /dev/ttyS0 已被拔出或出现故障"));
}

TEST_F(Tq52SettingsWindowTest, BaudAcknowledgementOfEachCode)
{
    open_tq52_settings_window();
    // Codes 03 to 0A map to rates 1200 to 57600; each acknowledgement sets MSComm1 to that rate
    // and names it in the box.
    const std::pair<const char*, const char*> cases[] = {
        {"03", "1200"},  {"04", "2400"},  {"05", "4800"},  {"06", "9600"},
        {"07", "14400"}, {"08", "19200"}, {"09", "38400"}, {"0A", "57600"},
    };
    for (auto [code, rate] : cases) {
        dialogs.clear_boxes();
        receive((QByteArray("D7F2") + code).constData());
        const QString r = QLatin1String(rate);
        EXPECT_EQ(main()->MSComm1.Settings(), r + QStringLiteral(",n,8,1"));
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  ") + r + QStringLiteral("bps  设置完成"));
        // Put the PC back where the injected bytes can reach it.
        main()->MSComm1.setSettings(QStringLiteral("9600,n,8,1"));
    }
}

TEST_F(Tq52SettingsWindowTest, BaudCodeWithoutRateLeavesThePort)
{
    open_tq52_settings_window();
    dialogs.clear_boxes();
    // Code 00 has no rate: the port and panel stay at 9600 and the box leaves the rate blank
    // between its two-space pads, giving four spaces.
    receive("D7F200");
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率    设置完成"));
    // During a refresh the label is emptied instead.
    shell::shared.param_read_active = true;
    receive("D7F200");
    // During a refresh the same code empties label 2.
    EXPECT_EQ(value(2), QString());
}

TEST_F(Tq52SettingsWindowTest, BaudCode115200IsFollowedLikeTheOtherRates)
{
    open_tq52_settings_window();
    dialogs.clear_boxes();
    // Code 0B, one past 0A in the table above, gives 115200 and is handled like the others.
    receive("D7F20B");
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("115200,n,8,1"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--115200,n,8,1"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  115200bps  设置完成"));
}
