// What the terminal's receiver makes of the module's short-message traffic in
// each work mode and transmission: answers logged and named in panel 2,
// message bytes gathered for the display, whole, byte by byte and mixed with
// noise.
#include "terminal_fixture.h"
#include "harness/case_names.h"

namespace {

// One traffic row: the mode the terminal opens in, the request preset as waiting (0 none, 1 read,
// 2 status, 3 send), the bytes arriving, and what the log, panel 2 and the gathered text must be
// afterwards.
struct TrafficCase {
    const char* name;
    bool active;
    bool format;
    qint16 passive_cmd;
    QByteArray bytes;
    const char* log;      // the frame log's text afterwards
    const char* state;    // panel 2's word, or nullptr: unchanged
    const char* gathered; // rx_hex_text before the display
};
void PrintTo(const TrafficCase& c, std::ostream* os) { *os << c.name; }

} // namespace

// Each row runs twice, with its bytes injected at once and a byte at a time. Both runs must end
// the same way, so no result may depend on how the bytes are split.
class TerminalTraffic : public TerminalTest, public ::testing::WithParamInterface<std::tuple<TrafficCase, bool>> {};

TEST_P(TerminalTraffic, ReceiverLogsAnswersAndGathersMessages)
{
    const auto& [c, byte_by_byte] = GetParam();
    open_terminal(c.active, c.format);
    shell::shared.passive_cmd = c.passive_cmd;
    if (byte_by_byte)
        for (char b : c.bytes)
            line.inject(QByteArray(1, b));
    else
        line.inject(c.bytes);
    EXPECT_EQ(log(), QString::fromUtf8(c.log));
    EXPECT_EQ(panel(2),
              c.state ? QStringLiteral("模块状态：") + QString::fromUtf8(c.state) : QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(shell::shared.rx_hex_text, QString::fromUtf8(c.gathered));
    // Gathered bytes show 200 ms after the last of them.
    EXPECT_EQ(w->rTimer->Enabled(), *c.gathered != '\0');
    if (w->rTimer->Enabled()) {
        EXPECT_EQ(w->rTimer->Interval(), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TerminalTraffic,
    ::testing::Combine(
        ::testing::Values(
            TrafficCase{"FormatSent", true, true, 3, h("D7FA"), "接收  D7:FA:\n", "发送成功", ""},
            TrafficCase{"FormatFailed", true, true, 3, h("D7FC"), "接收  D7:FC:\n", "发送失败", ""},
            TrafficCase{"FormatOffline", true, true, 3, h("D7FF"), "接收  D7:FF:\n", "没有上网", ""},
            TrafficCase{"FormatNoiseAfterD7", true, true, 3, h("55 D7 55 FA"), "接收  D7:FA:\n", "发送成功", ""},
            TrafficCase{"FormatMessage", true, true, 0, h("D701") + QByteArray(16, 'A'), "", "接收短信",
                        "D7:01:41:41:41:41:41:41:41:41:41:41:41:41:41:41:41:41:"},
            TrafficCase{"FormatEnglishMessage", true, true, 0, h("D8 01 02"), "", nullptr, "D8:01:02:"},
            // An answer behind a message is gathered with it.
            TrafficCase{"AnswerBehindMessage", true, true, 0, h("D7 01 33 D7 FA"), "", "接收短信", "D7:01:33:D7:FA:"},
            TrafficCase{"TransparentBytes", true, false, 0, h("414243"), "", nullptr, "41:42:43:"},
            TrafficCase{"PassiveReadEmpty", false, true, 1, h("21 1234 0000 0D"), "接收  21:12:34:00:00:0D:\n",
                        "读短信空", ""},
            TrafficCase{"PassiveReadMessage", false, false, 1, h("21 1234 0003 414243 0D"), "", "接收短信",
                        "21:12:34:00:03:41:42:43:0D:"},
            TrafficCase{"PassiveStatusSent", false, true, 2, h("21 1234 01 00 0D"), "接收  21:12:34:01:00:0D:\n",
                        "发送成功", ""},
            TrafficCase{"PassiveStatusFailed", false, true, 2, h("21 1234 01 01 0D"), "接收  21:12:34:01:01:0D:\n",
                        "发送失败", ""},
            TrafficCase{"PassiveStatusSending", false, true, 2, h("21 1234 01 02 0D"), "接收  21:12:34:01:02:0D:\n",
                        "正在发送", ""},
            TrafficCase{"PassiveStatusUnknown", false, true, 2, h("21 1234 01 07 0D"), "接收  21:12:34:01:07:0D:\n",
                        nullptr, ""},
            TrafficCase{"PassiveMessageSent", false, true, 3, h("21 1234 00 0D"), "接收  21:12:34:00:\n", "格式正确",
                        ""},
            TrafficCase{"PassiveFormatError", false, true, 3, h("3F 010203"), "接收  3F:01:02:03:\n", "格式错误", ""},
            // "%" and "@" have no case: dropped a byte at a time, as noise is.
            TrafficCase{"PassiveNoise", false, true, 3, h("25 000000 40 000000 3F 010203"), "接收  3F:01:02:03:\n",
                        "格式错误", ""},
            // No request waits: every byte after the address is dropped.
            TrafficCase{"PassiveWithoutRequest", false, true, 0, h("21 1234 00 0D 3F 010203"), "", nullptr, ""}),
        ::testing::Bool()),
    [](const auto& info) {
        // Appends the splitting to the row's name, so each row gives a _Whole and a _ByteByByte
        // test.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_ByteByByte" : "_Whole");
    });

// The message must not show 1 ms after arriving. It shows at 200 ms with the sender's number
// filled in, and parse_state is back at 0.
TEST_F(TerminalTest, MessageFromTheModuleIsShownTwoHundredMsAfterItsLastByte)
{
    open_terminal(true, true);
    choose_manner(0);
    const QByteArray phone = h("013900139000");
    module->sms().deliver(0xD7, phone, h("4E16754C"));
    advance(1);
    EXPECT_EQ(received(), QString());
    advance(199);
    EXPECT_EQ(received(), QStringLiteral("世界\n"));
    EXPECT_EQ(sender(), QStringLiteral("13900139000"));
    EXPECT_EQ(shell::shared.parse_state, 0);
}

// The byte at 150 ms restarts the 200 ms wait, so nothing shows at 349 ms. At 350 ms all three
// bytes show as one text and one log line.
TEST_F(TerminalTest, TwoBlocksWithin200MsAreShownAsOne)
{
    open_terminal(true, false);
    choose_manner(1);
    line.inject(h("4142"));
    advance(150);
    line.inject(h("43"));
    advance(199);
    EXPECT_EQ(received(), QString());
    advance(1);
    EXPECT_EQ(received(), QStringLiteral("ABC\n"));
    EXPECT_EQ(log(), QStringLiteral("接收  41:42:43:\n"));
}

// Of 65546 bytes, the part shown at once is a prefix of at least (65536 − 8) × 3 characters of
// "41:" text. The rest stays in rx_hex_text until the 200 ms timer shows it with the closing line
// break.
TEST_F(TerminalTest, EndlessStreamIsShownInPartsEach64KB)
{
    open_terminal(true, false);
    choose_manner(2);
    line.inject(QByteArray(64 * 1024 + 10, 'A'));
    // The first 64 KB show at once, but for their last bytes, which carry on
    // the block with the rest.
    const QString whole = QStringLiteral("41:").repeated(64 * 1024 + 10);
    const QString part = received();
    EXPECT_GE(part.size(), (64 * 1024 - 8) * 3);
    EXPECT_TRUE(whole.startsWith(part));
    EXPECT_TRUE(part + shell::shared.rx_hex_text == whole);
    advance(200);
    EXPECT_TRUE(received() == whole + QStringLiteral("\n"));
}

// The read returns the message the module holds. The second read gets the empty answer: 21,
// address 00 00, length 0000, then 0D.
TEST_F(TerminalTest, PassiveReadReturnsTheKeptMessage)
{
    open_terminal(false, true);
    choose_manner(0);
    module->sms().hold(0xD7, h("013800138000"), h("4F60597D"));
    w->Text2->setText(QStringLiteral("00:00:"));
    press(read);
    advance(300);
    EXPECT_EQ(received(), QStringLiteral("你好\n"));
    EXPECT_EQ(sender(), QStringLiteral("13800138000"));
    // The store is empty now.
    press(read);
    advance(300);
    EXPECT_TRUE(log().endsWith(QStringLiteral("接收  21:00:00:00:00:0D:\n"))) << log().toStdString();
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：读短信空"));
}

// The module receives only the inner format frame, without the passive wrapper. A send state of 2
// then reads back as 正在发送, as the 02 status answer does in the table.
TEST_F(TerminalTest, PassiveSendAndStatusThroughTheModule)
{
    open_terminal(false, true);
    choose_manner(1);
    set_send(QStringLiteral("AB"));
    w->Text2->setText(QStringLiteral("00:00:"));
    w->box(Window::receiver_box)->setText(QStringLiteral("13800138000"));
    press(send);
    advance(100);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：格式正确"));
    ASSERT_EQ(module->sms().sent.size(), 1u);
    EXPECT_EQ(hex(module->sms().sent[0]), hex(h("D801 013800138000 0002 4142")));
    module->sms().send_state = 2;
    press(status);
    advance(100);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：正在发送"));
}

class TerminalGarbage : public TerminalTest, public ::testing::WithParamInterface<int> {};

// Whatever arrives, whole or a byte at a time, is read: at most the bytes of
// one field wait for more.
TEST_P(TerminalGarbage, ReceiverReadsEveryByteStream)
{
    // Bit 0 of the mode opens the module active and bit 1 in format transmission, so the range 0
    // to 3 covers all four combinations.
    const int mode = GetParam();
    open_terminal(mode & 1, mode & 2);
    for (qint16 cmd = 0; cmd < 4; ++cmd) {
        shell::shared.passive_cmd = cmd;
        QByteArray noise;
        for (int i = 0; i < 2000; ++i)
            noise.append(char((i * 37 + cmd * 11) & 0xFF));
        line.inject(noise);
        for (char b : noise.left(300))
            line.inject(QByteArray(1, b));
        advance(300);
        // Whatever request is waiting, fewer than three bytes may be left unread in the port after
        // the 300 ms advance.
        EXPECT_LT(main()->MSComm1.InBufferCount(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TerminalGarbage, ::testing::Range(0, 4), ::testing::PrintToStringParamName());
