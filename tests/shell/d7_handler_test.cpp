// The D7 reply engine as the program runs it: a handler registered by name,
// fed by the receive events of main.MSComm1, entered again while a box that
// one reply opened is still showing, silent while its port is closed or
// another mode's, and ending its call when an action hands the port on. The
// engine's own discipline is tested on byte tables in tests/protocol.
#include "harness/program.h"
#include "sample_replies.h"
#include "d7_family/d7_handler.h"
#include "shell/receive_mode.h"

using namespace harness;
using protocol_test::Reply;

class D7Discipline : public ProgramTest {
protected:
    void SetUp() override
    {
        start();
        main()->MSComm1.setPortOpen(true);
        // Mode 1's handler name carries the table under test.
        d7_family::register_d7_handler(QStringLiteral("rx_settings_reply"),
                                       protocol_test::d7_reply_table(got, [this](const Reply& r) {
                                           if (on_reply)
                                               on_reply(r);
                                       }));
        shell::set_receive_mode(1);
    }

    // Delivers the bytes in one piece, checking that the handler took
    // nothing it could not use yet.
    void deliver(const QByteArray& bytes)
    {
        line.inject(bytes);
        const auto& p = main()->MSComm1;
        ASSERT_EQ(p.RThreshold(), p.InputLen());
        ASSERT_GE(p.RThreshold(), 1);
        // Whatever still waits is less than the field the handler needs.
        ASSERT_LT(p.InBufferCount(), p.RThreshold());
    }

    std::vector<Reply> got;
    std::function<void(const Reply&)> on_reply;
};

TEST_F(D7Discipline, ReplyCutShortWaitsForTheRestWithoutTimeOut)
{
    deliver(QByteArray::fromHex("D7F600"));
    advance(60 * 1000);
    EXPECT_TRUE(got.empty());
    // The next bytes complete the field, whatever they are.
    deliver(QByteArray::fromHex("D7FD01"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Reply{0xF6, QByteArray::fromHex("00D7FD")}));
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
}

TEST_F(D7Discipline, EnteredAgainWhileAReplysBoxIsOpen)
{
    std::vector<int> states_at_box;
    on_reply = [this, &states_at_box](const Reply& r) {
        if (r.code != 0xFD)
            return;
        states_at_box.push_back(shell::shared.parse_state);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        // While the box is up, another status report and half a heartbeat come.
        if (states_at_box.size() == 1) {
            dialogs.answer_next([this](const Box&) {
                line.inject(QByteArray::fromHex("D7FD02D7F600"));
                return platform::Answer::Ok;
            });
        }
        platform::msgBox(QStringLiteral("box"));
    };
    // The first burst: a status report and a baud reply still waiting when
    // the report's box opens.
    deliver(QByteArray::fromHex("D7FD01D7F206"));
    // The nested call handled the baud reply and the second report, and kept
    // the heartbeat's start; the outer call found nothing complete after.
    const std::vector<Reply> want = {
        {0xFD, QByteArray::fromHex("01")}, {0xF2, QByteArray::fromHex("06")}, {0xFD, QByteArray::fromHex("02")}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(states_at_box, (std::vector<int>{0, 0}));
    EXPECT_EQ(main()->MSComm1.RThreshold(), 3);
    deliver(QByteArray::fromHex("02EE"));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], (Reply{0xF6, QByteArray::fromHex("0002EE")}));
}

TEST_F(D7Discipline, ClosedPortAndModesWithoutHandlerLeaveBytesAlone)
{
    shell::set_receive_mode(11);
    line.inject(QByteArray::fromHex("D7FD01"));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 3);
    main()->MSComm1.setPortOpen(false);
    shell::set_receive_mode(1);
    line.inject(QByteArray::fromHex("D7FD01"));
    EXPECT_TRUE(got.empty());
}

TEST_F(D7Discipline, ActionThatHandsThePortOnEndsTheCall)
{
    // A reply whose action moves the port to another handler: the bytes after
    // it are that handler's and wait for it.
    on_reply = [](const Reply&) { shell::set_receive_mode(11); };
    line.inject(QByteArray::fromHex("D7F201D7F202"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 3);
}
