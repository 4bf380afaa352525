// The command buttons' frames byte for byte in every work mode, transmission
// and manner, their DTR timeline around the 2000 ms pause, the log lines, and
// the checks that refuse a command with nothing written.
#include "terminal_fixture.h"
#include "harness/case_names.h"
#include <QTest>

namespace {

// One row of the frame table: the work mode and transmission the terminal opens in, the manner
// chosen from the menu, the send area's text, and the exact bytes expected on the line after send
// is pressed.
struct FrameCase {
    const char* name;
    bool active;
    bool format;
    int manner; // 0 汉字, 1 英文, 2 十六进制
    QString text;
    QByteArray frame;
};
// gtest prints a row by this overload, so failing parameters and generated names show only the
// row's name rather than its QString and QByteArray fields.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Eleven digits. The refusal table shows that ten digits are refused, and the frames carry this
// number as the six bytes 01 23 45 67 89 01.
const QString number = QStringLiteral("12345678901");
// Each pair ends in a colon. The same pairs without the last colon ("01:02") are refused as a
// wrong address.
const QString address = QStringLiteral("01:02:");

// Builds long payloads such as the 200 repeated two-byte units of the 400-byte rows.
QByteArray times(const QByteArray& b, int n) { return b.repeated(n); }

} // namespace

class TerminalFrames : public TerminalTest, public ::testing::WithParamInterface<FrameCase> {};

// Each row is opened in its mode, the send area is filled and send is pressed. The whole frame
// must leave as one write exactly 2000 ms after the click, with DTR low from the click until that
// write. The frame is then logged after "发射  " and the button is enabled again.
TEST_P(TerminalFrames, SendWritesTheFrameAfterThePauseWithDtrLow)
{
    const FrameCase& c = GetParam();
    open_terminal(c.active, c.format);
    choose_manner(c.manner);
    set_send(c.text);
    w->box(Window::receiver_box)->setText(number);
    w->Text2->setText(address);
    const qint64 t0 = now();
    // Only DTR changes after this point are checked, so the ones made while the terminal was
    // opening do not count.
    const size_t dtr_before = line.dtr_changes().size();
    press(send);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(hex(last_write()), hex(c.frame));
    EXPECT_EQ(line.writes().back().time - t0, 2000);
    // DTR low at the click, high again once the frame is out.
    const auto& dtr = line.dtr_changes();
    ASSERT_EQ(dtr.size() - dtr_before, 2u);
    EXPECT_EQ(dtr[dtr_before].value, 0);
    EXPECT_EQ(dtr[dtr_before].time, t0);
    EXPECT_EQ(dtr[dtr_before + 1].value, 1);
    EXPECT_EQ(dtr[dtr_before + 1].time, t0 + 2000);
    // Every row expects 3 here, the active rows included. The request table expects 1 after a read
    // and 2 after a status request.
    EXPECT_EQ(shell::shared.passive_cmd, 3);
    const QString text = colon_text(c.frame);
    // Each byte logs as three characters ("XX:"), so 45 characters is fifteen bytes. Fourteen
    // bytes (42 characters) fit one line. At fifteen bytes, mid(45) is empty, so a second, empty
    // line follows.
    const QString expected = text.size() < 45 ? QStringLiteral("发射  ") + text + QStringLiteral("\n")
                                              : QStringLiteral("发射  ") + text.left(45) + QStringLiteral("\n") +
                                                    text.mid(45) + QStringLiteral("\n");
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(w->Command1[send]->isEnabled());
}

