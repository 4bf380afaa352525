#include "preamble_fixture.h"

using platform::Answer;
using W = std::vector<std::pair<qint64, std::string>>;

namespace {
const QString watchdog_question =
    QStringLiteral("模块和计算机通信失败，请检查串口号、波特率。您需要系统自动检测波特率吗？");

bool link_timers_stopped(shell::MainWindow* w)
{
    for (auto* t : {w->Timer5, w->Timer8, w->Timer9, w->Timer10, w->Timer11})
        if (t->Enabled())
            return false;
    return true;
}
} // namespace

// A module at 115200 bit/s behind a dialog at 9600: the question after 2 s,
// then one rate every 1.5 s, the first 1 s after Yes in the run's first search.
TEST_F(PreambleTest, BaudSearchFindsAModuleAt115200)
{
    line.plug<modsim::Tq52e>().baud = 115200;
    qint64 asked_at = -1;
    dialogs.answer_next(Answer::Ok); // the notice
    dialogs.answer_next([&](const harness::Box& b) {
        EXPECT_EQ(b.text, watchdog_question);
        EXPECT_EQ(b.title, QStringLiteral("系统提示"));
        EXPECT_EQ(b.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(b.icon, platform::Icon::None);
        asked_at = b.time;
        return Answer::Yes;
    });
    with_dialog([&](PreambleModeDialog& d) {
        const qint64 t0 = now();
        click(d.Command1[0]);
        advance(2100 + 1000 + 8 * 1500 + 20);
        EXPECT_EQ(asked_at - t0, 2100);
        std::vector<std::pair<qint64, int>> rates;
        for (const auto& e : line.rate_changes())
            rates.emplace_back(e.time - asked_at, e.value);
        const std::vector<std::pair<qint64, int>> expected{{1000, 1200},   {2500, 2400},   {4000, 4800},
                                                           {5500, 9600},   {7000, 14400},  {8500, 19200},
                                                           {10000, 38400}, {11500, 57600}, {13000, 115200}};
        EXPECT_EQ(rates, expected);
        EXPECT_EQ(writes_since(asked_at).size(), 9u);
        EXPECT_FALSE(main()->Timer10->Enabled());
        EXPECT_TRUE(main()->Timer11->Enabled());
        EXPECT_EQ(shell::shared.baud_step, 1);
        EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--115200,n,8,1"));

        advance(6000);
        EXPECT_EQ(line.baud(), 115200);
        EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("115200,n,8,1"));
        EXPECT_TRUE(d.Option2->isChecked());
        EXPECT_TRUE(d.Command1[2]->isEnabled());
    });
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
}

// A dead module: nine rates, then the failure box 1.5 s after the last; a
// second search in the run starts 1.5 s after Yes.
TEST_F(PreambleTest, BaudSearchGivesUpAfterTheLastRate)
{
    line.plug<modsim::Tq52e>().answering = false;
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next(Answer::Yes);
    with_dialog([&](PreambleModeDialog& d) {
        click(d.Command1[0]);
        const qint64 yes = now() + 2100;
        advance(2100 + 1000 + 8 * 1500 + 1499);
        EXPECT_TRUE(line.is_open());
        dialogs.clear_boxes();
        advance(1);
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(last_box().time - yes, 1000 + 9 * 1500);
        EXPECT_EQ(last_box().text, QStringLiteral("自动检索失败请换一下串口编号再试！"));
        EXPECT_EQ(last_box().title, QStringLiteral("错误提示"));
        EXPECT_EQ(last_box().icon, platform::Icon::None);
        EXPECT_FALSE(line.is_open());
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
        EXPECT_EQ(shell::shared.baud_step, 1);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1000);
        EXPECT_TRUE(link_timers_stopped(main()));
        EXPECT_TRUE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Command1[1]->isEnabled());
        EXPECT_TRUE(d.Combo1->isEnabled());
        EXPECT_TRUE(d.Combo2->isEnabled());
        EXPECT_FALSE(d.Option1->isEnabled());

        line.clear_writes();
        dialogs.answer_next(Answer::Ok);
        dialogs.answer_next(Answer::Yes);
        click(d.Command1[0]);
        const qint64 second_yes = now() + 2100;
        advance(2100 + 1500);
        const W w = writes_since(second_yes);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].first, 1500);
        EXPECT_EQ(line.rate_changes().back().value, 1200);
    });
}

