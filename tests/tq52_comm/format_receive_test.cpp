// Active mode with format transmission: the module's send answers and the
// data frames it delivers, whole, split at every byte, back to back, among
// noise, in both length forms.
#include "comm_window_fixture.h"

namespace {
// Prefixes of the log lines for data frames and for command answers.
const QString rx_data = QStringLiteral("接收数据：  ");
const QString rx_cmd = QStringLiteral("接收命令：  ");
} // namespace

// In one-byte form, the sent frame logs as D7 01, address 12 34, a single length byte 02, then AA
// BB. The module answers D7 FA, shown as 发送成功. With module status 2, it answers D7 FF, shown as
// 没有上网.
TEST_F(Tq52CommWindowTest, FormatSendAnsweredSentOrNotOnTheNetwork)
{
    open_tq52_comm_window(format, true);
    f8->box(3)->setText(QStringLiteral("12:34:"));
    set_send(QStringLiteral("AA:BB:"));
    press(0);
    advance(50);
    EXPECT_EQ(module->sent_data.size(), 1u);
    EXPECT_EQ(source(), QStringLiteral("发射数据：  D7:01:12:34:02:AA:BB:\n") + rx_cmd + QStringLiteral("D7:FA:\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送成功"));
    module->status = 2;
    press(0);
    advance(50);
    EXPECT_TRUE(source().endsWith(rx_cmd + QStringLiteral("D7:FF:\n")));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：没有上网"));
}

// After a whole frame, the parser is back at state 0 and the receive threshold is back at 1, ready
// for the next head byte.
TEST_F(Tq52CommWindowTest, OneByteFrameShownWhole)
{
    open_tq52_comm_window(format, true);
    module->deliver_format(0x1234, QByteArray::fromHex("414243"));
    advance(1);
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
    EXPECT_EQ(source(), rx_data + QStringLiteral("D7:01:12:34:03:41:42:43:\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：接收数据"));
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
}

// A data length, and its two-byte length field as the log shows it.
struct LongCase {
    int length;
    QString logged_length;
};
void PrintTo(const LongCase& c, std::ostream* os) { *os << "Length" << c.length; }

class Tq52CommWindowLongFrames : public Tq52CommWindowTest, public ::testing::WithParamInterface<LongCase> {};

// The log line breaks once after 36 characters, that is, 12 "XX:" groups. For example, 300 is
// 0x012C and logs as "01:2C:".
TEST_P(Tq52CommWindowLongFrames, LengthFieldLoggedAsItCame)
{
    open_tq52_comm_window(format, false);
    const QByteArray data(GetParam().length, char(0x5A));
    module->deliver_format(0x0102, data);
    advance(1);
    const QString text = QStringLiteral("D7:01:01:02:") + GetParam().logged_length + hex_text(data);
    EXPECT_EQ(source(), rx_data + text.left(36) + QStringLiteral("\n") + text.mid(36) + QStringLiteral("\n"));
    EXPECT_EQ(received(), hex_text(data));
}

// Lengths are unsigned: 32768 and more are read whole, not as negatives.
INSTANTIATE_TEST_SUITE_P(TwoByteLengths, Tq52CommWindowLongFrames,
                         ::testing::Values(LongCase{200, QStringLiteral("00:C8:")},
                                           LongCase{300, QStringLiteral("01:2C:")},
                                           LongCase{384, QStringLiteral("01:80:")},
                                           LongCase{40000, QStringLiteral("9C:40:")}),
                         ::testing::PrintToStringParamName());

// The first frame's text is exactly 36 characters (6 header groups plus 6 data groups), so it
// stays on one line. The second frame is 39 characters, so "07:" goes to a second line.
TEST_F(Tq52CommWindowTest, LogSplitsOnceAfter36Characters)
{
    open_tq52_comm_window(format, false);
    module->deliver_format(0x1234, QByteArray::fromHex("010203040506"));
    module->deliver_format(0x1234, QByteArray::fromHex("01020304050607"));
    advance(1);
    EXPECT_EQ(source(), rx_data + QStringLiteral("D7:01:12:34:00:06:01:02:03:04:05:06:\n") + rx_data +
                            QStringLiteral("D7:01:12:34:00:07:01:02:03:04:05:06:\n07:\n"));
}

