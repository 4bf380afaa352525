// The classic reply parsers: format frames with one-byte lengths and a log
// line without the length, passive answers in the one-byte form, and the
// address-type words of the settings window. Each case arrives whole and one
// byte at a time.
#include "comm_window_fixture.h"
#include "harness/case_names.h"

namespace {

struct ReceiveCase {
    const char* name;
    qint16 mode;
    qint16 passive_cmd;
    QByteArray bytes;
    QString log;
    QString sender;
    QString received;
    QString state;
};
void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.name; }

// The table lives at namespace scope, outside the fixture, so it needs its own copies of the two
// log prefixes.
const QString rx_data = QStringLiteral("接收数据：  ");
const QString rx_cmd = QStringLiteral("接收命令：  ");

// Turns hex text into raw bytes: "D701" gives the two bytes 0xD7 and 0x01.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// 255 stored bytes: a read answer whose threshold is 256.
QByteArray long_read()
{
    // Five header bytes plus 250 filler bytes make the 255 stored bytes. The length byte FF in
    // front of them gives 255, and the whole answer is 4 + 255 + 1 = 260 bytes.
    QByteArray stored = hex("D7015678FA");
    stored.append(QByteArray(250, char(0x5A)));
    return hex("211234FF") + stored + hex("0D");
}
QString long_read_log()
{
    // Each byte is logged as three characters, "XX:", so the 260 bytes fill 780 characters before
    // the newline.
    const QString line =
        QStringLiteral("21:12:34:FF:D7:01:56:78:FA:") + QStringLiteral("5A:").repeated(250) + QStringLiteral("0D:\n");
    // The source log breaks after 36 characters, which is 12 bytes. The first line is
    // "21:12:34:FF:D7:01:56:78:FA:5A:5A:5A:" and the rest follows on one line, then a blank line.
    return rx_data + line.left(36) + QStringLiteral("\n") + line.mid(36) + QStringLiteral("\n");
}

// A format frame is D7 01, two sender bytes, a one-byte length, then the data. For example, D7 01
// 12 34 03 41 42 43 gives sender "12:34:", length 3 and data "41:42:43:", and the length byte is
// left out of the log. The log breaks after twelve bytes, so four header bytes plus eight data
// bytes fill one line, and a ninth data byte starts a second line. Passive answers start with 21
// and two address bytes; what follows is read according to passive_cmd.
const ReceiveCase receive_cases[] = {
    {"FormatFrame", 5, 0, hex("D701123403414243"), rx_data + QStringLiteral("D7:01:12:34:41:42:43:\n"),
     QStringLiteral("12:34:"), QStringLiteral("41:42:43:"), QStringLiteral("接收数据")},
    {"FormatFrameAfterNoise", 5, 0, hex("00D7EE55D701123403414243"),
     rx_data + QStringLiteral("D7:01:12:34:41:42:43:\n"), QStringLiteral("12:34:"), QStringLiteral("41:42:43:"),
     QStringLiteral("接收数据")},
    {"EightBytesOneLine", 5, 0, hex("D701123408") + QByteArray(8, 'A'),
     rx_data + QStringLiteral("D7:01:12:34:") + QStringLiteral("41:").repeated(8) + QStringLiteral("\n"),
     QStringLiteral("12:34:"), QStringLiteral("41:").repeated(8), QStringLiteral("接收数据")},
    {"NineBytesTwoLines", 5, 0, hex("D701123409") + QByteArray(8, 'A') + "B",
     rx_data + QStringLiteral("D7:01:12:34:") + QStringLiteral("41:").repeated(8) + QStringLiteral("\n42:\n"),
     QStringLiteral("12:34:"), QStringLiteral("41:").repeated(8) + QStringLiteral("42:"), QStringLiteral("接收数据")},
    // A frame of length 0 completes at once; the next frame is read as usual.
    {"EmptyFormatFrame", 5, 0, hex("D701123400D7FA"),
     rx_data + QStringLiteral("D7:01:12:34:\n") + rx_cmd + QStringLiteral("D7:FA:\n"), QStringLiteral("12:34:"),
     QString(), QStringLiteral("发送成功")},
    // A newer module's two-byte length is read as one byte: length 0 here,
    // and the rest is noise.
    {"TwoByteLengthMisread", 5, 0, hex("D70112340002AABB"), rx_data + QStringLiteral("D7:01:12:34:\n"),
     QStringLiteral("12:34:"), QString(), QStringLiteral("接收数据")},
    {"Sent", 5, 0, hex("D7FA"), rx_cmd + QStringLiteral("D7:FA:\n"), {}, {}, QStringLiteral("发送成功")},
    {"NotOnTheNetwork", 5, 0, hex("D7FF"), rx_cmd + QStringLiteral("D7:FF:\n"), {}, {}, QStringLiteral("没有上网")},
    {"UnknownCodeDropped",
     5,
     0,
     hex("D7ABD7FA"),
     rx_cmd + QStringLiteral("D7:FA:\n"),
     {},
     {},
     QStringLiteral("发送成功")},

    {"PassiveRead", 4, 2, hex("21123407D70156780241420D"),
     rx_data + QStringLiteral("21:12:34:07:D7:01:56:78:02:41:42:0D:\n\n\n"), QStringLiteral("56:78:"),
     QStringLiteral("41:42:"), QStringLiteral("接收数据")},
    {"PassiveReadOf255Bytes", 4, 2, long_read(), long_read_log(), QStringLiteral("56:78:"),
     QStringLiteral("5A:").repeated(250), QStringLiteral("接收数据")},
    {"PassiveReadNothingStored",
     4,
     2,
     hex("21123400EE0D"),
     rx_cmd + QStringLiteral("21:12:34:00:0D:\n"),
     {},
     {},
     QStringLiteral("内存为空")},
    {"MemoryHeld",
     4,
     3,
     hex("211234310D"),
     rx_cmd + QStringLiteral("21:12:34:31:0D:\n"),
     {},
     {},
     QStringLiteral("内存不空")},
    {"MemoryEmpty",
     4,
     3,
     hex("211234300D"),
     rx_cmd + QStringLiteral("21:12:34:30:0D:\n"),
     {},
     {},
     QStringLiteral("内存已空")},
    {"MemoryAnswerWithoutEndDropped", 4, 3, hex("21123431EE"), QString(), {}, {}, QStringLiteral("未使用")},
    {"DataWriteAnswered",
     4,
     1,
     hex("2112340D"),
     rx_cmd + QStringLiteral("21:12:34:0D:\n"),
     {},
     {},
     QStringLiteral("发送数据")},
    // No request known: the answer is dropped and the next frame read anew.
    {"AnswerWithoutRequest",
     4,
     0,
     hex("2112340D25000000"),
     rx_cmd + QStringLiteral("25:00:00:00:\n"),
     {},
     {},
     QStringLiteral("发送成功")},
    {"Offline", 4, 2, hex("40010203"), rx_cmd + QStringLiteral("40:01:02:03:\n"), {}, {}, QStringLiteral("没有上网")},
    {"FormatError",
     4,
     2,
     hex("3F010203"),
     rx_cmd + QStringLiteral("3F:01:02:03:\n"),
     {},
     {},
     QStringLiteral("格式错误")},
};

} // namespace

