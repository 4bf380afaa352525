// Received blocks on display: each layout cut into the sender's number and
// the message, the message decoded in each manner, the log line, and blocks
// too short for their layout.
#include "terminal_fixture.h"
#include "harness/case_names.h"

namespace {

struct BlockCase {
    const char* name;
    bool active;
    bool format;
    int manner; // 0 汉字, 1 英文, 2 十六进制
    QByteArray block;
    QString message;
    const char* sender; // nullptr: the sender box is not written
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

const QByteArray stamp = h("261214203000");
// D7 01, phone 01 23 45 67 89 01, length, 你好, stamp.
const QByteArray active_block = h("D701 012345678901 000A 4F60597D") + stamp;
const QByteArray passive_block = h("21 1234 0011") + active_block + h("0D");

} // namespace

class TerminalDisplay : public TerminalTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TerminalDisplay, BlockIsCutByTheLayoutAndDecodedByTheMenu)
{
    const BlockCase& c = GetParam();
    open_terminal(c.active, c.format);
    choose_manner(c.manner);
    w->box(Window::sender_box)->setText(QStringLiteral("before"));
    shell::shared.rx_hex_text = colon_text(c.block);
    w->show_block();
    EXPECT_EQ(received(), c.message + QStringLiteral("\n"));
    EXPECT_EQ(sender(), c.sender ? QString::fromUtf8(c.sender) : QStringLiteral("before"));
    EXPECT_EQ(shell::shared.rx_hex_text, QString());
    const QString text = colon_text(c.block);
    EXPECT_EQ(log(), text.size() < 45 ? QStringLiteral("接收  ") + text + QStringLiteral("\n")
                                      : QStringLiteral("接收  ") + text.left(45) + QStringLiteral("\n") + text.mid(45) +
                                            QStringLiteral("\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TerminalDisplay,
    ::testing::Values(
        BlockCase{"ActiveFormatChinese", true, true, 0, active_block, QStringLiteral("你好"), "12345678901"},
        BlockCase{"ActiveFormatEnglish", true, true, 1, active_block, QStringLiteral("O`Y}"), "12345678901"},
        BlockCase{"ActiveFormatHex", true, true, 2, active_block, QStringLiteral("4F:60:59:7D:"), "12345678901"},
        // The type byte does not choose the decoding.
        BlockCase{"EnglishTypeShownAsChinese", true, true, 0, h("D801 012345678901 000A 4F60597D") + stamp,
                  QStringLiteral("你好"), "12345678901"},
        BlockCase{"PassiveFormatChinese", false, true, 0, passive_block, QStringLiteral("你好"), "12345678901"},
        BlockCase{"PassiveTransparentEnglish", false, false, 1, h("2112340003414243 0D"), QStringLiteral("ABC"),
                  nullptr},
        BlockCase{"ActiveTransparentEnglish", true, false, 1, h("414243"), QStringLiteral("ABC"), nullptr},
        BlockCase{"ActiveTransparentHex", true, false, 2, h("0AFF"), QStringLiteral("0A:FF:"), nullptr},
        // Leading zeros of the number drop out.
        BlockCase{"SenderTenDigits", true, true, 2, h("D701 001012345678 0006") + stamp, QString(), "1012345678"},
        BlockCase{"SenderNibblesAboveNine", true, true, 2, h("D701 01AB00000000 0006") + stamp, QString(),
                  "1AB00000000"},
        // An odd last byte of 汉字 pairs with the first stamp byte.
        BlockCase{"ChineseOddTakesStampByte", true, true, 0, h("D701 012345678901 000B 4F60597D00") + stamp,
                  QStringLiteral("你好") + QChar(0x0026), "12345678901"},
        // With no byte after it, the odd last byte shows U+FFFD.
        BlockCase{"ChineseOddAtBlockEnd", true, false, 0, h("4F6041"), QStringLiteral("你") + QChar(0xFFFD), nullptr},
        BlockCase{"EnglishLoneLeadByte", true, false, 1, h("41C4"), QStringLiteral("A") + QChar(0xFFFD), nullptr},
        BlockCase{"FormatWithoutMessage", true, true, 0, h("D701 012345678901 0006") + stamp, QString(), "12345678901"},
        BlockCase{"PassiveFormatWithoutMessage", false, true, 0,
                  h("21 1234 0010 D701 012345678901 0006") + stamp + h("0D"), QString(), "12345678901"},
        // Too short for the layout: what there is.
        BlockCase{"ActiveFormatCutShort", true, true, 2, h("D701 0123"), QString(), "123"},
        BlockCase{"PassiveFormatOnlyHead", false, true, 2, h("21 1234"), QString(), ""},
        BlockCase{"EmptyBlock", true, false, 2, QByteArray(), QString(), nullptr},
        BlockCase{"FifteenBytesLogsAnEmptySecondLine", true, false, 2, QByteArray(15, 'A'),
                  QStringLiteral("41:").repeated(15), nullptr}),
    harness::row_name);

TEST_F(TerminalTest, BlockFollowsTheModeTheModuleLastReported)
{
    open_terminal(true, true);
    // A read-back found the module in transparent transmission: the visible
    // controls stay, the cut changes.
    shell::shared.module_transmission[0] = 0;
    choose(main()->english);
    shell::shared.rx_hex_text = colon_text(h("414243"));
    w->show_block();
    EXPECT_EQ(received(), QStringLiteral("ABC\n"));
    EXPECT_TRUE(w->Text1[Window::sender_box]->isVisible());
    // A transmission byte of 2 counts as format.
    shell::shared.module_transmission[0] = 2;
    shell::shared.rx_hex_text = colon_text(active_block);
    w->show_block();
    EXPECT_EQ(sender(), QStringLiteral("12345678901"));
}

TEST_F(TerminalTest, DisplayPutsTheParserBetweenFrames)
{
    open_terminal(true, true);
    shell::shared.parse_state = 2;
    w->rTimer->setEnabled(true);
    advance(100);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_FALSE(w->rTimer->Enabled());
}
