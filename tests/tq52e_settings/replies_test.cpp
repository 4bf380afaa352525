// rx_tq52e_settings_reply on the module's answers: each value in its label
// with the read-back step it stores, the status reports, the baud-rate answer
// that moves the port, and frames that arrive in pieces or with noise.
#include "harness/case_names.h"
#include "settings_fixture.h"
#include "shell/shared.h"

using shell::shared;

namespace {

// label is matched against the QLabel's object name, and a step of -1 means param_step stays at
// the 55 the test sets first.
struct ValueCase {
    const char* name;
    const char* reply; // after sync_preamble
    const char* label; // "Label1(n)" or "Label5" ...
    const char* text;
    qint16 step; // -1: unchanged
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
class Values : public Tq52eSettingsTest, public ::testing::WithParamInterface<ValueCase> {};

QLabel* label_named(QWidget* w, const char* name) { return w->findChild<QLabel*>(QString::fromUtf8(name)); }

} // namespace

TEST_P(Values, ShowInTheirLabelAndStoreTheNextStep)
{
    const ValueCase& c = GetParam();
    open_window();
    // 55 is a step no row expects, so an unchanged step shows up as 55.
    shared.param_step = 55;
    const QByteArray bytes = reply(c.reply);
    // Whole, then byte by byte with noise before: the same result.
    for (bool split : {false, true}) {
        // The label is reset before each pass so that the split pass cannot pass on the whole
        // pass's text.
        label_named(f, c.label)->setText(QStringLiteral("-"));
        if (split) {
            // The noise before the frame must be skipped without leaving the parser mid-frame.
            receive(QByteArray::fromHex("00FF1F00000000000000"));
            for (char b : bytes)
                receive(QByteArray(1, b));
        } else {
            receive(bytes);
        }
        EXPECT_EQ(label_named(f, c.label)->text(), QString::fromUtf8(c.text)) << "split " << split;
        // After each pass the parser is idle and the port's receive threshold is back at 1.
        EXPECT_EQ(shared.param_step, c.step < 0 ? 55 : c.step);
        EXPECT_EQ(shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Worked values: 012C is 300 and 8000 gives 32768, so the heartbeat is read unsigned; wake times
// count 0.4 s steps, so 0002 and 0019 give .8s and 10s, and FFFF gives 26214s.
INSTANTIATE_TEST_SUITE_P(
    Replies, Values,
    ::testing::Values(ValueCase{"heartbeat", "F600012C", "Label1(3)", "300秒", 3},
                      ValueCase{"heartbeat_unsigned", "F6008000", "Label1(3)", "32768秒", 3},
                      ValueCase{"wake_times", "D20000020019", "Label8", ".8s   10s", 12},
                      ValueCase{"wake_times_fractions", "D20000010003", "Label8", ".4s   1.2s", 12},
                      ValueCase{"wake_times_largest", "D200FFFF0000", "Label8", "26214s   0s", 12},
                      ValueCase{"version", "EC0054512D56322E31302D4531", "Label1(9)", "TQ-V2.10-E1", 2},
                      // One byte at a time: a lead byte alone is no character.
                      ValueCase{"version_lone_lead_byte", "EC00B0A1B04120202020202020", "Label1(9)",
                                "\uFFFD\uFFFD\uFFFDA       ", 2},
                      ValueCase{"passive_address", "E2003037", "Label1(30)", "30:37:", 8},
                      ValueCase{"target_address", "F3001234", "Label1(1)", "12:34:", 10},
                      ValueCase{"address_pair", "F500ABCD000000000000", "Label1(0)", "AB:CD:", -1},
                      ValueCase{"four_bytes", "F70001020304", "Label1(2)", "01:02:03:04:", -1},
                      ValueCase{"active", "F80001", "Label1(4)", "主动方式", 8},
                      ValueCase{"passive", "F80000", "Label1(4)", "被动方式", 7},
                      ValueCase{"format", "F90001", "Label1(5)", "格式传输", 100},
                      ValueCase{"transparent", "F90000", "Label1(5)", "透明传输", 9},
                      ValueCase{"sub_mode_1", "FB0001", "Label1(6)", "方式1", 100},
                      ValueCase{"sub_mode_2", "FB0000", "Label1(6)", "方式2", 11},
                      ValueCase{"address_rules", "E1000304FF00", "Label1(34)", "ASCII", 100},
                      ValueCase{"address_type_hex", "E10001020301", "Label1(34)", "16进制", 100},
                      ValueCase{"address_type_bcd", "E10001020302", "Label1(34)", "BCD码", 100},
                      ValueCase{"address_type_other", "E10001020309", "Label1(34)", "P83模式", 100},
                      ValueCase{"address_start", "E1000304FF00", "Label1(7)", "3", 100},
                      ValueCase{"group_maximum", "E1000304FF00", "Label1(33)", "255", 100},
                      ValueCase{"restart_count", "E400FF", "Label5", "255", 4},
                      ValueCase{"power_saving_on", "D30001", "Label7", "有省电", 5},
                      ValueCase{"power_saving_off", "D30000", "Label7", "无省电", 6},
                      ValueCase{"wake_mode_2", "DB0001", "Label10", "模式2", 6},
                      ValueCase{"wake_mode_1", "DB0000", "Label10", "模式1", 6},
                      ValueCase{"identity_read", "F40312340000", "Label1(27)", "00:00:", 1}),
    harness::row_name);

// FD07 followed by 01 gives the FD01 box; FD07 alone brings no box and leaves the parser waiting
// for the next byte.
TEST_F(Tq52eSettingsTest, StatusReportsBringTheirBoxesAndAnUnknownStatusReadsTheNextByte)
{
    open_window();
    struct Case {
        const char* reply;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"FD01", "模块初始化已经完成，您可以设置参数了", "提示信息"},
        {"FD02", "模块通信有故障，可能是没有登陆网络，请等待", "提示信息"},
        {"FD03", "模块通信故障，本模块现在无法通信，请等待……", "错误提示"},
        {"FD0701", "模块初始化已经完成，您可以设置参数了", "提示信息"},
    };
    for (const Case& c : cases) {
        dialogs.clear_boxes();
        receive(reply(c.reply));
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.reply;
        EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(shared.parse_state, 0);
    }
    dialogs.clear_boxes();
    receive(reply("FD07"));
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_NE(shared.parse_state, 0);
}

TEST_F(Tq52eSettingsTest, BytesUnderAStatusBoxStartANewFrame)
{
    open_window();
    // This runs while the status box is open: the parser is already back at 0, and bytes received
    // here are parsed at once, the 2C sent separately completing F6 0001 2C into 300秒.
    dialogs.answer_next([&](const harness::Box&) {
        EXPECT_EQ(shared.parse_state, 0);
        receive(reply("F60001"));
        receive(QByteArray::fromHex("2C") + reply("E40007"));
        EXPECT_EQ(value(3), QStringLiteral("300秒"));
        return platform::Answer::Ok;
    });
    // The frame behind the status report is read under the box too, before
    // the bytes that come meanwhile.
    receive(reply("FD01") + reply("F80000"));
    // The F8 frame behind the status report sets step 7 first and the E4 frame then sets 4, so
    // param_step ends at 4.
    EXPECT_EQ(f->Label5->text(), QStringLiteral("7"));
    EXPECT_EQ(value(4), QStringLiteral("被动方式"));
    EXPECT_EQ(shared.param_step, 4);
    EXPECT_EQ(shared.parse_state, 0);
}

namespace {
// line_rate is the last rate applied to the line, or 9600 if none was applied.
struct BaudCase {
    const char* name;
    const char* reply;
    const char* settings;
    const char* rate_text;
    int line_rate;
};
void PrintTo(const BaudCase& c, std::ostream* os) { *os << c.name; }
class BaudAnswers : public Tq52eSettingsTest, public ::testing::WithParamInterface<BaudCase> {};
} // namespace

TEST_P(BaudAnswers, MoveThePortAndReportOutsideARead)
{
    const BaudCase& c = GetParam();
    open_window();
    receive(reply(c.reply));
    EXPECT_EQ(main()->MSComm1.Settings(), QString::fromUtf8(c.settings));
    // An empty list of rate changes counts as the 9600 the window opens at.
    EXPECT_EQ(line.rate_changes().empty() ? 9600 : line.rate_changes().back().value, c.line_rate);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--") + QString::fromUtf8(c.settings));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              QStringLiteral("模块波特率  ") + QString::fromUtf8(c.rate_text) + QStringLiteral("  设置完成"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_EQ(shared.parse_state, 0);
    // After a baud answer outside a read, Label1(2) keeps its placeholder.
    EXPECT_EQ(value(2), QStringLiteral("******"));
}

INSTANTIATE_TEST_SUITE_P(Codes, BaudAnswers,
                         ::testing::Values(BaudCase{"rate_9600", "F206", "9600,n,8,1", "9600bps", 9600},
                                           BaudCase{"rate_1200", "F203", "1200,n,8,1", "1200bps", 1200},
                                           BaudCase{"rate_57600", "F20A", "57600,n,8,1", "57600bps", 57600},
                                           BaudCase{"rate_115200", "F20B", "115200,n,8,1", "115200bps", 115200},
                                           // A code without a rate leaves the port as it was.
                                           BaudCase{"no_rate", "F200", "9600,n,8,1", "", 9600}),
                         harness::row_name);

TEST_F(Tq52eSettingsTest, ABaudAnswerWhileTheReadFlagIsSetOnlyFillsTheHiddenLabel)
{
    open_window();
    // With the read flag set the port still moves to 19200 and Label1(2) shows the rate, but no
    // box appears and the panel keeps 9600.
    shared.param_read_active = true;
    receive(reply("F208"));
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(value(2), QStringLiteral("19200bps"));
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
}
