// Blocks that grow past 64 KB before the line is quiet: shown in parts as
// they come, and read in the end as the same block shown whole would be:
// the sender from its head, every message byte once and in order, the tail
// dropped only at its end, and the receive area keeping the earlier parts.
#include "terminal_fixture.h"
#include "harness/case_names.h"
#include "platform/text.h"
#include <QStringList>

namespace {

// The hex text that the frame log holds, its prefixes and line ends left out.
QString logged_hex(const QString& log)
{
    QString hex;
    for (QString line : log.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("接收  ")))
            line.remove(0, 4);
        hex += line;
    }
    return hex;
}

QString burst_text(int i) { return QStringLiteral("第%1条短信：你好").arg(i, 4, 10, QLatin1Char('0')); }

// Bytes delivered in chunks of the given size, and one at a time from
// trickle_from to trickle_to, the clock moving 1 ms between deliveries.
struct Delivery {
    const char* name;
    int chunk;
    int trickle_from = 0;
    int trickle_to = 0;
};
void PrintTo(const Delivery& d, std::ostream* os) { *os << d.name; }

const Delivery deliveries[] = {
    {"Whole", 1 << 20},
    {"Chunks1000", 1000},
    {"Chunks4096", 4096},
    // Around the cut at 64 KB.
    {"TrickledAtTheCut", 5000, 65400, 65700},
};

} // namespace

class LongBlockTest : public TerminalTest {
protected:
    void deliver(const QByteArray& bytes, const Delivery& d)
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            qsizetype n = d.chunk;
            if (at >= d.trickle_from && at < d.trickle_to)
                n = 1;
            else if (at < d.trickle_from)
                n = qMin<qsizetype>(n, d.trickle_from - at);
            n = qMin(n, bytes.size() - at);
            line.inject(bytes.mid(at, n));
            at += n;
            advance(1);
        }
    }
};

class MessageBurst : public LongBlockTest, public ::testing::WithParamInterface<Delivery> {};

// 2,000 messages of 38 bytes from one sender with no pause: 76,000 bytes.
TEST_P(MessageBurst, EveryMessageIsShownOnceInOrderWithItsSender)
{
    open_terminal(true, true);
    choose_manner(0);
    QByteArray burst;
    for (int i = 1; i <= 2000; ++i)
        burst += module->sms().message_frame(0xD7, h("013912345678"), platform::toUtf16Be(burst_text(i)));
    ASSERT_EQ(burst.size(), 76000);

    deliver(burst, GetParam());
    // Before the line is quiet the first part shows already.
    EXPECT_TRUE(received().startsWith(burst_text(1))) << received().left(40).toStdString();
    EXPECT_EQ(sender(), QStringLiteral("13912345678"));
    advance(200);

    EXPECT_EQ(sender(), QStringLiteral("13912345678"));
    const QString area = received();
    qsizetype from = 0;
    for (int i = 1; i <= 2000; ++i) {
        const qsizetype at = area.indexOf(burst_text(i), from);
        ASSERT_GE(at, 0) << "message " << i;
        from = at + burst_text(i).size();
    }
    EXPECT_EQ(area.count(QStringLiteral("条短信：你好")), 2000);
    // Every byte but the first head and the last stamp, two a character, and
    // the line end.
    EXPECT_EQ(area.size(), (76000 - 10 - 6) / 2 + 1);
    EXPECT_TRUE(area.endsWith(burst_text(2000) + QStringLiteral("\n")));
    EXPECT_EQ(logged_hex(log()), colon_text(burst));
    EXPECT_EQ(shell::shared.rx_hex_text, QString());
    EXPECT_EQ(shell::shared.parse_state, 0);
}

INSTANTIATE_TEST_SUITE_P(Deliveries, MessageBurst, ::testing::ValuesIn(deliveries), harness::row_name);

namespace {

struct LongCase {
    const char* name;
    bool active;
    bool format;
    int manner; // 0 汉字, 1 英文, 2 十六进制
    int body;   // bytes after the head
};
void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class LongBlock : public LongBlockTest, public ::testing::WithParamInterface<LongCase> {};

// Whatever the layout, the manner and where the cut falls, the parts read as
// the whole block does when it is shown at once.
TEST_P(LongBlock, PartsReadAsTheWholeBlock)
{
    const LongCase& c = GetParam();
    open_terminal(c.active, c.format);
    choose_manner(c.manner);
    shell::shared.passive_cmd = 1;
    QByteArray block = c.active ? (c.format ? h("D701") : QByteArray()) : h("21 1234 7FFF");
    for (int i = 0; i < c.body; ++i)
        block.append(char((i * 7 + 3) & 0xFF));

    deliver(block, {"", 3000});
    advance(200);
    const QString parts = received();
    const QString parts_sender = sender();
    EXPECT_EQ(logged_hex(log()), colon_text(block));
    EXPECT_TRUE(parts.endsWith(QStringLiteral("\n")));

    w->box(Window::sender_box)->clear();
    shell::shared.rx_hex_text = colon_text(block);
    w->show_block();
    EXPECT_EQ(sender(), parts_sender);
    ASSERT_EQ(parts.size(), received().size());
    EXPECT_TRUE(parts == received());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LongBlock,
                         ::testing::Values(LongCase{"ActiveFormatChineseEven", true, true, 0, 70000},
                                           LongCase{"ActiveFormatChineseOdd", true, true, 0, 70001},
                                           LongCase{"ActiveFormatEnglish", true, true, 1, 70001},
                                           LongCase{"ActiveFormatHex", true, true, 2, 140000},
                                           LongCase{"ActiveTransparentChineseOdd", true, false, 0, 70001},
                                           LongCase{"ActiveTransparentAtTheCap", true, false, 0, 64 * 1024},
                                           LongCase{"ActiveTransparentHex", true, false, 2, 70000},
                                           LongCase{"PassiveFormatChineseOdd", false, true, 0, 70001},
                                           LongCase{"PassiveFormatEnglish", false, true, 1, 70000},
                                           LongCase{"PassiveTransparentChinese", false, false, 0, 70000},
                                           LongCase{"PassiveTransparentChineseOdd", false, false, 0, 70001},
                                           LongCase{"PassiveTransparentHexThreeParts", false, false, 2, 140001}),
                         harness::row_name);

// A message's head after a part was shown, when a button has put the parser
// between frames, starts a new block: read from its own head, not carried on.
TEST_F(LongBlockTest, NewHeadAfterAPartStartsAFreshBlock)
{
    open_terminal(true, true);
    choose_manner(1);
    line.inject(h("D701 013912345678 FFFF") + QByteArray(70000, 'x'));
    EXPECT_EQ(sender(), QStringLiteral("13912345678"));
    shell::shared.parse_state = 0;
    line.inject(module->sms().message_frame(0xD8, h("013800138000"), QByteArrayLiteral("AB")));
    advance(200);
    EXPECT_EQ(sender(), QStringLiteral("13800138000"));
    EXPECT_EQ(received(), QStringLiteral("AB\n"));
}