// Format frames are a code byte (D8 for 英文, D7 for 汉字 and 十六进制), 01, the six number bytes, a
// two-byte length and the payload. Passive frames put 24, the address bytes 01 02, 57, a length
// and a closing 0D around that. In PassiveFormatEnglish the inner frame is 10 + 2 = 12 bytes, so
// its outer length is 000C. 汉字 sends each character as a big-endian two-byte unit, so "AB" becomes
// 0041 0042 with length 0004. 十六进制 takes a last pair without a colon but drops a lone character.
INSTANTIATE_TEST_SUITE_P(
    ModesAndManners, TerminalFrames,
    ::testing::Values(
        FrameCase{"ActiveFormatEnglish", true, true, 1, QStringLiteral("AB"), h("D8010123456789010002 4142")},
        FrameCase{"ActiveTransparentEnglish", true, false, 1, QStringLiteral("AB"), h("4142")},
        FrameCase{"PassiveFormatEnglish", false, true, 1, QStringLiteral("AB"),
                  h("24010257000C D8010123456789010002 4142 0D")},
        FrameCase{"PassiveTransparentEnglish", false, false, 1, QStringLiteral("AB"), h("2401025700024142 0D")},
        FrameCase{"ActiveFormatChinese", true, true, 0, QStringLiteral("AB"), h("D7010123456789010004 00410042")},
        FrameCase{"ActiveFormatChineseCharacters", true, true, 0, QStringLiteral("你好"),
                  h("D7010123456789010004 4F60597D")},
        FrameCase{"PassiveTransparentChinese", false, false, 0, QStringLiteral("你"), h("2401025700024F600D")},
        // A line break goes out as CR LF: two bytes, or two 汉字 units.
        FrameCase{"EnglishLineBreak", true, true, 1, QStringLiteral("A\nB"), h("D8010123456789010004 410D0A42")},
        FrameCase{"ChineseLineBreak", true, true, 0, QStringLiteral("你\n好"),
                  h("D7010123456789010008 4F60000D000A597D")},
        FrameCase{"PassiveTransparentEnglishLineBreak", false, false, 1, QStringLiteral("A\n"),
                  h("240102570003410D0A0D")},
        FrameCase{"ActiveFormatHex", true, true, 2, QStringLiteral("41:42:"), h("D7010123456789010002 4142")},
        FrameCase{"HexPairWithoutColon", true, false, 2, QStringLiteral("AB:CD"), h("ABCD")},
        FrameCase{"HexSingleCharacterDropped", true, false, 2, QStringLiteral("AB:C"), h("AB")},
        FrameCase{"HexOneGroup", true, false, 2, QStringLiteral("AB:"), h("AB")},
        // Fifteen bytes: the log's second line is empty.
        FrameCase{"FifteenBytesEnglish", true, true, 1, QStringLiteral("ABCDE"), h("D8010123456789010005 4142434445")},
        FrameCase{"FourteenBytesEnglish", true, true, 1, QStringLiteral("ABCD"), h("D8010123456789010004 41424344")},
        // 200 characters of 汉字: L = 400 is 01 90; the passive frame's 410 is 01 9A.
        FrameCase{"Chinese400", true, true, 0, QString(200, QChar(0x41)),
                  h("D7010123456789010190") + times(h("0041"), 200)},
        FrameCase{"PassiveChinese410", false, true, 0, QString(200, QChar(0x41)),
                  h("24010257019A D7010123456789010190") + times(h("0041"), 200) + h("0D")}),
    harness::row_name);

