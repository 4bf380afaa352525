// The parameter read-back's sending side: the pause with DTR low, one query
// per tick of Timer3 by param_step (100 ms after the pause, then 400 ms
// apart), the end at a tick that finds no query, and what ends it early.
#include "tq52e_comm_fixture.h"
#include "protocol/frames.h"
#include <QLabel>

namespace {

// Each expected query is the protocol's sync preamble, then the code byte that picks the step,
// then 0x03; the tests compare the line's writes with it byte for byte.
QByteArray query(quint8 code) { return protocol::sync_preamble() + char(code) + char(0x03); }

} // namespace

class ReadBack : public Tq52eCommTest {
protected:
    // The window with a module that answers nothing, and the read-back
    // started at t0.
    void start_read_back(Mode mode = active_format)
    {
        // Answering is switched off so no reply moves param_step on. The writes are cleared and t0
        // is taken before press(4), so only the read-back's frames count, each timed from the
        // click.
        open_window(mode);
        module->answering = false;
        line.clear_writes();
        t0 = now();
        press(4);
    }
    std::vector<std::pair<qint64, QByteArray>> writes() const
    {
        // Times are rebased on t0, so the first query reads 2100: the 2000 ms pause that passes
        // inside the click, plus 100 ms to Timer3's first tick.
        std::vector<std::pair<qint64, QByteArray>> out;
        for (const harness::Frame& f : line.writes())
            out.emplace_back(f.time - t0, f.bytes);
        return out;
    }
    qint64 t0 = 0;
};

TEST_F(ReadBack, UnansweredFirstQueryEndsTheReadBackAtTheNextTick)
{
    open_window(active_format);
    module->answering = false;
    f16->Label1[4]->setText(QStringLiteral("主动方式"));
    f16->Label1[27]->setText(QStringLiteral("00:03:"));
    f16->Label5->setText(QStringLiteral("有省电"));
    line.clear_writes();
    t0 = now();
    press(4);
    // The click returns only after the 2000 ms pause with DTR low. By then it has reset the value
    // labels to asterisks, except Label1[27], which keeps its text.
    EXPECT_EQ(now() - t0, 2000);
    EXPECT_EQ(f16->Label1[4]->text(), QStringLiteral("********"));
    EXPECT_EQ(f16->Label5->text(), QStringLiteral("**"));
    EXPECT_EQ(f16->Label1[27]->text(), QStringLiteral("00:03:"));
    EXPECT_TRUE(f16->Command1[4]->isEnabled());
    EXPECT_FALSE(line.dtr());
    advance(99);
    EXPECT_TRUE(line.writes().empty());
    advance(1);
    ASSERT_EQ(writes().size(), 1u);
    EXPECT_EQ(writes()[0], std::make_pair(qint64(2100), query(0xF4)));
    // While the read-back runs, param_step reads 100 after the first query, and with no answer it
    // stays there.
    EXPECT_TRUE(shell::shared.param_read_active);
    EXPECT_EQ(shell::shared.param_step, 100);
    // The tick at 2500 finds no query for step 100, so it ends the read-back: the flag drops, DTR
    // goes high and Timer3 stops, with no second write.
    advance(400);
    EXPECT_EQ(writes().size(), 1u);
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_EQ(shell::shared.param_step, 100);
    EXPECT_TRUE(f16->Command1[4]->isEnabled());
    EXPECT_TRUE(line.dtr());
    EXPECT_FALSE(f16->Timer3->Enabled());
}

TEST_F(ReadBack, EachStepSendsItsQuery)
{
    start_read_back();
    advance(100);
    const quint8 codes[] = {0xF4, 0xEC, 0xF6, 0xE4, 0xD3, 0xD2, 0xF8, 0xE2, 0xF9, 0xF3, 0xFB, 0xE1, 0xDB};
    std::vector<std::pair<qint64, QByteArray>> want{{2100, query(codes[0])}};
    // Step n is sent at 2100 + 400·n, so step 12 goes out at 6900 with the thirteenth code, 0xDB.
    for (qint16 step = 1; step <= 12; ++step) {
        // As the receiver stores the next step with an answer.
        shell::shared.param_step = step;
        advance(400);
        want.emplace_back(2100 + 400 * step, query(codes[step]));
    }
    EXPECT_EQ(writes(), want);
    // A step beyond the table ends it.
    shell::shared.param_step = 13;
    advance(400);
    EXPECT_EQ(writes().size(), want.size());
    EXPECT_FALSE(f16->Timer3->Enabled());
}

TEST_F(ReadBack, ASendInBetweenLetsDataThroughUntilTheNextTick)
{
    start_read_back(active_transparent);
    advance(100);
    // A send from Command1[0] during the read-back clears param_read_active and raises DTR at
    // once, so bytes that arrive before the next tick are shown as received data.
    set_send(QStringLiteral("41:"));
    press(0);
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(line.dtr());
    line.inject(QByteArray::fromHex("4243"));
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("42:43:"));
    EXPECT_FALSE(shell::shared.param_read_active);
}

TEST_F(ReadBack, DataAfterTheReadBackShowAgain)
{
    start_read_back(active_format);
    // 500 ms reaches the tick at 2500, which ends the unanswered read-back. The format frame
    // injected afterwards is shown with sender 12:34: and data 41:.
    advance(500);
    ASSERT_FALSE(f16->Timer3->Enabled());
    line.inject(QByteArray::fromHex("D70112340001"
                                    "41"));
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("41:"));
    EXPECT_EQ(sender(), QStringLiteral("12:34:"));
}

TEST_F(ReadBack, ClosingTheWindowEndsIt)
{
    start_read_back();
    advance(100);
    ASSERT_TRUE(shell::shared.param_read_active);
    // Command1[2] closes the window, and settle lets the close run. After that Timer3 writes
    // nothing more for 2000 ms.
    press(2);
    harness::settle();
    EXPECT_FALSE(shell::shared.param_read_active);
    const size_t written = line.writes().size();
    advance(2000);
    EXPECT_EQ(line.writes().size(), written);
}

TEST_F(ReadBack, ClickingAgainStartsOverFromTheFirstQuery)
{
    start_read_back();
    advance(100);
    // With step 5 stored, clicking again does not carry on from it: the next tick sends the first
    // code, 0xF4.
    shell::shared.param_step = 5;
    press(4);
    advance(100);
    ASSERT_EQ(writes().size(), 2u);
    EXPECT_EQ(writes()[1].second, query(0xF4));
}
