// The read-back as the module answers it: each reply fills its label and
// leads to the next query, the status report's box comes after the frame has
// ended, and the odd answers (an identity result it does not read on, a baud
// rate) do what they should.
#include "tq52e_comm_fixture.h"
#include "protocol/frames.h"
#include <QLabel>
#include <map>

namespace {

// Builds a module answer as the window's parser expects it: the sync preamble, the code byte, then
// the payload bytes.
QByteArray reply(quint8 code, const char* payload_hex)
{
    return protocol::sync_preamble() + char(code) + QByteArray::fromHex(payload_hex);
}

} // namespace

class ReadBackAnswers : public Tq52eCommTest {
protected:
    // Answers each query the window writes from the table, at once, and
    // records param_step after each answer; runs until the read-back ends.
    std::vector<qint16> run_read_back(const std::map<quint8, QByteArray>& answers)
    {
        // The simulated module stays silent, so the only answers are those from the test's table.
        module->answering = false;
        // Cleared so that writes() holds only the read-back's queries, indexed from its first.
        line.clear_writes();
        // Button 4 starts the parameter refresh that drives the read-back through Timer3.
        press(4);
        std::vector<qint16> steps;
        size_t answered = 0;
        // Polls in 10 ms steps for up to 10 s, stopping as soon as Timer3 is off, which marks the
        // read-back's end.
        for (int ms = 0; ms < 10000 && f16->Timer3->Enabled(); ms += 10) {
            advance(10);
            // answered counts the queries already handled, so each write is answered once even
            // when several arrive in one step.
            while (answered < line.writes().size()) {
                const QByteArray q = line.writes()[answered++].bytes;
                // The byte at index 8 of a query is taken as its code. A query without a table
                // entry gets no answer.
                const auto it = answers.find(quint8(q.at(8)));
                if (it == answers.end())
                    continue;
                line.inject(it->second);
                // param_step is read right after the answer, so it shows which query the window
                // moves to next.
                steps.push_back(shell::shared.param_step);
            }
        }
        return steps;
    }
    QString label(int i) const { return f16->Label1[size_t(i)]->text(); }
};

TEST_F(ReadBackAnswers, ActiveTransparentModuleWithPowerSavingFillsEveryLabel)
{
    open_window(active_transparent);
    const std::map<quint8, QByteArray> answers = {
        {0xF4, reply(0xF4, "0312340003")}, {0xEC, reply(0xEC, "03") + QByteArray("TQ-V2.10-E0")},
        {0xF6, reply(0xF6, "03012C")},     {0xE4, reply(0xE4, "0305")},
        {0xD3, reply(0xD3, "0301")},       {0xD2, reply(0xD2, "000005000A")},
        {0xDB, reply(0xDB, "0301")},       {0xF8, reply(0xF8, "0301")},
        {0xF9, reply(0xF9, "0300")},       {0xF3, reply(0xF3, "031234")},
        {0xFB, reply(0xFB, "0300")},       {0xE1, reply(0xE1, "0301040A02")},
    };
    // With power saving on, D3 answering 01 sends the window to step 12 (the D2 query) before 6.
    // The passive test's D3 answering 00 goes from 4 straight to 6.
    EXPECT_EQ(run_read_back(answers), (std::vector<qint16>{1, 2, 3, 4, 5, 12, 6, 8, 9, 10, 11, 100}));
    EXPECT_EQ(label(0), QStringLiteral("12:34:"));
    // F4's 03 12 34 00 03 splits into 12:34: for label 0 and 00:03: for label 27.
    EXPECT_EQ(label(27), QStringLiteral("00:03:"));
    EXPECT_EQ(label(9), QStringLiteral("TQ-V2.10-E0"));
    // F6's 01 2C is 300, shown as "300秒". The passive test's 00 80 gives "128秒".
    EXPECT_EQ(label(3), QStringLiteral("300秒"));
    EXPECT_EQ(f16->Label3->text(), QStringLiteral("5"));
    EXPECT_EQ(f16->Label5->text(), QStringLiteral("有省电"));
    // D2's two halves 0x0005 and 0x000A show as 2s and 4s. The split test's 0x0002 and 0x0019 show
    // as .8s and 10s.
    EXPECT_EQ(f16->Label4->text(), QStringLiteral("2s   4s"));
    EXPECT_EQ(f16->Label6->text(), QStringLiteral("模式2"));
    EXPECT_EQ(label(4), QStringLiteral("主动方式"));
    EXPECT_EQ(label(5), QStringLiteral("透明传输"));
    EXPECT_EQ(label(1), QStringLiteral("12:34:"));
    EXPECT_EQ(label(6), QStringLiteral("方式2"));
    // E1's 01 04 0A 02 fill labels 7, 8 and 33, and 02 picks "BCD码", the same type code the
    // work-mode write sends.
    EXPECT_EQ(label(7), QStringLiteral("1"));
    EXPECT_EQ(label(8), QStringLiteral("4"));
    EXPECT_EQ(label(33), QStringLiteral("10"));
    EXPECT_EQ(label(34), QStringLiteral("BCD码"));
    // Not asked: the passive-mode address keeps its mask.
    EXPECT_EQ(label(30), QStringLiteral("**:**:"));
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(line.dtr());
    // Twelve writes, one per table entry: each query was asked once.
    EXPECT_EQ(line.writes().size(), 12u);
}