TEST_F(PreambleTest, NoToTheWatchdogClosesThePort)
{
    line.plug<modsim::Tq52e>().answering = false;
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next(Answer::No);
    with_dialog([&](PreambleModeDialog& d) {
        const qint64 t0 = now();
        click(d.Command1[0]);
        advance(2100);
        EXPECT_FALSE(line.is_open());
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1000);
        EXPECT_TRUE(link_timers_stopped(main()));
        EXPECT_TRUE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Combo1->isEnabled());
        EXPECT_FALSE(d.Option3->isEnabled());
        EXPECT_FALSE(d.Command1[2]->isEnabled());
        advance(20000);
        EXPECT_EQ(writes_since(t0), (W{{100, "SYNC FE 03"}}));
    });
}

class AnswerDuringQuestion : public PreambleTest, public ::testing::WithParamInterface<Answer> {};

// The module answers while the watchdog's question is open: the answer is
// taken, the handshake goes on, and the user's Yes or No is dropped.
TEST_P(AnswerDuringQuestion, DropsTheUsersAnswer)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.reply_delay_ms = 2500;
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next([&](const harness::Box&) {
        advance(1000); // the status answer arrives 500 ms into the question
        EXPECT_EQ(shell::shared.module_status[1], 1);
        return GetParam();
    });
    with_dialog([&](PreambleModeDialog& d) {
        const qint64 t0 = now();
        click(d.Command1[0]);
        advance(2100);
        module.reply_delay_ms = 10;
        advance(6000);
        EXPECT_TRUE(line.is_open());
        EXPECT_TRUE(line.rate_changes().empty());
        EXPECT_EQ(shell::shared.module_net_mode[0], 1);
        EXPECT_TRUE(d.Option2->isChecked());
        EXPECT_TRUE(d.Command1[2]->isEnabled());
        const W w = writes_since(t0);
        ASSERT_EQ(w.size(), 6u);
        EXPECT_EQ(w[1], std::make_pair(qint64(2700), std::string("SYNC F8 03")));
    });
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answer, AnswerDuringQuestion, ::testing::Values(Answer::Yes, Answer::No),
                         ::testing::PrintToStringParamName());

// Closing the dialog ends its handshake: no question and no query after it.
TEST_F(PreambleTest, CancelDuringTheHandshakeStopsItsTimers)
{
    line.plug<modsim::Tq52e>().answering = false;
    with_dialog([&](PreambleModeDialog& d) {
        click(d.Command1[0]);
        advance(150);
        line.inject(sync("FD")); // a status report whose payload never comes
        EXPECT_TRUE(main()->Timer5->Enabled());
        click(d.Command1[1]);
    });
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(link_timers_stopped(main()));
    const size_t boxes = dialogs.boxes().size();
    const size_t writes = line.writes().size();
    advance(30000);
    EXPECT_EQ(dialogs.boxes().size(), boxes);
    EXPECT_EQ(line.writes().size(), writes);
}

// Whoever closes the port (the payload guard does), the next tick finds it
// closed and ends the handshake without touching it.
TEST_F(PreambleTest, APortClosedUnderTheHandshakeEndsIt)
{
    line.plug<modsim::Tq52e>().answering = false;
    with_dialog([&](PreambleModeDialog& d) {
        click(d.Command1[0]);
        advance(1000);
        main()->MSComm1.setPortOpen(false);
        dialogs.clear_boxes();
        advance(5000);
        EXPECT_TRUE(dialogs.boxes().empty());
        EXPECT_TRUE(link_timers_stopped(main()));
        EXPECT_EQ(line.writes().size(), 1u);
    });
}

// 进入 stays enabled while a module not yet on the network is connected again;
// pressed during the queries it opens the window and the queries stop.
TEST_F(PreambleTest, EnterDuringAReconnectStopsTheQueries)
{
    plug_module(1, 0, 0x80);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        ASSERT_TRUE(d.Option3->isChecked());
        click(d.Command1[0]);
        advance(100 + 10 + 1500); // the first query of a later handshake leaves 1 s after the answer
        ASSERT_EQ(line.writes().back().bytes, sync("F8 03"));
        const size_t writes = line.writes().size();
        click(d.Command1[2]);
        EXPECT_TRUE(d.isUnloaded());
        EXPECT_TRUE(link_timers_stopped(main()));
        advance(10000);
        EXPECT_EQ(line.writes().size(), writes);
    });
    ASSERT_NE(form("Form15"), nullptr);
    EXPECT_EQ(shell::shared.receive_mode, 16);
}
