#include "connect_fixture.h"
#include "legacy_connect/rx_connect_reply.h"

class ReplyParsing : public ConnectTest {
protected:
    // Delivers the bytes one receive event at a time, a millisecond apart.
    void trickle(const QByteArray& bytes)
    {
        for (char b : bytes) {
            line.inject(QByteArray(1, b));
            advance(1);
        }
    }
};

TEST_F(ReplyParsing, GarbageIsDroppedAndEveryAnswerSplitAtEveryByteIsRead)
{
    module->answering = false;
    confirm();
    advance(100);
    // Bytes without a frame head are dropped one by one; nothing waits.
    QByteArray garbage;
    for (int i = 0; i < 600; ++i)
        if (const char b = char(i * 37 + 11); quint8(b) != 0xD7)
            garbage.append(b);
    line.inject(garbage);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);

    trickle(QByteArray::fromHex("D7FD0101"));
    EXPECT_TRUE(main()->Timer6->Enabled());
    EXPECT_FALSE(main()->Timer5->Enabled());
    // A code this handshake does not know is skipped before the real one.
    trickle(QByteArray::fromHex("D7AAF80300"));
    EXPECT_EQ(shell::shared.detected_mode, 4);
    trickle(QByteArray::fromHex("D7EC").append("TQ52-V1H001"));
    EXPECT_NE(form("Form8"), nullptr);
    EXPECT_EQ(shell::shared.receive_mode, 4);
    EXPECT_TRUE(shell::shared.short_length_frames);
}

TEST_F(ReplyParsing, HandlersReadNothingFromAClosedPort)
{
    module->answering = false;
    confirm();
    advance(100);
    line.inject(QByteArray::fromHex("D7FD"));
    ASSERT_EQ(shell::shared.parse_state, 2);
    main()->MSComm1.setPortOpen(false);
    legacy_connect::rx_connect_reply();
    shell::shared.receive_mode = 10;
    legacy_connect::rx_reconnect_reply();
    EXPECT_EQ(shell::shared.parse_state, 2);
    EXPECT_EQ(form("Form1"), nullptr);
    EXPECT_EQ(form("Form8"), nullptr);
    EXPECT_TRUE(dialogs.boxes().size() == 1u); // the notice only
}
