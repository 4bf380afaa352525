// What the module delivers, by work mode: short answers as log lines, data
// gathered into a block that shows once the line has been quiet for 200 ms,
// cut into sender and data; each whole and split at every byte.
#include "tq52e_comm_fixture.h"
#include "harness/case_names.h"

namespace {

// One delivery case: the work mode, the passive request the window waits for, the bytes that
// arrive, and the expected log, receive area and sender box.
struct ReceiveCase {
    const char* name;
    Tq52eCommTest::Mode mode;
    // Rows use 1 for a read, 2 for a memory check and 3 for a send. 0 means nothing is awaited, so
    // passive answers are dropped.
    qint16 passive_cmd;
    QByteArray bytes;
    QString log;      // the source area afterwards
    QString received; // the receive area
    QString sender;   // the sender box
};
void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.name; }

// Prefix of every received line in the source area. Transmitted lines begin with 发射 instead.
const QString rx = QStringLiteral("接收  ");

// For example, "D7:FA:" gives "接收  D7:FA:\n", one log line per received block.
QString line_of(const char* hex) { return rx + QString::fromLatin1(hex) + QStringLiteral("\n"); }

} // namespace

class Receive : public Tq52eCommTest, public ::testing::WithParamInterface<ReceiveCase> {
protected:
    // 199 ms plus 1 ms makes the full 200 ms of quiet after the last byte, so a block that waits
    // for quiet has shown by the checks.
    void check(const ReceiveCase& c)
    {
        advance(199);
        advance(1);
        EXPECT_EQ(source(), c.log);
        EXPECT_EQ(received(), c.received);
        EXPECT_EQ(sender(), c.sender);
        EXPECT_EQ(shell::shared.parse_state, 0);
        // Confirms the receive threshold is back at one byte after the block.
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    }
    void open(const ReceiveCase& c)
    {
        open_window(c.mode);
        // Set after open_window, so it stands when the first byte arrives.
        shell::shared.passive_cmd = c.passive_cmd;
    }
};

// Each case is delivered three ways: whole, in two halves at every cut, and byte by byte. All
// three must give the same areas.
TEST_P(Receive, WholeAndSplitAtEveryByte)
{
    const ReceiveCase& c = GetParam();
    open(c);
    line.inject(c.bytes);
    check(c);
    for (int cut = 1; cut < c.bytes.size(); ++cut) {
        // The two areas and box 4 are cleared so that each pass must fill them anew.
        f16->area(0)->clear();
        f16->area(1)->clear();
        f16->box(4)->clear();
        line.inject(c.bytes.left(cut));
        // 150 ms is under the 200 ms quiet time, so both halves still form one block.
        advance(150);
        line.inject(c.bytes.mid(cut));
        check(c);
    }
    f16->area(0)->clear();
    f16->area(1)->clear();
    f16->box(4)->clear();
    line.trickle(c.bytes);
    check(c);
}

