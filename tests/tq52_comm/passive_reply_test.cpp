// Passive mode: the module's answers by request kind, in both length forms,
// with their log lines, status words and areas.
#include "comm_window_fixture.h"
#include "harness/case_names.h"

namespace {
// Prefixes of the log lines for data answers and for command answers.
const QString rx_data = QStringLiteral("接收数据：  ");
const QString rx_cmd = QStringLiteral("接收命令：  ");
} // namespace

// The module's passive address 0005 matches box 5, so its answers carry that address, and box 3
// holds the target 12:34.
class PassiveTest : public Tq52CommWindowTest {
protected:
    void open(bool one_byte)
    {
        open_tq52_comm_window(passive, one_byte);
        module->settings.passive_address = QByteArray::fromHex("0005");
        f8->box(5)->setText(QStringLiteral("00:05:"));
        f8->box(3)->setText(QStringLiteral("12:34:"));
    }
    // The lines the module's answers added after the request's own line.
    QString answer_lines() const { return source().section(QLatin1Char('\n'), 1); }
};

// The answer is '!' (21), address 00 05, length 08, the 8-byte stored frame D7 01 12 34 03 41 42
// 43, then 0D. The first 12 groups make 36 characters, so 0D wraps to its own line, and an empty
// line follows.
TEST_F(PassiveTest, ReadOfHeldDataOneByteForm)
{
    open(true);
    module->hold(0x1234, QByteArray::fromHex("414243"));
    press(1);
    advance(50);
    EXPECT_EQ(answer_lines(), rx_data + QStringLiteral("21:00:05:08:D7:01:12:34:03:41:42:43:\n0D:\n\n"));
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：接收数据"));
}

// In two-byte form, the stored frame's own length is two bytes, giving 9 bytes in all, so the
// answer's length field is 00 09.
TEST_F(PassiveTest, ReadOfHeldDataTwoByteForm)
{
    open(false);
    module->hold(0x1234, QByteArray::fromHex("414243"));
    press(1);
    advance(50);
    EXPECT_TRUE(answer_lines().startsWith(rx_data + QStringLiteral("21:00:05:00:09:D7:01:12:34:")));
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
}

// The answer's length field counts the stored frame with its 6 header bytes: 194+6=200 is C8,
// 378+6=384 is 0180, and 40000+6=40006 is 9C46.
TEST_F(PassiveTest, ReadLengthFieldLoggedAsItCame)
{
    open(false);
    // Lengths are unsigned: a stored frame of 40006 bytes is read whole.
    for (auto [n, logged] : {std::pair{194, "00:C8:"}, std::pair{378, "01:80:"}, std::pair{40000, "9C:46:"}}) {
        module->hold(0x1234, QByteArray(n, char(0x31)));
        f8->area(0)->clear();
        press(1);
        advance(50);
        EXPECT_TRUE(
            source().contains(QStringLiteral("21:00:05:") + QLatin1String(logged) + QStringLiteral("D7:01:12:34:")))
            << source().left(120).toStdString();
        EXPECT_EQ(received(), hex_text(QByteArray(n, char(0x31))));
    }
}

// A zero length answer is not complete until 0D arrives. The 41 42 between are not logged, and the
// status becomes 内存为空.
TEST_F(PassiveTest, EmptyReadWaitsForItsEndByte)
{
    for (bool one_byte : {true, false}) {
        SCOPED_TRACE(one_byte);
        if (!f8)
            open(one_byte);
        shell::shared.short_length_frames = one_byte;
        shell::shared.passive_cmd = 2;
        f8->area(0)->clear();
        line.inject(QByteArray("!") + QByteArray::fromHex(one_byte ? "000500" : "00050000"));
        line.inject(QByteArray::fromHex("41420D"));
        EXPECT_EQ(source(),
                  rx_cmd + (one_byte ? QStringLiteral("21:00:05:00:0D:\n") : QStringLiteral("21:00:05:00:00:0D:\n")));
        EXPECT_EQ(panel(2), QStringLiteral("模块状态：内存为空"));
    }
}