// One window serves both forms: it opens only on the first pass, and use_length_form switches the
// form. A zero length completes the frame without waiting, setting the sender and leaving the
// receive area empty. The count of 2 includes the next frame, because area 0 is cleared at the top
// of each pass.
TEST_F(Tq52CommWindowTest, EmptyFrameCompletesAtOnceAndTheNextIsRead)
{
    for (bool one_byte : {true, false}) {
        SCOPED_TRACE(one_byte);
        if (!f8)
            open_tq52_comm_window(format, one_byte);
        use_length_form(one_byte);
        f8->area(0)->clear();
        module->deliver_format(0x1234, {});
        advance(1);
        EXPECT_EQ(received(), QString());
        EXPECT_EQ(sender(), QStringLiteral("12:34:"));
        EXPECT_EQ(shell::shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        module->deliver_format(0x5678, QByteArray::fromHex("99"));
        advance(1);
        EXPECT_EQ(received(), QStringLiteral("99:"));
        EXPECT_EQ(source().count(rx_data), 2);
    }
}

// For each cut, the first part alone leaves the receive area empty, and the rest completes the
// same result. Then the frame is trickled in one byte at a time.
TEST_F(Tq52CommWindowTest, FrameSplitAtEveryByteGivesTheSameResult)
{
    open_tq52_comm_window(format, false);
    const QByteArray frame = module->format_frame(0x1234, QByteArray::fromHex("414243"));
    for (int cut = 1; cut < frame.size(); ++cut) {
        SCOPED_TRACE(cut);
        f8->area(0)->clear();
        f8->area(1)->clear();
        line.inject(frame.left(cut));
        EXPECT_TRUE(received().isEmpty());
        line.inject(frame.mid(cut));
        EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
        EXPECT_EQ(source(), rx_data + QStringLiteral("D7:01:12:34:00:03:41:42:43:\n"));
    }
    f8->area(0)->clear();
    trickle(frame);
    EXPECT_EQ(source(), rx_data + QStringLiteral("D7:01:12:34:00:03:41:42:43:\n"));
}

// 00 11 are noise, and D7 FC is dropped as an unknown code. Only the two data frames and one D7 FA
// answer are logged, and the areas show the last frame.
TEST_F(Tq52CommWindowTest, BackToBackFramesAndAnswersAmongNoiseInOneBurst)
{
    open_tq52_comm_window(format, true);
    QByteArray burst = QByteArray::fromHex("0011D7FC"); // noise, an unknown code
    burst += module->format_frame(0x0001, QByteArray::fromHex("AA"));
    burst += QByteArray::fromHex("D7D7FA"); // the second D7 is a code: FA dropped
    burst += QByteArray::fromHex("33D7FA"); // only D7 then FA is logged
    burst += module->format_frame(0x0002, QByteArray::fromHex("BBCC"));
    line.inject(burst);
    EXPECT_EQ(source(), rx_data + QStringLiteral("D7:01:00:01:01:AA:\n") + rx_cmd + QStringLiteral("D7:FA:\n") +
                            rx_data + QStringLiteral("D7:01:00:02:02:BB:CC:\n"));
    EXPECT_EQ(received(), QStringLiteral("BB:CC:"));
    EXPECT_EQ(sender(), QStringLiteral("00:02:"));
}

// Once the port closes mid-frame, the remaining bytes are neither logged nor left in the input
// buffer.
TEST_F(Tq52CommWindowTest, ClosedWindowOrPortLeavesTheParserSound)
{
    open_tq52_comm_window(format, true);
    line.inject(QByteArray::fromHex("D70112"));
    main()->MSComm1.setPortOpen(false);
    line.inject(QByteArray::fromHex("3401AA"));
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
}