// In passive mode the read-back asks E2 in place of D2, F3, FB and E1. Its 00 05 fills both label
// 30 and the passive address box.
TEST_F(ReadBackAnswers, PassiveFormatModuleReadsItsPassiveAddressIntoTheBox)
{
    open_window(passive_format);
    const std::map<quint8, QByteArray> answers = {
        {0xF4, reply(0xF4, "0312340003")}, {0xEC, reply(0xEC, "03") + QByteArray(11, 'A')},
        {0xF6, reply(0xF6, "030080")},     {0xE4, reply(0xE4, "0300")},
        {0xD3, reply(0xD3, "0300")},       {0xF8, reply(0xF8, "0300")},
        {0xE2, reply(0xE2, "030005")},     {0xF9, reply(0xF9, "0301")},
    };
    EXPECT_EQ(run_read_back(answers), (std::vector<qint16>{1, 2, 3, 4, 6, 7, 8, 100}));
    EXPECT_EQ(label(3), QStringLiteral("128秒"));
    EXPECT_EQ(f16->Label5->text(), QStringLiteral("无省电"));
    EXPECT_EQ(f16->Label4->text(), QStringLiteral("**"));
    EXPECT_EQ(label(4), QStringLiteral("被动方式"));
    EXPECT_EQ(label(30), QStringLiteral("00:05:"));
    EXPECT_EQ(f16->box(5)->text(), QStringLiteral("00:05:"));
    EXPECT_EQ(label(5), QStringLiteral("格式传输"));
}

TEST_F(ReadBackAnswers, AnswersSplitAtEveryByteFillTheSameLabels)
{
    open_window(active_format);
    // No queries are answered here. The three replies are fed by hand.
    module->answering = false;
    const QByteArray stream = reply(0xF6, "03012C") +
                              reply(0xD2, "000002"
                                          "0019") +
                              reply(0xF4, "0312340003");
    // Every cut from 1 to size - 1, so each byte position in the stream, inside a frame or between
    // frames, is tried as the split.
    for (int cut = 1; cut < stream.size(); ++cut) {
        // Set by hand because no refresh was pressed, and replies count as read-back answers only
        // while this flag is up.
        shell::shared.param_read_active = true;
        line.inject(stream.left(cut));
        line.trickle(stream.mid(cut));
        EXPECT_EQ(label(3), QStringLiteral("300秒"));
        EXPECT_EQ(f16->Label4->text(), QStringLiteral(".8s   10s"));
        EXPECT_EQ(label(0), QStringLiteral("12:34:"));
        // Zero means the parser is back at the start of a frame, with no partial reply left from
        // the cut.
        EXPECT_EQ(shell::shared.parse_state, 0);
        // Cleared so that the next cut has to fill the same labels again.
        for (int i : {0, 3})
            f16->Label1[size_t(i)]->clear();
        f16->Label4->clear();
    }
}