// A memory-check answer: the length form, the state byte the module returns, and the status word
// expected for it.
struct CheckCase {
    const char* name;
    bool one_byte;
    char state;
    const char* word;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class MemoryCheck : public PassiveTest, public ::testing::WithParamInterface<CheckCase> {};

// The two forms test the state byte differently and disagree beyond "0"/"1".
TEST_P(MemoryCheck, StateByteReadByForm)
{
    // The answer is '!', address 00 05, the state byte, then CR, logged on one command line.
    const CheckCase& c = GetParam();
    open(c.one_byte);
    shell::shared.passive_cmd = 3;
    line.inject(QByteArray("!") + QByteArray::fromHex("0005") + c.state + "\r");
    const QString s = QString::asprintf("%02X:", quint8(c.state));
    EXPECT_EQ(source(), rx_cmd + QStringLiteral("21:00:05:") + s + QStringLiteral("0D:\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：") + QString::fromUtf8(c.word));
}

// One-byte form shows 内存不空 only for '1'. Two-byte form shows 内存已空 only for '0'. So '2' gives
// opposite words in the two forms.
INSTANTIATE_TEST_SUITE_P(BothForms, MemoryCheck,
                         ::testing::Values(CheckCase{"OneByteFormState1", true, '1', "内存不空"},
                                           CheckCase{"OneByteFormState0", true, '0', "内存已空"},
                                           CheckCase{"OneByteFormState2", true, '2', "内存已空"},
                                           CheckCase{"TwoByteFormState0", false, '0', "内存已空"},
                                           CheckCase{"TwoByteFormState1", false, '1', "内存不空"},
                                           CheckCase{"TwoByteFormState2", false, '2', "内存不空"}),
                         harness::row_name);

// With nothing held, the module's answer reads as empty; after hold, it reads as not empty.
TEST_F(PassiveTest, MemoryCheckThroughTheModule)
{
    open(true);
    press(3);
    advance(50);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：内存已空"));
    module->hold(0x1234, QByteArray::fromHex("01"));
    press(3);
    advance(50);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：内存不空"));
}

// In one-byte form, an X where CR belongs ends the answer with no log, no status change, and the
// parser back at 0.
TEST_F(PassiveTest, OneByteMemoryCheckWithoutItsEndByteEndsSilently)
{
    open(true);
    shell::shared.passive_cmd = 3;
    line.inject(QByteArray("!") + QByteArray::fromHex("0005") + "1" + "X");
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(shell::shared.parse_state, 0);
}

// Both forms get the same four-byte answer, '!', address, 0D, shown as 发送数据, and the module
// receives AA.
TEST_F(PassiveTest, DataSendAnsweredInBothForms)
{
    for (bool one_byte : {true, false}) {
        SCOPED_TRACE(one_byte);
        if (!f8)
            open(one_byte);
        use_length_form(one_byte);
        f8->area(0)->clear();
        set_send(QStringLiteral("AA:"));
        press(0);
        advance(50);
        EXPECT_EQ(answer_lines().section(QLatin1Char('\n'), -2), rx_cmd + QStringLiteral("21:00:05:0D:\n"));
        EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送数据"));
        EXPECT_EQ(module->sent_data.back(), QByteArray::fromHex("AA"));
    }
}

// A command answer of a head byte plus three bytes, with its log text and its status word.
struct ShortAnswer {
    const char* name;
    QByteArray bytes;
    const char* log;
    const char* word;
};
void PrintTo(const ShortAnswer& s, std::ostream* os) { *os << s.name; }

class ThreeByteAnswers : public PassiveTest, public ::testing::WithParamInterface<ShortAnswer> {};

TEST_P(ThreeByteAnswers, LoggedWithTheirWord)
{
    open(false);
    line.inject(GetParam().bytes);
    EXPECT_EQ(source(), rx_cmd + QString::fromUtf8(GetParam().log) + QStringLiteral("\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：") + QString::fromUtf8(GetParam().word));
}

// Heads 25, 40 and 3F each take three more bytes and are logged whole, here with passive_cmd still
// 0 from opening.
INSTANTIATE_TEST_SUITE_P(
    Heads, ThreeByteAnswers,
    ::testing::Values(ShortAnswer{"Sent", QByteArray::fromHex("25000000"), "25:00:00:00:", "发送成功"},
                      ShortAnswer{"OffTheNetwork", QByteArray::fromHex("40000102"), "40:00:01:02:", "没有上网"},
                      ShortAnswer{"BadFormat", QByteArray::fromHex("3F010203"), "3F:01:02:03:", "格式错误"}),
    harness::row_name);

// A module with status 2 answers a data send so that the status panel reads 没有上网.
TEST_F(PassiveTest, ModuleAnswersBadAndOfflineWrites)
{
    open(true);
    module->status = 2;
    set_send(QStringLiteral("AA:"));
    press(0);
    advance(50);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：没有上网"));
}

// A '!' answer arriving while no request is outstanding is dropped unlogged. The following 25
// answer is still read, so the parser does not stay stuck.
TEST_F(PassiveTest, AnswerWithNoKnownRequestIsDroppedAndLaterAnswersAreRead)
{
    open(true);
    ASSERT_EQ(shell::shared.passive_cmd, 0);
    line.inject(QByteArray("!") + QByteArray::fromHex("00050D"));
    EXPECT_TRUE(source().isEmpty());
    line.inject(QByteArray::fromHex("25000000"));
    EXPECT_EQ(source(), rx_cmd + QStringLiteral("25:00:00:00:\n"));
}

// The leading 0D 0A is noise before '!'. The length 000A covers the 10-byte stored frame, D7 01 12
// 34 00 04 AA BB CC DD. The log wraps after 12 groups, at AA.
TEST_F(PassiveTest, ReadAnswerSplitAtEveryByteAndAmongNoise)
{
    open(false);
    shell::shared.passive_cmd = 2;
    const QByteArray answer =
        QByteArray("!") + QByteArray::fromHex("000500") + char(0x0A) + QByteArray::fromHex("D70112340004AABBCCDD0D");
    const QString expected = rx_data + QStringLiteral("21:00:05:00:0A:D7:01:12:34:00:04:AA:\nBB:CC:DD:0D:\n\n");
    for (int cut = 1; cut < answer.size(); ++cut) {
        SCOPED_TRACE(cut);
        f8->area(0)->clear();
        line.inject(QByteArray::fromHex("0D0A") + answer.left(cut));
        line.inject(answer.mid(cut));
        EXPECT_EQ(source(), expected);
        EXPECT_EQ(received(), QStringLiteral("AA:BB:CC:DD:"));
    }
    f8->area(0)->clear();
    trickle(answer);
    EXPECT_EQ(source(), expected);
}

// The 5 stored bytes reach only the frame's head, address and length byte, so there are no data
// bytes to show, but the sender box still gets 12:34.
TEST_F(PassiveTest, ShortStoredFrameLeavesTheReceiveAreaEmpty)
{
    open(true);
    shell::shared.passive_cmd = 2;
    line.inject(QByteArray("!") + QByteArray::fromHex("000505D70112340D") + "\r");
    EXPECT_EQ(received(), QString());
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
}
