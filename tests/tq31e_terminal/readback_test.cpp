// The parameter read-back's sending side: the pause with DTR low, the first
// query 2100 ms after the click, the end at the first tick that finds no
// answer, a command clicked while it runs, and the traffic that comes as it
// ends.
#include "terminal_fixture.h"

namespace {
QByteArray query(const char* code_and_sub)
{
    return QByteArray::fromHex("1F2F3F4F5F6F7F8F") + QByteArray::fromHex(code_and_sub);
}
QByteArray reply(quint8 code, const char* payload) { return modsim::PreambleModule::frame(code, h(payload)); }
// A short message "世界" from 13900139000 as an active format module sends it.
const QByteArray message = h("D701 013900139000 0004 4E16754C 250101120000");
} // namespace

class TerminalReadback : public TerminalTest {
protected:
    void SetUp() override
    {
        open_terminal(true, true);
        module->answering = false;
        w->value[7]->setText(QStringLiteral("9600bps"));
        w->value[3]->setText(QStringLiteral("主动方式"));
        t0 = now();
        click(w->Command2);
    }
    qint64 t0 = 0;
};

TEST_F(TerminalReadback, UnansweredFirstQueryEndsTheReadbackAtTheNextTick)
{
    // The click holds the program for 2000 ms with DTR low and the button off.
    EXPECT_EQ(now() - t0, 2000);
    EXPECT_FALSE(line.dtr());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_TRUE(shell::shared.sms_param_read_active);
    EXPECT_EQ(w->value[3]->text(), QStringLiteral("* * * *"));
    EXPECT_EQ(w->value[7]->text(), QStringLiteral("9600bps"));
    EXPECT_TRUE(line.writes().empty());

    advance(100);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(line.writes()[0].time - t0, 2100);
    EXPECT_EQ(hex(line.writes()[0].bytes), hex(query("EC03")));
    EXPECT_EQ(shell::shared.sms_param_step, 100);
    EXPECT_EQ(shell::shared.io_bytes, query("EC03"));

    advance(399);
    EXPECT_FALSE(w->Command2->isEnabled());
    advance(1);
    EXPECT_EQ(line.writes().size(), 1u);
    EXPECT_TRUE(line.dtr());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(shell::shared.sms_param_read_active);
    EXPECT_FALSE(w->Timer5->Enabled());
}

TEST_F(TerminalReadback, EachStepSendsItsQuery)
{
    const char* queries[] = {"EC03", "A302", "A103", "F103", "F803", "E203", "F903",
                             "FB03", "A203", "E103", "D303", "D203", "DB03"};
    advance(100);
    for (qint16 step = 0; step < 13; ++step) {
        // An answer would have stored the step of the next query.
        shell::shared.sms_param_step = step;
        line.clear_writes();
        advance(400);
        ASSERT_EQ(line.writes().size(), 1u) << step;
        EXPECT_EQ(hex(line.writes()[0].bytes), hex(query(queries[step]))) << step;
    }
    shell::shared.sms_param_step = 13;
    line.clear_writes();
    advance(400);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_TRUE(w->Command2->isEnabled());
}

TEST_F(TerminalReadback, CommandClickedMidwayStopsParameterParsingButNotTheTicks)
{
    advance(100);
    click(w->Command1[reset]);
    EXPECT_FALSE(shell::shared.sms_param_read_active);
    EXPECT_TRUE(w->Timer5->Enabled());
    advance(400);
    EXPECT_TRUE(w->Command2->isEnabled());
}

TEST_F(TerminalReadback, MessageInTheBurstOfTheLastAnswerIsShownOnceTheReadbackEnds)
{
    advance(100);
    choose_manner(0);
    // The read-back's last answer, a status report whose box stays open
    // until the next tick has ended the read-back, and a message: one burst.
    dialogs.answer_next([this](const harness::Box&) {
        advance(400);
        EXPECT_FALSE(shell::shared.sms_param_read_active);
        return platform::Answer::Ok;
    });
    line.inject(reply(0xDB, "0001") + reply(0xFD, "01") + message);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(w->value[20]->text(), QStringLiteral("模式2"));
    EXPECT_TRUE(w->Command2->isEnabled());
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("世界\n"));
    EXPECT_EQ(sender(), QStringLiteral("13900139000"));
}

TEST_F(TerminalReadback, AnswerUnderTheStatusBoxAfterTheReadbackEndedIsReadFromItsStart)
{
    advance(100);
    dialogs.answer_next([this](const harness::Box&) {
        advance(400); // the tick finds no answer and ends the read-back
        line.inject(h("D7FA"));
        EXPECT_EQ(log(), QStringLiteral("接收  D7:FA:\n"));
        EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送成功"));
        return platform::Answer::Ok;
    });
    line.inject(reply(0xFD, "01"));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(shell::shared.parse_state, 0);
}