// In FormatData, D7 01 is followed by 12 34 as the sender and 00 02 as the length, so 41 42 is the
// data. D7 33 is dropped as an unknown code while FA is kept. Passive reads wrap the same: 21 00
// 01 and a length, then the data and 0D. Memory-check and sent answers are logged without their
// 0D.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Receive,
    ::testing::Values(
        ReceiveCase{
            "FormatSent", Tq52eCommTest::active_format, 0, QByteArray::fromHex("D7FA"), line_of("D7:FA:"), {}, {}},
        ReceiveCase{
            "FormatFailed", Tq52eCommTest::active_format, 0, QByteArray::fromHex("D7FC"), line_of("D7:FC:"), {}, {}},
        ReceiveCase{
            "FormatOffline", Tq52eCommTest::active_format, 0, QByteArray::fromHex("D7FF"), line_of("D7:FF:"), {}, {}},
        ReceiveCase{"FormatData", Tq52eCommTest::active_format, 0,
                    QByteArray::fromHex("D70112340002"
                                        "4142"),
                    line_of("D7:01:12:34:00:02:41:42:"), QStringLiteral("41:42:"), QStringLiteral("12:34:")},
        ReceiveCase{"FormatUnknownCodeDropped",
                    Tq52eCommTest::active_format,
                    0,
                    QByteArray::fromHex("D733FA"),
                    line_of("D7:FA:"),
                    {},
                    {}},
        ReceiveCase{"Transparent",
                    Tq52eCommTest::active_transparent,
                    0,
                    QByteArray::fromHex("4142"),
                    line_of("41:42:"),
                    QStringLiteral("41:42:"),
                    {}},
        ReceiveCase{"TransparentPreambleIsData",
                    Tq52eCommTest::active_transparent,
                    0,
                    QByteArray::fromHex("1F2F3F4F5F6F7F8FF80001"),
                    line_of("1F:2F:3F:4F:5F:6F:7F:8F:F8:00:01:"),
                    QStringLiteral("1F:2F:3F:4F:5F:6F:7F:8F:F8:00:01:"),
                    {}},
        ReceiveCase{"PassiveTransparentRead",
                    Tq52eCommTest::passive_transparent,
                    1,
                    QByteArray::fromHex("2100010002"
                                        "4142"
                                        "0D"),
                    line_of("21:00:01:00:02:41:42:0D:"),
                    QStringLiteral("41:42:"),
                    {}},
        ReceiveCase{"PassiveFormatRead", Tq52eCommTest::passive_format, 1,
                    QByteArray::fromHex("2100010008"
                                        "D70112340002"
                                        "4142"
                                        "0D"),
                    line_of("21:00:01:00:08:D7:01:12:34:00:02:41:42:0D:"), QStringLiteral("41:42:"),
                    QStringLiteral("12:34:")},
        ReceiveCase{"PassiveReadEmpty",
                    Tq52eCommTest::passive_format,
                    1,
                    QByteArray::fromHex("21000100000D"),
                    line_of("21:00:01:00:00:0D:"),
                    {},
                    {}},
        ReceiveCase{"PassiveMemoryCheck",
                    Tq52eCommTest::passive_format,
                    2,
                    QByteArray::fromHex("2100013100020D"),
                    line_of("21:00:01:31:00:02:"),
                    {},
                    {}},
        ReceiveCase{"PassiveDataSent",
                    Tq52eCommTest::passive_transparent,
                    3,
                    QByteArray::fromHex("210001310D"),
                    line_of("21:00:01:31:"),
                    {},
                    {}},
        ReceiveCase{"PassiveFormatError",
                    Tq52eCommTest::passive_transparent,
                    3,
                    QByteArray::fromHex("3F0102030D"),
                    line_of("3F:01:02:03:"),
                    {},
                    {}},
        // An answer that no request of the window waits for is dropped.
        ReceiveCase{"PassiveAnswerWithoutRequest",
                    Tq52eCommTest::passive_transparent,
                    0,
                    QByteArray::fromHex("210001310D"
                                        "3F0102030D"),
                    line_of("3F:01:02:03:"),
                    {},
                    {}},
        // Blocks too short for their cut show what they hold, or nothing.
        ReceiveCase{"PassiveTransparentHeadOnly",
                    Tq52eCommTest::passive_transparent,
                    1,
                    QByteArray::fromHex("2100010002"),
                    line_of("21:00:01:00:02:"),
                    {},
                    {}},
        ReceiveCase{"PassiveFormatCutShort",
                    Tq52eCommTest::passive_format,
                    1,
                    QByteArray::fromHex("2100010008"
                                        "D70112"),
                    line_of("21:00:01:00:08:D7:01:12:"),
                    {},
                    QStringLiteral("12:")},
        ReceiveCase{"FormatHeadOnly",
                    Tq52eCommTest::active_format,
                    0,
                    QByteArray::fromHex("D70112340000"),
                    line_of("D7:01:12:34:00:00:"),
                    {},
                    QStringLiteral("12:34:")}),
    harness::row_name);

TEST_F(Tq52eCommTest, BlockShowsOnlyOnceTheLineHasBeenQuietFor200Ms)
{
    open_window(active_transparent);
    // 41 at 0 ms and 42 at 150 ms. The quiet time restarts with the second byte, so nothing shows
    // 199 ms after it.
    line.inject(QByteArray::fromHex("41"));
    advance(150);
    line.inject(QByteArray::fromHex("42"));
    advance(199);
    EXPECT_TRUE(source().isEmpty());
    advance(1);
    EXPECT_EQ(source(), QStringLiteral("接收  41:42:\n"));
    EXPECT_EQ(received(), QStringLiteral("41:42:"));
    // The next block replaces the receive area.
    line.inject(QByteArray::fromHex("43"));
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("43:"));
    EXPECT_EQ(source(), QStringLiteral("接收  41:42:\n接收  43:\n"));
}

