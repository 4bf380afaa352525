// The send paths: each work mode's frame byte for byte, written 2 s after DTR
// went low and followed by DTR high, its log line, and the checks that refuse
// a send with nothing written.
#include "tq52e_comm_fixture.h"
#include "harness/case_names.h"

namespace {

// One row of the frame table: the label for the test name, the work mode the window opens in, the
// send-area text and the bytes expected on the line.
struct FrameCase {
    const char* name;
    Tq52eCommTest::Mode mode;
    QString text; // the send area
    QByteArray frame;
};
// Lets GoogleTest print a row by its name instead of its fields.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// n bytes of 0x11 on the frame side, matching groups(n), which types the same n bytes as "11:"
// groups.
QByteArray bytes(int n, char v = char(0x11)) { return QByteArray(n, v); }
QString groups(int n) { return QStringLiteral("11:").repeated(n); }

// The DTR changes after the first `first` ones, with times relative to t0.
std::vector<std::pair<qint64, int>> dtr_since(const harness::MemoryLine& line, size_t first, qint64 t0)
{
    std::vector<std::pair<qint64, int>> out;
    for (size_t i = first; i < line.dtr_changes().size(); ++i)
        out.emplace_back(line.dtr_changes()[i].time - t0, line.dtr_changes()[i].value);
    return out;
}

} // namespace

class SendFrames : public Tq52eCommTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SendFrames, WritesTheFrameAfterThePauseWithDtrLow)
{
    const FrameCase& c = GetParam();
    open_window(c.mode);
    // Module address 00:01 and receiver 12:34 are filled in for every mode. param_read_active is
    // set, so each row also shows that a send clears it.
    f16->box(5)->setText(QStringLiteral("00:01:"));
    f16->box(3)->setText(QStringLiteral("12:34:"));
    set_send(c.text);
    shell::shared.param_read_active = true;
    line.clear_writes();
    const size_t dtr_before = line.dtr_changes().size();
    const qint64 t0 = now();
    press(0);
    // Exactly one write, 2000 ms after the click. DTR drops at 0 and rises at 2000 once the frame
    // is out, and the frame is logged, kept in io_bytes and marked with passive_cmd 3.
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(last_write().toHex(' '), c.frame.toHex(' '));
    EXPECT_EQ(line.writes().back().time - t0, 2000);
    EXPECT_EQ(dtr_since(line, dtr_before, t0), (std::vector<std::pair<qint64, int>>{{0, 0}, {2000, 1}}));
    EXPECT_EQ(source(), log_line(QStringLiteral("发射  "), hex_text(c.frame)));
    EXPECT_EQ(shell::shared.io_bytes, c.frame);
    EXPECT_EQ(shell::shared.passive_cmd, 3);
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(f16->Command1[0]->isEnabled());
}

// In format frames the data length follows the receiver address as two bytes, high first: 2 is 00
// 02, 300 is 01 2C. Passive frames put their own length after the module address 00 01 and close
// with 0D. PassiveFormat200's outer length 00 CE is 206: the 6 bytes D7 01 12 34 00 C8 plus the
// 200 data bytes.
INSTANTIATE_TEST_SUITE_P(
    EveryWorkMode, SendFrames,
    ::testing::Values(FrameCase{"ActiveFormat", Tq52eCommTest::active_format, QStringLiteral("41:42:"),
                                QByteArray::fromHex("D70112340002"
                                                    "4142")},
                      FrameCase{"ActiveFormat300", Tq52eCommTest::active_format, groups(300),
                                QByteArray::fromHex("D7011234012C") + bytes(300)},
                      FrameCase{"ActiveTransparent", Tq52eCommTest::active_transparent, QStringLiteral("41:42:43:"),
                                QByteArray::fromHex("414243")},
                      FrameCase{"PassiveTransparent", Tq52eCommTest::passive_transparent, QStringLiteral("41:"),
                                QByteArray::fromHex("24000157000141"
                                                    "0D")},
                      FrameCase{"PassiveFormat200", Tq52eCommTest::passive_format, groups(200),
                                QByteArray::fromHex("24000157"
                                                    "00CE"
                                                    "D7011234"
                                                    "00C8") +
                                    bytes(200) + QByteArray::fromHex("0D")},
                      // A final pair without its ":" counts; a lone digit does not.
                      FrameCase{"LoneDigitIgnored", Tq52eCommTest::active_transparent, QStringLiteral("41:4"),
                                QByteArray::fromHex("41")},
                      FrameCase{"FinalPairWithoutColon", Tq52eCommTest::active_transparent, QStringLiteral("41:42"),
                                QByteArray::fromHex("4142")},
                      // Fourteen bytes fill the first log line; the fifteenth goes on a second.
                      FrameCase{"FifteenBytesLogOnTwoLines", Tq52eCommTest::active_transparent, groups(15), bytes(15)},
                      // Any transmission but 0 is format, as the window shows it.
                      FrameCase{"TransmissionTwoIsFormat", Tq52eCommTest::Mode{1, 2}, QStringLiteral("41:"),
                                QByteArray::fromHex("D70112340001"
                                                    "41")}),
    harness::row_name);

