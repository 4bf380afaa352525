#include "preamble_fixture.h"
#include <random>

namespace {
// Every answer of a TQ52E in communication mode, logged on, in GPRS mode.
QByteArray module_answers()
{
    QByteArray all = modsim::PreambleModule::frame(0xFD, QByteArray::fromHex("000180"));
    all += modsim::PreambleModule::frame(0xF8, QByteArray::fromHex("0300"));
    all += modsim::PreambleModule::frame(0xF9, QByteArray::fromHex("0301"));
    all += modsim::PreambleModule::frame(0xEC, QByteArray(12, char(0x1F)));
    all += modsim::PreambleModule::frame(0xD6, QByteArray::fromHex("0301"));
    all += modsim::PreambleModule::frame(0xD1, QByteArray::fromHex("0301"));
    return all;
}
} // namespace

class ParserTest : public PreambleTest {
protected:
    // 连接 with a silent module; the status query is out and the watchdog runs.
    void connect_silent(PreambleModeDialog& d)
    {
        line.plug<modsim::Tq52e>().answering = false;
        click(d.Command1[0]);
        advance(150);
    }
    void expect_handshake_done(PreambleModeDialog& d)
    {
        EXPECT_EQ(shell::shared.module_status[1], 1);
        EXPECT_EQ(shell::shared.module_status[2], 0x80);
        EXPECT_EQ(shell::shared.module_work_mode[0], 0);
        EXPECT_EQ(shell::shared.module_transmission[0], 1);
        EXPECT_EQ(shell::shared.gprs_option_flag[0], 1);
        EXPECT_EQ(shell::shared.module_net_mode[0], 1);
        EXPECT_TRUE(d.Option2->isChecked());
        EXPECT_EQ(shell::shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
    }
};

class Split : public ParserTest, public ::testing::WithParamInterface<int> {};

// The answers arrive whole or cut into pieces of several sizes, down to single bytes.
TEST_P(Split, AnswersGiveTheSameResultHoweverTheyArrive)
{
    with_dialog([&](PreambleModeDialog& d) {
        connect_silent(d);
        const QByteArray all = module_answers();
        for (qsizetype i = 0; i < all.size(); i += GetParam()) {
            line.inject(all.mid(i, GetParam()));
            advance(1);
        }
        expect_handshake_done(d);
    });
}

INSTANTIATE_TEST_SUITE_P(Pieces, Split, ::testing::Values(1, 2, 3, 5, 7, 11, 1000),
                         ::testing::PrintToStringParamName());

// A preamble with one wrong byte is dropped whole, even when the wrong byte
// is 1F; what follows it is dropped byte by byte until a true preamble.
TEST_F(ParserTest, APreambleWithAWrongByteIsDroppedWhole)
{
    with_dialog([&](PreambleModeDialog& d) {
        connect_silent(d);
        line.inject(QByteArray::fromHex("1F2F3F1F5F6F7F8F") + QByteArray::fromHex("FD000180"));
        EXPECT_EQ(shell::shared.parse_state, 0);
        EXPECT_EQ(shell::shared.module_status[1], 0);
        EXPECT_FALSE(main()->Timer11->Enabled());
        line.inject(sync("FD000180"));
        EXPECT_EQ(shell::shared.module_status[1], 1);
        EXPECT_TRUE(main()->Timer11->Enabled());
    });
}

// A status report cut short waits for its payload without reading past what
// arrived; the payload guard is armed meanwhile.
TEST_F(ParserTest, AStatusReportCutShortWaitsForItsPayload)
{
    with_dialog([&](PreambleModeDialog& d) {
        connect_silent(d);
        line.inject(sync("FD0001"));
        EXPECT_EQ(shell::shared.parse_state, 3);
        EXPECT_EQ(main()->MSComm1.InBufferCount(), 2);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 3);
        EXPECT_TRUE(main()->Timer5->Enabled());
        EXPECT_FALSE(main()->Timer11->Enabled());
        EXPECT_EQ(shell::shared.module_status[1], 0);

        line.inject(QByteArray::fromHex("80"));
        EXPECT_EQ(shell::shared.module_status[1], 1);
        EXPECT_EQ(shell::shared.module_status[2], 0x80);
        EXPECT_FALSE(main()->Timer5->Enabled());
        EXPECT_FALSE(main()->Timer9->Enabled());
        EXPECT_TRUE(main()->Timer11->Enabled());
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    });
}

// A status report outside the handshake is reduced to one dropped byte and the
// rest of it to bytes dropped between frames; the next frame parses.
TEST_F(ParserTest, AStatusReportAfterTheHandshakeIsDropped)
{
    line.plug<modsim::Tq52e>();
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        line.inject(sync("FD000000"));
        EXPECT_EQ(shell::shared.module_status[1], 1);
        EXPECT_EQ(shell::shared.module_status[2], 0x80);
        EXPECT_FALSE(main()->Timer5->Enabled());
        line.inject(sync("F80300"));
        EXPECT_EQ(shell::shared.module_work_mode[0], 0);
        EXPECT_EQ(shell::shared.parse_state, 0);
    });
}

// Garbage of every kind never hangs the parser, which leaves no readable
// field unread; with the port closed nothing arrives at all.
TEST_F(ParserTest, SurvivesGarbage)
{
    // Whatever the garbage makes of the handshake, its questions keep the port open.
    for (int i = 0; i < 100; ++i)
        dialogs.answer_next([](const harness::Box& b) {
            return b.buttons == platform::Buttons::YesNo      ? platform::Answer::Yes
                   : b.buttons == platform::Buttons::OkCancel ? platform::Answer::Cancel
                                                              : platform::Answer::Ok;
        });
    with_dialog([&](PreambleModeDialog& d) {
        connect_silent(d);
        std::mt19937 rng(7);
        const QByteArray pieces[] = {sync(""), QByteArray::fromHex("FD"), QByteArray::fromHex("EC"),
                                     QByteArray::fromHex("D1"), QByteArray::fromHex("1F")};
        for (int i = 0; i < 2000; ++i) {
            QByteArray chunk;
            if (rng() % 4 == 0)
                chunk = pieces[rng() % std::size(pieces)];
            else
                chunk = QByteArray(int(rng() % 6 + 1), char(rng() % 256));
            line.inject(chunk);
            const platform::CommPort& port = main()->MSComm1;
            ASSERT_LT(port.InBufferCount(), qMax(1, port.RThreshold()));
            advance(1);
        }
        main()->MSComm1.setPortOpen(false);
        line.inject(module_answers());
        EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
    });
}