namespace {

// One request row: the button index pressed, the frame expected, and the passive_cmd the click
// must leave.
struct RequestCase {
    const char* name;
    bool active;
    int button;
    QByteArray frame;
    qint16 passive_cmd;
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class TerminalRequests : public TerminalTest, public ::testing::WithParamInterface<RequestCase> {};

// The read and status requests check the address in every work mode.
TEST_P(TerminalRequests, RequestGoesToTheBoxsAddressAfterThePause)
{
    const RequestCase& c = GetParam();
    open_terminal(false, true);
    // A read-back may have found the module active since the load.
    shell::shared.module_work_mode[0] = c.active ? 1 : 0;
    w->Text2->setText(address);
    // The user has put the caret at the log's start: the line still goes at the end.
    w->area(Window::log_text)->appendAtEnd(QStringLiteral("earlier\r\n"));
    const qint64 t0 = now();
    click(w->Command1[size_t(c.button)]);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(hex(last_write()), hex(c.frame));
    EXPECT_EQ(line.writes().back().time - t0, 2000);
    EXPECT_TRUE(line.dtr());
    EXPECT_EQ(shell::shared.passive_cmd, c.passive_cmd);
    // The frame's line must come after the text that was already there.
    EXPECT_EQ(log(), QStringLiteral("earlier\n发射  ") + colon_text(c.frame) + QStringLiteral("\n"));
}

INSTANTIATE_TEST_SUITE_P(ReadAndStatus, TerminalRequests,
                         ::testing::Values(RequestCase{"ReadPassive", false, 0, h("240102520D"), 1},
                                           RequestCase{"StatusPassive", false, 1, h("24010257 0000 0D"), 2},
                                           RequestCase{"ReadActive", true, 0, h("240102520D"), 1}),
                         harness::row_name);

namespace {

// One refusal row: the inputs that reach the checks, and the title and text of the single box
// expected.
struct RefusalCase {
    const char* name;
    bool active;
    bool format;
    int manner;
    QString text;
    QString address;
    QString number;
    const char* title;
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The box texts are compared in full, so any change to the window's wording must be made here too.
const char* const content = "您所发射的内容不符合要求， 请输入要发射的内容";
const char* const wrong_address = "您输入的模块地址不正确，请重新输入";
const char* const wrong_number = "您接收方地址不符合要求， 请输入接收方地址";
const char* const double_byte = "输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入";

} // namespace

class TerminalRefusals : public TerminalTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each row must be refused before anything happens. Nothing is written, DTR does not change and no
// time passes, since the 2000 ms pause does not start. The preset passive_cmd of 7 stays as it
// was, one box appears and the log stays empty.
TEST_P(TerminalRefusals, FirstFailingCheckShowsItsBoxAndNothingIsWritten)
{
    const RefusalCase& c = GetParam();
    open_terminal(c.active, c.format);
    choose_manner(c.manner);
    set_send(c.text);
    w->Text2->setText(c.address);
    w->box(Window::receiver_box)->setText(c.number);
    shell::shared.passive_cmd = 7;
    const size_t dtr_before = line.dtr_changes().size();
    const qint64 t0 = now();
    press(send);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_EQ(line.dtr_changes().size(), dtr_before);
    EXPECT_EQ(now(), t0);
    EXPECT_EQ(shell::shared.passive_cmd, 7);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(log(), QString());
    EXPECT_TRUE(w->Command1[send]->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, TerminalRefusals,
    ::testing::Values(
        // The send area is checked first, then the address, then the number.
        RefusalCase{"EmptyChinese", false, true, 0, "", "", "", "系统提示", content},
        RefusalCase{"EmptyEnglish", true, true, 1, "", "01:02:", "12345678901", "系统提示", content},
        RefusalCase{"HexTwoCharacters", true, false, 2, "AB", "", "", "系统提示", content},
        RefusalCase{"AddressBeforeNumber", false, true, 1, "AB", "01:02", "", "系统提示", wrong_address},
        RefusalCase{"NumberTooShort", false, true, 1, "AB", "01:02:", "1234567890", "系统提示", wrong_number},
        RefusalCase{"ActiveIgnoresAddressBox", true, true, 1, "AB", "", "123", "系统提示", wrong_number},
        RefusalCase{"EnglishDoubleByte", true, false, 1, QStringLiteral("A你"), "", "", "错误提示", double_byte},
        RefusalCase{"HexDoubleByte", true, false, 2, QStringLiteral("41:你"), "", "", "错误提示", double_byte},
        RefusalCase{"AddressDoubleByte", false, false, 1, "AB", QStringLiteral("01:你B:"), "", "错误提示", double_byte},
        RefusalCase{"NumberDoubleByte", true, true, 1, "AB", "", QStringLiteral("1234567890你"), "错误提示",
                    double_byte},
        RefusalCase{"EnglishTooLong", true, true, 1, QString(32768, QLatin1Char('a')), "", "12345678901", "错误提示",
                    "发射区的数据超过32767字节，模块将无法正确传送，请重新输入"},
        // The passive format frame's outer length counts ten bytes more.
        RefusalCase{"PassiveFormatOuterTooLong", false, true, 1, QString(32758, QLatin1Char('a')),
                    "01:02:", "12345678901", "错误提示", "发射区的数据超过32767字节，模块将无法正确传送，请重新输入"}),
    harness::row_name);

// 32757 + 10 = 32767, so the outer length is 7FFF, the largest that passes the check.
TEST_F(TerminalTest, PassiveFormatLongestMessageFitsItsOuterLength)
{
    open_terminal(false, true);
    choose(main()->english);
    set_send(QString(32757, QLatin1Char('a')));
    w->Text2->setText(address);
    w->box(Window::receiver_box)->setText(number);
    press(send);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(hex(last_write().left(6)), hex(h("240102577FFF")));
}

// In passive mode with module_work_mode set to active, an address whose last colon is missing
// refuses both read and status. Each shows the wrong-address box and nothing is written.
TEST_F(TerminalTest, RequestWithoutAddressIsRefusedInEveryMode)
{
    open_terminal(false, false);
    shell::shared.module_work_mode[0] = 1;
    w->Text2->setText(QStringLiteral("01:02"));
    press(read);
    press(status);
    EXPECT_TRUE(line.writes().empty());
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    for (const auto& b : dialogs.boxes())
        EXPECT_EQ(b.text, QString::fromUtf8(wrong_address));
}

// The expected bytes show that characters other than 0-9 and upper-case A-F count as 0. "zB" gives
// 0B, "c1" gives 01, and the x in "1AF3x567890" gives the 0 in 30. The outer length 000B is the
// inner ten-byte header plus the one byte "A".
TEST_F(TerminalTest, AddressAndNumberCharactersCountByTheirHexValue)
{
    open_terminal(false, true);
    choose(main()->english);
    set_send(QStringLiteral("A"));
    w->Text2->setText(QStringLiteral("zB:c1:"));
    w->box(Window::receiver_box)->setText(QStringLiteral("1AF3x567890"));
    press(send);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(hex(last_write()), hex(h("240B0157000B D801 01AF30567890 0001 41 0D")));
}

// The closed port is caught before anything is logged. An 错误提示 box appears and send is enabled
// again.
TEST_F(TerminalTest, SendToAClosedPortShowsABoxAndLogsNothing)
{
    open_terminal(true, true);
    choose(main()->english);
    set_send(QStringLiteral("AB"));
    w->box(Window::receiver_box)->setText(number);
    main()->MSComm1.setPortOpen(false);
    press(send);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_EQ(log(), QString());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    EXPECT_TRUE(w->Command1[send]->isEnabled());
}

// The write fails after the pause. The 1 ms advance lets the failure be handled, which leaves the
// port closed, no log line and a 端口错误 box last.
TEST_F(TerminalTest, FailedWriteLogsNothingAndThePortErrorBoxSaysWhy)
{
    open_terminal(false, true);
    w->Text2->setText(address);
    line.fail_writes();
    press(read);
    advance(1);
    EXPECT_EQ(log(), QString());
    EXPECT_FALSE(line.is_open());
    ASSERT_FALSE(dialogs.boxes().empty());
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("端口错误"));
}

// The send is refused for its empty area, yet the click still ends parsing of parameter replies
// and resets parse_state.
TEST_F(TerminalTest, EveryClickStopsParsingParameterReplies)
{
    open_terminal(true, true);
    shell::shared.sms_param_read_active = true;
    shell::shared.parse_state = 3;
    press(send); // refused: empty send area
    EXPECT_FALSE(shell::shared.sms_param_read_active);
    EXPECT_EQ(shell::shared.parse_state, 0);
}

// Panel 3 counts bytes. In 英文, A, CR LF and B make 4. In 汉字 they are four two-byte units, making
// 8. In 十六进制, Enter adds nothing, so "41" and "42" count 2.
TEST_F(TerminalTest, EnterTypedInTheSendAreaGoesOutAsCrLf)
{
    open_terminal(true, false);
    const struct {
        int manner;
        const char* before;
        const char* after;
        QByteArray sent;
        int count;
    } cases[] = {
        {1, "A", "B", h("410D0A42"), 4},
        {0, "A", "B", h("0041000D000A0042"), 8},
        // 十六进制 takes hex digits only: Enter puts nothing in.
        {2, "41", "42", h("4142"), 2},
    };
    for (const auto& c : cases) {
        choose_manner(c.manner); // empties the send area
        QTest::keyClicks(w->send_area(), QString::fromUtf8(c.before));
        QTest::keyClick(w->send_area(), Qt::Key_Return);
        QTest::keyClicks(w->send_area(), QString::fromUtf8(c.after));
        EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：%1").arg(c.count)) << c.manner;
        line.clear_writes();
        press(send);
        EXPECT_EQ(hex(last_write()), hex(c.sent)) << c.manner;
    }
}
