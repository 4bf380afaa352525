// The window's send paths: the frames they write byte for byte in both length
// forms, their log lines, and the checks that refuse a send.
#include "comm_window_fixture.h"
#include "harness/case_names.h"

namespace {

// One send: its work mode, length form, send-area data, and the frame expected on the line.
struct FrameCase {
    const char* name;
    qint16 mode;
    bool one_byte;
    QByteArray data;
    QByteArray frame; // as written
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Filler of n bytes, 0x11 by default, for the long cases.
QByteArray bytes(int n, char v = char(0x11)) { return QByteArray(n, v); }

} // namespace

class Tq52CommWindowFrames : public Tq52CommWindowTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(Tq52CommWindowFrames, WritesTheFrameWholeAndLogsIt)
{
    const FrameCase& c = GetParam();
    open_tq52_comm_window(c.mode, c.one_byte);
    // Module address 00:01 goes in box 5 and receiver address 12:34 in box 3; only the passive
    // frames carry the module address.
    f8->box(5)->setText(QStringLiteral("00:01:"));
    f8->box(3)->setText(QStringLiteral("12:34:"));
    set_send(hex_text(c.data));
    press(0);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(last_write().toHex(' '), c.frame.toHex(' '));
    const QString text = hex_text(c.frame);
    // The log holds at most 36 characters on its first line, which is twelve bytes written as XX:,
    // and puts the rest on a second line.
    const QString expected_log = text.size() <= 36 ? QStringLiteral("发射数据：  ") + text + QStringLiteral("\n")
                                                   : QStringLiteral("发射数据：  ") + text.left(36) +
                                                         QStringLiteral("\n") + text.mid(36) + QStringLiteral("\n");
    EXPECT_EQ(source(), expected_log);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发射数据"));
    // A passive send sets passive_cmd to 1; the other modes leave it at 0.
    EXPECT_EQ(shell::shared.passive_cmd, c.mode == passive ? 1 : 0);
}

// Format frames are D7 01, receiver 12 34, then length and data, with one length byte (02, F0 =
// 240) or two (0002, 0080 = 128, 012C = 300, 03E8 = 1000). Passive wraps that frame as 24, module
// address 00 01, 57, its length (07 for seven bytes, 0008 for eight, 0100 = 256 for 6 + 250), the
// frame, then 0D. Transparent writes the data bare in either form.
INSTANTIATE_TEST_SUITE_P(
    BothLengthForms, Tq52CommWindowFrames,
    ::testing::Values(
        FrameCase{"FormatOneByte", 5, true, QByteArray::fromHex("AABB"), QByteArray::fromHex("D701123402AABB")},
        FrameCase{"FormatTwoBytes", 5, false, QByteArray::fromHex("AABB"), QByteArray::fromHex("D70112340002AABB")},
        FrameCase{"FormatTwoBytes128", 5, false, bytes(128), QByteArray::fromHex("D70112340080") + bytes(128)},
        FrameCase{"FormatTwoBytes300", 5, false, bytes(300), QByteArray::fromHex("D7011234012C") + bytes(300)},
        FrameCase{"FormatOneByte240", 5, true, bytes(240), QByteArray::fromHex("D7011234F0") + bytes(240)},
        FrameCase{"FormatTwoBytes1000", 5, false, bytes(1000), QByteArray::fromHex("D701123403E8") + bytes(1000)},
        FrameCase{"PassiveOneByte", 4, true, QByteArray::fromHex("AABB"),
                  QByteArray::fromHex("2400015707D701123402AABB0D")},
        FrameCase{"PassiveTwoBytes", 4, false, QByteArray::fromHex("AABB"),
                  QByteArray::fromHex("240001570008D70112340002AABB0D")},
        FrameCase{"PassiveTwoBytes250", 4, false, bytes(250),
                  QByteArray::fromHex("240001570100D701123400FA") + bytes(250) + QByteArray::fromHex("0D")},
        FrameCase{"Transparent", 6, false, QByteArray::fromHex("414243"), QByteArray::fromHex("414243")},
        FrameCase{"TransparentOneByte", 6, true, bytes(13), bytes(13)}),
    harness::row_name);

TEST_F(Tq52CommWindowTest, PassiveWriteLogSplitsAfter36Characters)
{
    open_tq52_comm_window(passive, true);
    f8->box(5)->setText(QStringLiteral("00:01:"));
    f8->box(3)->setText(QStringLiteral("12:34:"));
    set_send(QStringLiteral("AA:BB:"));
    press(0);
    // The 13-byte passive frame fills 39 characters, so 0D: falls onto the second line.
    EXPECT_EQ(source(), QStringLiteral("发射数据：  24:00:01:57:07:D7:01:12:34:02:AA:BB:\n0D:\n"));
}

TEST_F(Tq52CommWindowTest, IncompleteLastGroupIsCutFromTheBoxBeforeSending)
{
    open_tq52_comm_window(format, true);
    f8->box(3)->setText(QStringLiteral("12:34:"));
    // The lone 5 of an unfinished group is removed from the area before the frame is built,
    // leaving two bytes.
    set_send(QStringLiteral("12:34:5"));
    press(0);
    EXPECT_EQ(f8->send_area()->toPlainText(), QStringLiteral("12:34:"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：2"));
    EXPECT_EQ(last_write(), QByteArray::fromHex("D701123402"
                                                "1234"));
}

// A refused send: its mode, length form, send-area text and module-address text, and the box
// message expected.
struct Refusal {
    const char* name;
    qint16 mode;
    bool one_byte;
    QString send;
    QString module_address;
    QString message;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Tq52CommWindowRefusals : public Tq52CommWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Tq52CommWindowRefusals, ShowTheirBoxAndWriteNothing)
{
    const Refusal& c = GetParam();
    open_tq52_comm_window(c.mode, c.one_byte);
    f8->box(3)->setText(QStringLiteral("12:34:"));
    f8->box(5)->setText(c.module_address);
    set_send(c.send);
    // Set beforehand so the check below proves that a refusal leaves passive_cmd as it was.
    shell::shared.passive_cmd = 2;
    press(0);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, c.message);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(shell::shared.passive_cmd, 2);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
}

namespace {
// n groups of 11:, three characters per byte.
QString groups(int n) { return QStringLiteral("11:").repeated(n); }
const QString empty_msg = QStringLiteral("发射区没有需要发射的数据，请重新输入");
const QString over240 = QStringLiteral("发射区的数据超过240字节，模块将无法正确传送，请重新输入");
const QString over1000 = QStringLiteral("发射区的数据超过1000字节，模块将无法正确传送，请重新输入");
const QString bad_address = QStringLiteral("您输入的模块地址有误，请重新输入");
const QString double_byte = QStringLiteral("输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入");
} // namespace

// Two characters without a colon are cut as an unfinished group, leaving nothing. The 240 limit
// applies in the one-byte form and 1000 in the two-byte form. When both the size and the address
// are bad, the size box comes first. The text 12:34 lacks its last colon and is refused as five
// characters.
INSTANTIATE_TEST_SUITE_P(
    Checks, Tq52CommWindowRefusals,
    ::testing::Values(Refusal{"Empty", 5, true, QString(), QString(), empty_msg},
                      Refusal{"TwoCharactersCutToNothing", 5, true, QStringLiteral("12"), QString(), empty_msg},
                      Refusal{"Over240", 5, true, groups(241), QString(), over240},
                      Refusal{"Over1000", 5, false, groups(1001), QString(), over1000},
                      Refusal{"SizeBeforeAddress", 4, true, groups(241), QStringLiteral("12:34"), over240},
                      Refusal{"ModuleAddressFiveCharacters", 4, true, groups(2), QStringLiteral("12:34"), bad_address},
                      Refusal{"DoubleByteInSendArea", 5, true, QStringLiteral("12:汉字:"), QString(), double_byte},
                      Refusal{"DoubleByteInModuleAddress", 4, true, groups(1), QStringLiteral("12:汉4:"), double_byte},
                      Refusal{"DoubleByteTransparent", 6, true, QStringLiteral("汉汉:"), QString(), double_byte}),
    harness::row_name);

TEST_F(Tq52CommWindowTest, AnUnbuildableFrameIsSilentAndAClosedPortSaysSo)
{
    open_tq52_comm_window(format, true);
    set_send(QStringLiteral("AA:"));
    // No receiver address: the frame cannot be built.
    press(0);
    // With box 3 empty the frame cannot be built, and no box is shown.
    EXPECT_TRUE(dialogs.boxes().empty());
    // A closed port.
    f8->box(3)->setText(QStringLiteral("12:34:"));
    main()->MSComm1.setPortOpen(false);
    // The closed-port check shows its box and writes neither a frame nor a log line.
    press(0);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_TRUE(source().isEmpty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
}

class Tq52CommWindowRequests : public Tq52CommWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Tq52CommWindowRequests, ReadAndMemoryCheckFramesLogsAndRequestKind)
{
    const bool one_byte = GetParam();
    open_tq52_comm_window(passive, one_byte);
    f8->box(5)->setText(QStringLiteral("00:01:"));
    // Read request: 24, module address, 52, 0D; sets passive_cmd to 2.
    press(1);
    EXPECT_EQ(last_write(), QByteArray::fromHex("240001520D"));
    EXPECT_EQ(shell::shared.passive_cmd, 2);
    // Memory check: 57, a zero length in the chosen form, then 0D; sets passive_cmd to 3.
    press(3);
    EXPECT_EQ(last_write(), QByteArray::fromHex(one_byte ? "24000157000D" : "2400015700000D"));
    EXPECT_EQ(shell::shared.passive_cmd, 3);
    const QString check = one_byte ? QStringLiteral("57:00:0D:") : QStringLiteral("57:00:00:0D:");
    // Requests are logged as commands, one per line, at the start of the source area.
    EXPECT_TRUE(source().startsWith(QStringLiteral("发射命令：  24:00:01:52:0D:\n发射命令：  24:00:01:") + check +
                                    QStringLiteral("\n")))
        << source().toStdString();
    // Requests leave the status bar alone.
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
}

INSTANTIATE_TEST_SUITE_P(BothLengthForms, Tq52CommWindowRequests, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OneByteForm" : "TwoByteForm"; });

TEST_F(Tq52CommWindowTest, RequestsRefuseABadModuleAddress)
{
    open_tq52_comm_window(passive, true);
    f8->box(5)->setText(QStringLiteral("12:34"));
    press(1);
    press(3);
    // Each press is refused with its own box, so there are two; nothing is written and passive_cmd
    // stays at 0.
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[1].text, bad_address);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_EQ(shell::shared.passive_cmd, 0);
}
