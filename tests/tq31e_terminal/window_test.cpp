// The terminal's load and layout in each work mode and transmission, its
// exit, the send area's byte counter and key entry, and 复位.
#include "terminal_fixture.h"
#include "harness/case_names.h"
#include <QMenu>
#include <QTest>

namespace {

// One pairing of the two work settings: active chooses active over passive mode, and format
// chooses format over transparent transmission. PrintTo makes gtest print a row by its name.
struct LayoutCase {
    const char* name;
    bool active;
    bool format;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class TerminalLayout : public TerminalTest, public ::testing::WithParamInterface<LayoutCase> {};

// In every mode, the passive-only controls show exactly when the mode is not active, and the
// format-only boxes show exactly under format transmission. The send button, receive mode 18, the
// menu and both panels are the same in all four rows.
TEST_P(TerminalLayout, ShowsTheControlsOfTheModulesMode)
{
    const LayoutCase& c = GetParam();
    open_terminal(c.active, c.format);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TQ31E设置"));
    for (QWidget* passive_only :
         std::initializer_list<QWidget*>{w->Label11, w->Text2, w->Command1[read], w->Command1[status]})
        EXPECT_EQ(passive_only->isVisible(), !c.active) << passive_only->objectName().toStdString();
    for (QWidget* format_only : std::initializer_list<QWidget*>{
             w->Text1[Window::sender_box], w->Text1[Window::receiver_box], w->Label1[4], w->Label1[5]})
        EXPECT_EQ(format_only->isVisible(), c.format) << format_only->objectName().toStdString();
    EXPECT_TRUE(w->Command1[send]->isVisible());
    EXPECT_EQ(shell::shared.receive_mode, 18);
    EXPECT_TRUE(main()->sms_Manner->menuAction()->isVisible());
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    // Boxes 3 and 7 open with their masked text, whatever the mode.
    EXPECT_EQ(w->value[3]->text(), QStringLiteral("* * * *"));
    EXPECT_EQ(w->value[7]->text(), QStringLiteral("********"));
}

// The four rows cover each pairing of the two flags once.
INSTANTIATE_TEST_SUITE_P(Modes, TerminalLayout,
                         ::testing::Values(LayoutCase{"PassiveTransparent", false, false},
                                           LayoutCase{"PassiveFormat", false, true},
                                           LayoutCase{"ActiveTransparent", true, false},
                                           LayoutCase{"ActiveFormat", true, true}),
                         harness::row_name);

// Exiting with the port open unloads the form, closes the port and hides the menu. It writes
// nothing to the line, so leaving sends no command to the module.
TEST_F(TerminalTest, ExitClosesThePortHidesTheMenuAndLeavesTheReceiveMode)
{
    open_terminal(true, true);
    press(quit);
    EXPECT_EQ(form(QStringLiteral("TQ31E")), nullptr);
    EXPECT_FALSE(line.is_open());
    EXPECT_FALSE(main()->sms_Manner->menuAction()->isVisible());
    // The port panel says 未使用 without its prefix.
    EXPECT_EQ(panel(1), QStringLiteral("未使用"));
    EXPECT_EQ(shell::shared.receive_mode, 18);
    EXPECT_TRUE(line.writes().empty());
}

// The same unload, panel text and hidden menu result when the port was already closed before exit.
TEST_F(TerminalTest, ExitWithThePortClosedOnlyHidesTheMenuAndUnloads)
{
    open_terminal(true, true);
    main()->MSComm1.setPortOpen(false);
    press(quit);
    EXPECT_EQ(form(QStringLiteral("TQ31E")), nullptr);
    EXPECT_EQ(panel(1), QStringLiteral("未使用"));
    EXPECT_FALSE(main()->sms_Manner->menuAction()->isVisible());
}

namespace {

// The expected count is checked against both the shared send_byte_count and panel 3.
struct CountCase {
    const char* name;
    int manner; // 0 汉字, 1 英文, 2 十六进制
    QString text;
    int count;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class TerminalByteCount : public TerminalTest, public ::testing::WithParamInterface<CountCase> {};

// The manner is chosen before the text is set, because choosing a manner empties the send area.
TEST_P(TerminalByteCount, PanelThreeCountsTheSendAreaInTheCheckedManner)
{
    const CountCase& c = GetParam();
    open_terminal(true, true);
    choose_manner(c.manner);
    set_send(c.text);
    EXPECT_EQ(shell::shared.send_byte_count, c.count);
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：%1").arg(c.count));
}

// Worked counts: 汉字 takes two per character, so "你好" gives 4. English takes one, so "abc" gives 3.
// With CR LF, "a\nb" is four characters, giving 8 and 4. Hex counts only complete "XX:" groups, so
// "D7:0" gives 1. 20000 characters at two each would be 40000, so the count stops at 32767.
INSTANTIATE_TEST_SUITE_P(Manners, TerminalByteCount,
                         ::testing::Values(CountCase{"ChineseTwoPerCharacter", 0, QStringLiteral("你好"), 4},
                                           CountCase{"EnglishOnePerCharacter", 1, QStringLiteral("abc"), 3},
                                           // A line break counts as CR LF.
                                           CountCase{"ChineseLineBreak", 0, QStringLiteral("a\nb"), 8},
                                           CountCase{"EnglishLineBreak", 1, QStringLiteral("a\nb"), 4},
                                           CountCase{"HexWholeGroups", 2, QStringLiteral("D7:01:"), 2},
                                           CountCase{"HexGroupWithoutColon", 2, QStringLiteral("D7:0"), 1},
                                           // The count is bounded by the largest length a frame holds.
                                           CountCase{"ChineseBeyondSixteenBits", 0, QString(20000, QChar(0x4F60)),
                                                     32767}),
                         harness::row_name);

// The open terminal counts "abc" as 6, two per character. Choosing English clears the area, and
// the count drops to 0.
TEST_F(TerminalTest, ChoosingAMannerEmptiesTheSendAreaAndCountsAgain)
{
    open_terminal(true, true);
    set_send(QStringLiteral("abc"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：6"));
    choose(main()->english);
    EXPECT_EQ(w->send_area()->toPlainText(), QString());
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
}

// In hex manner, digits are upper-cased, non-hex keys such as g are dropped, and a colon follows
// each pair, so "d701g" becomes "D7:01:".
TEST_F(TerminalTest, HexMannerFiltersTypingAndAddsTheColons)
{
    open_terminal(true, true);
    choose(main()->sendhex);
    QTest::keyClicks(w->send_area(), QStringLiteral("d701g"));
    EXPECT_EQ(w->send_area()->toPlainText(), QStringLiteral("D7:01:"));
    // Under 汉字 the keys go in as typed.
    choose(main()->chinese);
    QTest::keyClicks(w->send_area(), QStringLiteral("d7g"));
    EXPECT_EQ(w->send_area()->toPlainText(), QStringLiteral("d7g"));
}

// The x is dropped as a non-hex key, leaving 0, 1, b, 2, which are paired and upper-cased as
// "01:B2:".
TEST_F(TerminalTest, ModuleAddressBoxTakesHexDigitsWithAColonAfterEachPair)
{
    open_terminal(false, false);
    QTest::keyClicks(w->Text2, QStringLiteral("0x1b2"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("01:B2:"));
}

// Reset clears the parameter-read flag and the parse state without writing to the line, and it
// leaves its own button enabled again.
TEST_F(TerminalTest, ResetSendsNothingAndComesBack)
{
    open_terminal(false, true);
    shell::shared.sms_param_read_active = true;
    shell::shared.parse_state = 5;
    press(reset);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_FALSE(shell::shared.sms_param_read_active);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_TRUE(w->Command1[reset]->isEnabled());
}

// The hidden item's message appears only once 100 units have passed: nothing shows at 99, and the
// message shows at 100. The log wraps its hex after 15 groups, and the hex text buffer is left
// empty.
TEST_F(TerminalTest, HiddenSampleItemShowsItsMessageAfterTheTimersInterval)
{
    open_terminal(true, true);
    auto* x = main()->findChild<QAction*>(QStringLiteral("x"));
    ASSERT_NE(x, nullptr);
    EXPECT_FALSE(x->isVisible());
    x->trigger();
    advance(99);
    EXPECT_EQ(received(), QString());
    advance(1);
    EXPECT_EQ(received(), QStringLiteral("你好\n"));
    EXPECT_EQ(sender(), QStringLiteral("13800138000"));
    EXPECT_EQ(log(), QStringLiteral("接收  D7:01:01:38:00:13:80:00:00:0A:4F:60:59:7D:26:\n12:14:20:30:00:\n"));
    EXPECT_EQ(shell::shared.rx_hex_text, QString());
}
