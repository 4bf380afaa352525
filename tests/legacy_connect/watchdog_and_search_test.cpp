/*
 * Exercises the connect handshake's one-second watchdog and the automatic rate search that can
 * follow it, against a simulated module on an in-memory line. Each test sets the module's rate,
 * status, reply delay, silence or split replies, confirms the TQ52 dialog and steps the virtual
 * clock. confirm_and_answer queues an Ok for the first box and a scripted reply to the watchdog's
 * Yes/No question. A Yes starts the search, which tries each listed rate one second apart; a No or
 * a failed search closes the port and makes the TQ52 dialog usable again. Looping tests unload the
 * window that opened and settle, so each pass starts from a usable dialog.
 */
#include "connect_fixture.h"

using platform::Answer;

class Watchdog : public ConnectTest {
protected:
    // The rates of the search, one a second after Yes.
    static inline const QStringList rates{QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                                          QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
                                          QStringLiteral("38400"), QStringLiteral("57600")};
    // Confirms, lets the watchdog ask and answers; returns the time of the answer.
    qint64 confirm_and_answer(Answer a)
    {
        // The first queued answer acknowledges the box that confirm raises first; the second
        // checks and answers the question.
        dialogs.answer_next(Answer::Ok);
        dialogs.answer_next([this, a](const harness::Box& box) {
            EXPECT_EQ(box.text, question);
            EXPECT_EQ(box.title, QStringLiteral("系统提示"));
            EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
            EXPECT_EQ(box.icon, platform::Icon::None);
            // Records the virtual time at which the question opened; asked starts at -1 and keeps
            // its last value between calls.
            asked = now();
            return a;
        });
        confirm();
        // 1100 ms lets the one-second watchdog fire and its question be answered.
        advance(1100);
        return asked;
    }
    qint64 asked = -1;
};

TEST_F(Watchdog, NoAnswerWithinOneSecondAsksAndNoGivesTheDialogBack)
{
    module->answering = false;
    const qint64 t = confirm_and_answer(Answer::No);
    EXPECT_EQ(asked, t - 1100 + 100 + 1000);
    // After No the port is closed, the dialog is usable, the panel shows the port unused and
    // Timer7 is off. Twenty more seconds bring no rate change.
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_FALSE(main()->Timer7->Enabled());
    advance(20000);
    EXPECT_TRUE(line.rate_changes().empty());
}

TEST_F(Watchdog, SearchTriesEightRatesThenGivesUpWithThePortClosed)
{
    module->answering = false;
    const qint64 yes = confirm_and_answer(Answer::Yes);
    std::vector<QString> panels;
    // Each one-second step moves the panel to the next rate and sends the frame with that prefix
    // at that very moment.
    for (int i = 1; i <= 8; ++i) {
        advance(1000);
        panels.push_back(panel(1));
        EXPECT_EQ(time_of("D7 FE", now()), now()) << "rate " << i;
    }
    std::vector<QString> expected;
    for (const QString& r : rates)
        expected.push_back(QStringLiteral("串口：COM1--%1,n,8,1").arg(r));
    EXPECT_EQ(panels, expected);
    EXPECT_TRUE(line.is_open());
    EXPECT_FALSE(box_shown(QStringLiteral("自动检索失败请换一下串口编号再试！")));

    // The ninth second ends the search: the failure box opens exactly 9000 ms after the Yes, the
    // port closes and baud_step is back to 1.
    advance(1000);
    EXPECT_EQ(now() - yes, 9000);
    const harness::Box& box = dialogs.boxes().back();
    EXPECT_EQ(box.text, QStringLiteral("自动检索失败请换一下串口编号再试！"));
    EXPECT_EQ(box.title, QStringLiteral("错误提示"));
    EXPECT_EQ(box.time, yes + 9000);
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_FALSE(main()->Timer7->Enabled());
    EXPECT_EQ(shell::shared.baud_step, 1);
}

TEST_F(Watchdog, ModuleAt115200IsNotFound)
{
    module->baud = 115200;
    confirm_and_answer(Answer::Yes);
    advance(9000);
    EXPECT_TRUE(box_shown(QStringLiteral("自动检索失败请换一下串口编号再试！")));
    EXPECT_FALSE(line.is_open());
    // At no listed rate does the module hear a whole frame.
    EXPECT_TRUE(module->heard_frames().empty());
}