TEST_F(ReadBackAnswers, StatusBoxComesAfterTheFrameHasEnded)
{
    open_window(active_format);
    shell::shared.param_read_active = true;
    dialogs.answer_next([this](const harness::Box&) {
        // The handler runs while the box is open, and the parser has already finished the FD frame
        // by then.
        EXPECT_EQ(shell::shared.parse_state, 0);
        // A reply that arrives under the box starts a frame of its own.
        line.inject(reply(0xF6, "03012C"));
        return platform::Answer::Ok;
    });
    // Two FD status replies in one delivery still raise a single box.
    line.inject(reply(0xFD, "01") + reply(0xFD, "02"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    EXPECT_EQ(label(3), QStringLiteral("300秒"));
    EXPECT_EQ(shell::shared.parse_state, 0);
}

TEST_F(ReadBackAnswers, IdentityResultOtherThanAddressIsDroppedAndBaudRateLeavesThePort)
{
    open_window(active_format);
    shell::shared.param_read_active = true;
    shell::shared.param_step = 100;
    // The FA result after F4 is dropped, and the 03-led bytes that follow are read as its result,
    // which also moves param_step from 100 to 1.
    line.inject(reply(0xF4, "FA") + QByteArray::fromHex("0312340003"));
    EXPECT_EQ(label(0), QStringLiteral("12:34:"));
    EXPECT_EQ(shell::shared.param_step, 1);
    // Results 06 and 0B leave the baud label empty. 07 shows 14400bps but leaves the port's
    // settings and line rate at 9600.
    line.inject(reply(0xF2, "06") + reply(0xF2, "0B"));
    EXPECT_EQ(label(2), QString());
    line.inject(reply(0xF2, "07"));
    EXPECT_EQ(label(2), QStringLiteral("14400bps"));
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_TRUE(line.rate_changes().empty() || line.rate_changes().back().value == 9600);
    // F5 and F7: read past, and the next frame is parsed.
    line.inject(reply(0xF5, "000102030405060708") + reply(0xF6, "000001"));
    // The F5 answer is passed over whole, so the F6 frame right after it still reaches label 3.
    EXPECT_EQ(label(3), QStringLiteral("1秒"));
    EXPECT_EQ(shell::shared.parse_state, 0);
}

TEST_F(ReadBackAnswers, DataHalfTakesOverWhenTheFlagGoesDownUnderTheStatusBox)
{
    open_window(active_format);
    shell::shared.param_read_active = true;
    dialogs.answer_next([](const harness::Box&) {
        // The read-back ends while the box is open.
        shell::shared.param_read_active = false;
        return platform::Answer::Ok;
    });
    // Once the flag is down, D7 FA after the status frame is handled as received data and logged.
    line.inject(reply(0xFD, "01") + QByteArray::fromHex("D7FA"));
    EXPECT_EQ(source(), QStringLiteral("接收  D7:FA:\n"));
}

TEST_F(ReadBackAnswers, ReadBackEndingUnderTheStatusBoxLetsDataThroughBeneathIt)
{
    open_window(active_format);
    module->answering = false;
    press(4);
    // One tick is enough for the refresh to start the read-back, which the ASSERT confirms before
    // the box appears.
    advance(100);
    ASSERT_TRUE(shell::shared.param_read_active);
    dialogs.answer_next([this](const harness::Box&) {
        advance(400); // the next tick finds no answer and ends the read-back
        EXPECT_FALSE(shell::shared.param_read_active);
        line.inject(QByteArray::fromHex("D7FA"));
        EXPECT_EQ(source(), QStringLiteral("接收  D7:FA:\n"));
        return platform::Answer::Ok;
    });
    line.inject(reply(0xFD, "01"));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    // The bytes injected under the box were logged once, and the log is unchanged after the box
    // closes.
    EXPECT_EQ(source(), QStringLiteral("接收  D7:FA:\n"));
}

// The simulated module's own answers: the version shows as the module holds
// it, and no byte of its answer is left over to show as received data.
TEST_F(Tq52eCommTest, ReadBackShowsTheModulesVersionWhole)
{
    open_window(active_format);
    press(4);
    // Ten seconds covers the whole read-back against the simulated module's own answers.
    advance(10000);
    EXPECT_FALSE(f16->Timer3->Enabled());
    EXPECT_EQ(f16->Label1[9]->text(), QStringLiteral("TQ-V2.10-E1"));
    EXPECT_EQ(f16->Label1[9]->text(), QString::fromLatin1(module->version));
    EXPECT_EQ(f16->Label1[4]->text(), QStringLiteral("主动方式"));
    // No byte of the module's answers reached the receive area.
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(shell::shared.parse_state, 0);
}
