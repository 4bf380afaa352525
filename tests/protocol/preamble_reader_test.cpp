// The frame start of the preamble family (1F, then the seven other bytes of
// sync_preamble as one field) under a handler of the connect replies: frames
// whole and in every split, broken syncs and noise.
#include "byte_port.h"
#include "sample_replies.h"
#include "protocol/frames.h"
#include <gtest/gtest.h>

using namespace protocol_test;

namespace {

class PreambleReaderTest : public ::testing::Test {
protected:
    PreambleReaderTest()
    {
        port.on_receive = [this] { handler.run(in); };
    }

    void deliver(const QByteArray& bytes, const std::vector<int>& cuts)
    {
        port.deliver_in_pieces(bytes, cuts, [this] {
            EXPECT_EQ(port.threshold(), port.read_length());
            EXPECT_LT(port.bytes_waiting(), port.threshold());
        });
    }

    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in{port, state};
    PreambleHandler handler;
};

QByteArray every_reply_stream(std::vector<Reply>& want)
{
    QByteArray stream;
    for (const auto& [bytes, reply] : every_preamble_reply()) {
        stream += bytes;
        want.push_back(reply);
    }
    return stream;
}

} // namespace

TEST_F(PreambleReaderTest, EveryReplyWholeAndCutAtEveryPoint)
{
    std::vector<Reply> want;
    const QByteArray stream = every_reply_stream(want);
    deliver(stream, {});
    EXPECT_EQ(handler.got, want);
    EXPECT_EQ(state, 0);
    // One cut at each place, then byte by byte.
    for (int cut = 1; cut < stream.size(); ++cut) {
        handler.got.clear();
        deliver(stream, {cut});
        EXPECT_EQ(handler.got, want) << "cut at " << cut;
    }
    handler.got.clear();
    std::vector<int> every;
    for (int i = 1; i < stream.size(); ++i)
        every.push_back(i);
    deliver(stream, every);
    EXPECT_EQ(handler.got, want);
}

TEST_F(PreambleReaderTest, BrokenSyncsAndNoiseAreDropped)
{
    const QByteArray sync = protocol::sync_preamble();
    const QByteArray reply = sync + QByteArray::fromHex("F80301");
    const Reply want{0xF8, QByteArray::fromHex("0301")};
    struct Case {
        const char* what;
        QByteArray before;
    };
    const Case cases[] = {
        {"noise", QByteArray::fromHex("00D7FF8F")},
        // A wrong byte in the tail drops the seven bytes after 1F whole.
        {"broken tail", QByteArray::fromHex("1F2F3F4F5F6F7F00")},
        // An unknown code is dropped; the next byte is read as a code.
        {"unknown code", sync + QByteArray::fromHex("33")},
    };
    for (const Case& c : cases) {
        handler.got.clear();
        deliver(c.before + reply, {});
        EXPECT_EQ(handler.got, std::vector<Reply>{want}) << c.what;
    }
}

TEST_F(PreambleReaderTest, ASyncStartInsideABrokenTailIsLost)
{
    // The seven bytes after a stray 1F are taken as its tail, even when a
    // real frame starts among them.
    const QByteArray reply = protocol::sync_preamble() + QByteArray::fromHex("F80301");
    deliver(QByteArray::fromHex("1F") + reply + reply, {});
    EXPECT_EQ(handler.got, (std::vector<Reply>{{0xF8, QByteArray::fromHex("0301")}}));
}