TEST_F(Watchdog, ModuleAt57600IsFoundAtTheEighthRateAndThePortStaysThere)
{
    module->baud = 57600;
    const qint64 yes = confirm_and_answer(Answer::Yes);
    // 57600 is the eighth rate, tried at 8000 ms; adding the reply delay lets its one answer
    // arrive. The port keeps that rate, Timer7 stops and Form8 opens within the next 5 s.
    advance(8000 + module->reply_delay_ms);
    EXPECT_EQ(module->heard_frames().size(), 1u);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("57600,n,8,1"));
    EXPECT_FALSE(main()->Timer7->Enabled());
    advance(5000);
    EXPECT_NE(form("Form8"), nullptr);
    EXPECT_EQ(line.baud(), 57600);
    EXPECT_EQ(line.rate_changes().back().time, yes + 8000);
    EXPECT_FALSE(box_shown(QStringLiteral("自动检索失败请换一下串口编号再试！")));
}

TEST_F(Watchdog, RateFoundInTheMiddleShowsInTheDialogWhenTheModuleIsOffTheNetwork)
{
    module->baud = 4800;
    // With status 0 the found rate is written back into the dialog's rate list as 4800bps, the
    // off-network box shows and the port is closed.
    module->status = 0;
    confirm_and_answer(Answer::Yes);
    advance(3000 + module->reply_delay_ms);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("4800,n,8,1"));
    EXPECT_TRUE(box_shown(QStringLiteral("您的模块已经加电，但是还没有与网络连接")));
    EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("4800bps"));
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_FALSE(line.is_open());
    advance(10000);
    EXPECT_FALSE(box_shown(QStringLiteral("自动检索失败请换一下串口编号再试！")));
}

TEST_F(Watchdog, NoiseHeardAtAWrongRateDoesNotSwallowTheAnswer)
{
    // At 2400 the line brings what looks like the head of a version answer,
    // or of a status report whose payload never comes.
    struct Row {
        QByteArray noise;
        int module_baud;
        int found_at; // ms after Yes
    };
    // Each row injects its noise 2100 ms after the Yes, inside the 2400 step (2000 to 3000 ms),
    // and the module's own rate is still found at found_at. The frame checked follows the reply by
    // 500 ms; for the 4800 row that is yes+3000+delay+500.
    for (const Row& r : {Row{QByteArray::fromHex("D7EC"), 4800, 3000}, Row{QByteArray::fromHex("D7FD"), 14400, 5000}}) {
        module->baud = r.module_baud;
        open_tq52_dialog();
        const qint64 yes = confirm_and_answer(Answer::Yes);
        advance(2100);
        line.inject(r.noise);
        advance(r.found_at - 2100 + module->reply_delay_ms + 500);
        EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("%1,n,8,1").arg(r.module_baud));
        EXPECT_TRUE(line.is_open());
        EXPECT_FALSE(main()->Timer7->Enabled());
        EXPECT_EQ(time_of("D7 F8 03", yes), yes + r.found_at + module->reply_delay_ms + 500);
        advance(2000);
        ASSERT_NE(form("Form8"), nullptr);
        form("Form8")->unload();
        harness::settle();
        // Puts the rate back to 9600 so the next row's search starts from the same setting.
        main()->MSComm1.setSettings(QStringLiteral("9600,n,8,1"));
    }
}

TEST_F(Watchdog, AnswerThatArrivesWhileTheQuestionIsOpenCarriesOnAndTheAnswerIsDropped)
{
    for (Answer a : {Answer::Yes, Answer::No}) {
        // A 1050 ms reply delay lets the one-second watchdog ask first, so the reply lands while
        // the question box is open.
        module->reply_delay_ms = 1050;
        open_tq52_dialog();
        dialogs.answer_next(Answer::Ok);
        // Whatever answer is given, the handshake has already opened Form1, and no rate search
        // starts.
        dialogs.answer_next([this, a](const harness::Box&) {
            advance(100);
            // The handshake has gone on beneath the question.
            EXPECT_NE(form("Form1"), nullptr);
            return a;
        });
        confirm(&legacy_connect::Tq52Dialog::Option3);
        advance(3000);
        EXPECT_NE(form("Form1"), nullptr);
        EXPECT_TRUE(line.is_open());
        EXPECT_FALSE(main()->Timer7->Enabled());
        EXPECT_EQ(shell::shared.receive_mode, 1);
        form("Form1")->unload();
        harness::settle();
    }
    EXPECT_TRUE(line.rate_changes().empty());
}