// Every receive case runs twice, once with its bytes arriving whole and once one byte at a time.
class ClassicReceive : public ClassicCommWindowTest,
                       public ::testing::WithParamInterface<std::tuple<ReceiveCase, bool>> {};

TEST_P(ClassicReceive, ShowsAndLogsTheFrame)
{
    const auto& [c, byte_by_byte] = GetParam();
    open_comm_window(c.mode);
    // The module stops answering once the window is open, so only the injected bytes reach the
    // parser.
    module->answering = false;
    // The pending passive request decides how a passive answer is read: the rows use 2 for a read,
    // 3 for the memory query, 1 for a data write, and 0 for none.
    shell::shared.passive_cmd = c.passive_cmd;
    arrive(c.bytes, byte_by_byte);
    advance(1);
    EXPECT_EQ(source(), c.log);
    EXPECT_EQ(sender(), c.sender);
    EXPECT_EQ(received(), c.received);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：") + c.state);
    // After every row, including the 255-byte read, the parser is back in state 0, the threshold
    // is back to 1 and the input buffer is empty, so no part of a frame is left over for the next
    // one.
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, ClassicReceive,
                         ::testing::Combine(::testing::ValuesIn(receive_cases), ::testing::Bool()),
                         [](const auto& info) {
                             // Case names join the row name and the arrival form, for example
                             // "FormatFrameWhole" or "PassiveReadByteByByte".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ByteByByte" : "Whole");
                         });

namespace {

struct WordCase {
    const char* name;
    quint8 type;
    QString word;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class ClassicAddressTypeWords : public ClassicTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ClassicAddressTypeWords, SettingsWindowNamesTheTypeInThreeWords)
{
    tq52::Tq52SettingsWindow* f1 = open_settings_window();
    ASSERT_NE(f1, nullptr);
    // The settings window gets D7 E1 00 03 08 14 followed by the type byte. Labels 7 and 8 show 3
    // and 8, and label 33 shows 0x14 as the decimal 20.
    line.inject(QByteArray::fromHex("D7E100030814") + QByteArray(1, char(GetParam().type)));
    EXPECT_EQ(f1->Label1.at(7)->text(), QStringLiteral("3"));
    EXPECT_EQ(f1->Label1.at(8)->text(), QStringLiteral("8"));
    EXPECT_EQ(f1->Label1.at(33)->text(), QStringLiteral("20"));
    EXPECT_EQ(f1->Label1.at(34)->text(), GetParam().word);
    EXPECT_EQ(shell::shared.parse_state, 0);
}

// Types 0, 1 and 2 each have a word of their own; the two checked values above those, 3 and 200,
// both read as BCD码.
INSTANTIATE_TEST_SUITE_P(Types, ClassicAddressTypeWords,
                         ::testing::Values(WordCase{"Ascii", 0, QStringLiteral("16进制ASCII")},
                                           WordCase{"Binary", 1, QStringLiteral("二进制")},
                                           WordCase{"Bcd", 2, QStringLiteral("BCD码")},
                                           WordCase{"FormerP83", 3, QStringLiteral("BCD码")},
                                           WordCase{"Any", 200, QStringLiteral("BCD码")}),
                         harness::row_name);