TEST_F(Tq52eCommTest, TwoFramesWithin200MsAreOneBlock)
{
    open_window(active_format);
    // The second delivery comes 100 ms later, inside the quiet time, so it joins the block.
    line.inject(QByteArray::fromHex("D70112340001"
                                    "41"));
    advance(100);
    // A sent answer inside the block is data too.
    line.inject(QByteArray::fromHex("D7FA"
                                    "D70156780001"
                                    "42"));
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("41:D7:FA:D7:01:56:78:00:01:42:"));
    // The sender comes from the block's first frame. The 56 78 of the second frame is kept as
    // data.
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
    // The log breaks after fourteen bytes, D7 through 00, and puts 01:42: on the next line.
    EXPECT_EQ(source(), QStringLiteral("接收  D7:01:12:34:00:01:41:D7:FA:D7:01:56:78:00:\n01:42:\n"));
    // After the block the answer is an answer again.
    line.inject(QByteArray::fromHex("D7FA"));
    // No wait is needed: outside a block, D7 FA is logged at once as an answer.
    EXPECT_EQ(source(), QStringLiteral("接收  D7:01:12:34:00:01:41:D7:FA:D7:01:56:78:00:\n01:42:\n接收  D7:FA:\n"));
}

TEST_F(Tq52eCommTest, LongBlockLogsFourteenBytesThenTheRest)
{
    open_window(active_transparent);
    // 1000 bytes, far more than the fourteen per log line, compared against the fixture's own
    // formatting of the same bytes.
    const QByteArray data(1000, char(0x5A));
    line.inject(data);
    advance(200);
    const QString hex = hex_text(data);
    EXPECT_EQ(source(), log_line(rx, hex));
    EXPECT_EQ(received(), hex);
}

TEST_F(Tq52eCommTest, ModuleTrafficThroughTheSimulatedModule)
{
    open_window(passive_format);
    // The module holds one block from sender 12 34, so the memory check reports 00 01 and the
    // first read returns it.
    module->data.hold(0x1234, QByteArray::fromHex("4142"));
    f16->box(5)->setText(QStringLiteral("00:01:"));
    press(3); // memory check: one block held
    advance(100);
    press(1); // read
    advance(300);
    EXPECT_EQ(received(), QStringLiteral("41:42:"));
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
    // The block was handed out, so a second read gets the empty answer, length 00 00.
    press(1); // nothing held any more
    advance(300);
    EXPECT_EQ(source(), QStringLiteral("发射  24:00:01:57:00:00:0D:\n"
                                       "接收  21:00:01:31:00:01:\n"
                                       "发射  24:00:01:52:0D:\n"
                                       "接收  21:00:01:00:08:D7:01:12:34:00:02:41:42:0D:\n"
                                       "发射  24:00:01:52:0D:\n"
                                       "接收  21:00:01:00:00:0D:\n"));
}

TEST_F(Tq52eCommTest, FormatSendIsAnsweredByTheModule)
{
    open_window(active_format);
    f16->box(3)->setText(QStringLiteral("12:34:"));
    set_send(QStringLiteral("41:42:"));
    press(0);
    advance(100);
    EXPECT_EQ(source(), QStringLiteral("发射  D7:01:12:34:00:02:41:42:\n接收  D7:FA:\n"));
    // The module records only the data part, 41 42, not the frame's header.
    ASSERT_EQ(module->data.sent_data.size(), 1u);
    EXPECT_EQ(module->data.sent_data[0], QByteArray::fromHex("4142"));
    // With the module failing sends, the same press is answered with D7 FC instead of D7 FA.
    module->data.send_fails = true;
    press(0);
    advance(100);
    EXPECT_TRUE(source().endsWith(QStringLiteral("接收  D7:FC:\n")));
}