TEST_F(Watchdog, StatusAnswerSplitAcrossTwoReceiveEventsIsReadAsOne)
{
    for (int split : {1, 2, 3}) {
        // split_after makes the module deliver its status answer in two receive events, cut after
        // 1, 2 or 3 bytes. The handshake must still open Form1 within 1500 ms without asking.
        module->split_after = split;
        open_tq52_dialog();
        confirm(&legacy_connect::Tq52Dialog::Option3);
        advance(1500);
        EXPECT_NE(form("Form1"), nullptr) << "split after " << split;
        EXPECT_FALSE(box_shown(question));
        form("Form1")->unload();
        harness::settle();
    }
}

TEST_F(Watchdog, NoiseBeforeTheAnswerIsSkipped)
{
    module->answering = false;
    confirm();
    advance(100);
    // Leading bytes must be skipped. The checked frame is sent 500 ms after this injection, which
    // is now()-2000+500 below.
    line.inject(QByteArray::fromHex("0055D742AAD7"));
    line.inject(QByteArray::fromHex("D7FD0101"));
    advance(2000);
    EXPECT_FALSE(box_shown(question));
    EXPECT_EQ(time_of("D7 F8 03"), now() - 2000 + 500);
}

TEST_F(Watchdog, StatusCodeWhosePayloadNeverComesClosesThePortAndGivesTheDialogBack)
{
    module->answering = false;
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next([this](const harness::Box&) {
        // main.Timer5 ends the handshake beneath the question.
        advance(100);
        EXPECT_FALSE(line.is_open());
        EXPECT_TRUE(tq52_dialog_usable());
        return Answer::Yes;
    });
    confirm();
    advance(150);
    // Only these two bytes arrive; no payload ever follows them.
    line.inject(QByteArray::fromHex("D7FD"));
    advance(5000);
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    // The late Yes starts no search on the closed port, and says so.
    EXPECT_FALSE(main()->Timer7->Enabled());
    EXPECT_TRUE(line.rate_changes().empty());
    // Three boxes: the Ok from confirm, the question, and the port-not-open message shown for the
    // late Yes.
    ASSERT_EQ(dialogs.boxes().size(), 3u);
    EXPECT_EQ(dialogs.boxes()[2].text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
}

TEST_F(Watchdog, ModeQueriesWithoutAnswersGiveTheDialogBack)
{
    // An earlier connect found a format module.
    shell::shared.detected_mode = 5;
    // With detected_mode 5 the connect goes on to mode queries after the first reply, which
    // arrives 100 ms plus the reply delay after confirming. The module then falls silent.
    const qint64 t = confirm();
    advance(100 + module->reply_delay_ms + 1);
    module->answering = false;
    advance(1500);
    // Only the version answer comes back: no mode is known, no window opens.
    ASSERT_EQ(time_of("D7 EC", t), t + 100 + module->reply_delay_ms + 1500);
    // Injected only after the queries have stopped, this reply opens no window.
    line.inject(QByteArray::fromHex("D7EC").append("TQ52-V1I001"));
    EXPECT_EQ(form("Form8"), nullptr);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_FALSE(main()->Timer6->Enabled());

    // With no answer at all the queries run out and give the dialog back too.
    module->answering = true;
    shell::shared.detected_mode = 5;
    confirm();
    advance(100 + module->reply_delay_ms + 1);
    module->answering = false;
    // While the queries run the dialog stays unusable; 2000 ms is enough for them to run out.
    EXPECT_FALSE(tq52_dialog_usable());
    advance(2000);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_FALSE(main()->Timer6->Enabled());
    EXPECT_EQ(form("Form8"), nullptr);
}