// Checks the split as literal text rather than through log_line, so this check does not depend on
// that helper being right.
TEST_F(Tq52eCommTest, FifteenByteFrameIsLoggedFourteenBytesThenTheRest)
{
    open_window(active_transparent);
    set_send(groups(15));
    press(0);
    EXPECT_EQ(source(), QStringLiteral("发射  ") + groups(14) + QStringLiteral("\n11:\n"));
}

// One refused send: the mode, the send-area text, the module and receiver boxes ({} leaves them
// empty), and the expected message and title of the box.
struct RefusalCase {
    const char* name;
    Tq52eCommTest::Mode mode;
    QString text, module, receiver;
    const char* message;
    const char* title;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SendRefusals : public Tq52eCommTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SendRefusals, ShowTheirBoxAndWriteNothing)
{
    const RefusalCase& c = GetParam();
    open_window(c.mode);
    f16->box(5)->setText(c.module);
    f16->box(3)->setText(c.receiver);
    set_send(c.text);
    line.clear_writes();
    const size_t dtr_before = line.dtr_changes().size();
    // A refusal comes before the pause. There is no write, no DTR change and no time passing, just
    // one box without an icon; nothing is logged and Command1[0] is enabled again.
    const qint64 t0 = now();
    press(0);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_EQ(line.dtr_changes().size(), dtr_before);
    EXPECT_EQ(now(), t0);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().back().text, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs.boxes().back().title, QString::fromUtf8(c.title));
    EXPECT_EQ(dialogs.boxes().back().icon, platform::Icon::None);
    EXPECT_TRUE(source().isEmpty());
    EXPECT_TRUE(f16->Command1[0]->isEnabled());
}

// The messages the checks show. The double-byte one serves the data, receiver and module boxes
// alike.
const char* const bad_content = "您所发射的内容不符合要求， 请输入要发射的内容";
const char* const bad_module = "您输入的模块地址有误，请重新输入";
const char* const bad_receiver = "您接收方地址不符合要求， 请输入接收方地址";
const char* const double_byte = "输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入";

// ModuleAddressBeforeReceiver leaves both addresses empty and gets the module message, so in
// passive format the module address is checked first. 65536 data bytes overflow the two-byte
// length of format and passive-transparent frames. Passive format stops at 65529 because its outer
// length also counts the 6 inner header bytes: 65529 + 6 = 65535.
INSTANTIATE_TEST_SUITE_P(
    Checks, SendRefusals,
    ::testing::Values(
        RefusalCase{"EmptySendArea", Tq52eCommTest::active_transparent, QString(), {}, {}, bad_content, "系统提示"},
        RefusalCase{
            "TwoCharacters", Tq52eCommTest::active_format, QStringLiteral("41"), {}, {}, bad_content, "系统提示"},
        RefusalCase{"ModuleAddressShort",
                    Tq52eCommTest::passive_transparent,
                    QStringLiteral("41:"),
                    QStringLiteral("00:01"),
                    {},
                    bad_module,
                    "错误提示"},
        RefusalCase{"ModuleAddressBeforeReceiver",
                    Tq52eCommTest::passive_format,
                    QStringLiteral("41:"),
                    {},
                    {},
                    bad_module,
                    "错误提示"},
        RefusalCase{"ReceiverAddressShort", Tq52eCommTest::passive_format, QStringLiteral("41:"),
                    QStringLiteral("00:01:"), QStringLiteral("12:3"), bad_receiver, "系统提示"},
        RefusalCase{"ReceiverAddressMissing",
                    Tq52eCommTest::active_format,
                    QStringLiteral("41:"),
                    {},
                    {},
                    bad_receiver,
                    "系统提示"},
        RefusalCase{"DoubleByteInData",
                    Tq52eCommTest::active_transparent,
                    QStringLiteral("41:数:"),
                    {},
                    {},
                    double_byte,
                    "错误提示"},
        RefusalCase{"DoubleByteInReceiver",
                    Tq52eCommTest::active_format,
                    QStringLiteral("41:"),
                    {},
                    QStringLiteral("12:数4:"),
                    double_byte,
                    "错误提示"},
        RefusalCase{"DoubleByteInModule",
                    Tq52eCommTest::passive_transparent,
                    QStringLiteral("41:"),
                    QStringLiteral("00:数1:"),
                    {},
                    double_byte,
                    "错误提示"},
        RefusalCase{"FormatAbove65535Bytes",
                    Tq52eCommTest::active_format,
                    groups(65536),
                    {},
                    QStringLiteral("12:34:"),
                    "发射区的数据超过65535字节，无法组成发射帧，请重新输入",
                    "错误提示"},
        RefusalCase{"PassiveTransparentAbove65535Bytes",
                    Tq52eCommTest::passive_transparent,
                    groups(65536),
                    QStringLiteral("00:01:"),
                    {},
                    "发射区的数据超过65535字节，无法组成发射帧，请重新输入",
                    "错误提示"},
        RefusalCase{"PassiveFormatAbove65529Bytes", Tq52eCommTest::passive_format, groups(65530),
                    QStringLiteral("00:01:"), QStringLiteral("12:34:"),
                    "发射区的数据超过65529字节，无法组成发射帧，请重新输入", "错误提示"}),
    harness::row_name);

TEST_F(Tq52eCommTest, LongestFramesFitTheirLengthFields)
{
    open_window(passive_format);
    f16->box(5)->setText(QStringLiteral("00:01:"));
    f16->box(3)->setText(QStringLiteral("12:34:"));
    set_send(groups(65529));
    press(0);
    ASSERT_EQ(line.writes().size(), 1u);
    // 65529 data bytes give an outer length of FF FF and an inner one of FF F9, the largest that
    // fit, and no box is shown.
    EXPECT_EQ(last_write().left(12).toHex(' '), QByteArray::fromHex("24000157FFFFD7011234FFF9").toHex(' '));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// A passive request: the button pressed, its frame, the log text and the passive_cmd it stores.
struct RequestCase {
    const char* name;
    int button;
    QByteArray frame;
    QString log;
    qint16 passive_cmd;
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class PassiveRequests : public Tq52eCommTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(PassiveRequests, GoOutAfterThePauseAndPutTheParserBetweenFrames)
{
    const RequestCase& c = GetParam();
    open_window(passive_format);
    f16->box(5)->setText(QStringLiteral("AB:CD:"));
    line.inject(QByteArray::fromHex("21AB")); // an answer cut short
    // The cut-short answer leaves the parser mid-frame. The request must put parse_state back to 0
    // and RThreshold to 1.
    ASSERT_NE(shell::shared.parse_state, 0);
    // param_read_active is set so the request shows that it clears it, as a send does.
    shell::shared.param_read_active = true;
    line.clear_writes();
    const size_t dtr_before = line.dtr_changes().size();
    const qint64 t0 = now();
    press(c.button);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(last_write().toHex(' '), c.frame.toHex(' '));
    EXPECT_EQ(line.writes().back().time - t0, 2000);
    EXPECT_EQ(dtr_since(line, dtr_before, t0), (std::vector<std::pair<qint64, int>>{{0, 0}, {2000, 1}}));
    EXPECT_EQ(source(), QStringLiteral("发射  ") + c.log + QStringLiteral("\n"));
    EXPECT_EQ(shell::shared.passive_cmd, c.passive_cmd);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    EXPECT_FALSE(shell::shared.param_read_active);
}

// The module address AB:CD follows 24 in both. Read is 24 AB CD 52 0D and stores passive_cmd 1;
// MemoryCheck adds 57 00 00 before 0D and stores 2.
INSTANTIATE_TEST_SUITE_P(ReadAndMemoryCheck, PassiveRequests,
                         ::testing::Values(RequestCase{"Read", 1, QByteArray::fromHex("24ABCD520D"),
                                                       QStringLiteral("24:AB:CD:52:0D:"), 1},
                                           RequestCase{"MemoryCheck", 3, QByteArray::fromHex("24ABCD5700000D"),
                                                       QStringLiteral("24:AB:CD:57:00:00:0D:"), 2}),
                         harness::row_name);

TEST_F(Tq52eCommTest, RequestsNeedAWholeModuleAddress)
{
    open_window(passive_transparent);
    // Each button gets a short address and then one with a double-byte character, so the four
    // boxes alternate bad_module and double_byte, as i % 2 checks.
    for (int button : {1, 3}) {
        f16->box(5)->setText(QStringLiteral("AB:C"));
        press(button);
        f16->box(5)->setText(QStringLiteral("AB:数D:"));
        press(button);
    }
    EXPECT_TRUE(line.writes().empty());
    ASSERT_EQ(dialogs.boxes().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dialogs.boxes()[i].text, QString::fromUtf8(i % 2 ? double_byte : bad_module));
}

TEST_F(Tq52eCommTest, CommandsOnAClosedPortSaySoAtOnceAndSendNothing)
{
    open_window(passive_format);
    f16->box(5)->setText(QStringLiteral("00:01:"));
    f16->box(3)->setText(QStringLiteral("12:34:"));
    set_send(QStringLiteral("41:"));
    // With the port closed, each of the four command buttons shows the box at once. No pause
    // passes, nothing is logged, and 5000 ms later still nothing has been written.
    main()->MSComm1.setPortOpen(false);
    const qint64 t0 = now();
    for (int button : {0, 1, 3, 4})
        press(button);
    EXPECT_TRUE(line.writes().empty());
    ASSERT_EQ(dialogs.boxes().size(), 4u);
    for (const harness::Box& b : dialogs.boxes())
        EXPECT_EQ(b.text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
    EXPECT_EQ(now(), t0);
    EXPECT_TRUE(source().isEmpty());
    advance(5000);
    EXPECT_TRUE(line.writes().empty());
}
