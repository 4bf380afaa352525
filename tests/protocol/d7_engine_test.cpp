// The reply discipline of the D7 family on byte tables, driven with the table
// of every reply code and payload length the modules send: frames whole, byte
// by byte, in random pieces, with noise between them, unknown codes and
// values, and positions the table does not know.
#include "byte_port.h"
#include "sample_replies.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>

using namespace protocol_test;
using protocol::d7::D7Engine;
using protocol::d7::Outcome;

namespace {

class D7EngineTest : public ::testing::Test {
protected:
    D7EngineTest() { use(d7_reply_table(got)); }

    void use(protocol::d7::D7Table table)
    {
        engine = std::make_unique<D7Engine>(std::move(table));
        port.on_receive = [this] { engine->run(in); };
    }

    // Delivers the bytes in pieces cut at the given points, checking after
    // each piece that the engine took nothing it could not use yet.
    void deliver(const QByteArray& bytes, const std::vector<int>& cuts)
    {
        port.deliver_in_pieces(bytes, cuts, [this] {
            EXPECT_EQ(port.threshold(), port.read_length());
            EXPECT_GE(port.threshold(), 1);
            // Whatever still waits is less than the field the engine needs.
            EXPECT_LT(port.bytes_waiting(), port.threshold());
        });
    }

    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in{port, state};
    std::unique_ptr<D7Engine> engine;
    std::vector<Reply> got;
};

} // namespace

TEST_F(D7EngineTest, EveryCodeWholeByteByByteAndInRandomPieces)
{
    QByteArray stream;
    std::vector<Reply> want;
    for (const auto& [bytes, reply] : every_d7_reply()) {
        stream += bytes;
        want.push_back(reply);
    }
    // Whole, in one burst.
    deliver(stream, {});
    EXPECT_EQ(got, want);
    EXPECT_EQ(state, 0);

    // Byte by byte.
    got.clear();
    deliver(stream, every_cut(int(stream.size())));
    EXPECT_EQ(got, want);

    // Random pieces, several seeds.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        got.clear();
        deliver(stream, random_cuts(int(stream.size()), seed));
        EXPECT_EQ(got, want) << "seed " << seed;
    }
}

TEST_F(D7EngineTest, NoiseBetweenFramesIsDroppedByteByByte)
{
    QRandomGenerator rng(7);
    QByteArray stream;
    std::vector<Reply> want;
    for (const auto& [bytes, reply] : every_d7_reply()) {
        for (int i = int(rng.bounded(5)); i > 0; --i) {
            quint8 noise = quint8(rng.bounded(256));
            stream += char(noise == 0xD7 ? 0x00 : noise);
        }
        stream += bytes;
        want.push_back(reply);
    }
    std::vector<int> cuts;
    for (int i = 1; i < stream.size(); i += 1 + int(rng.bounded(4)))
        cuts.push_back(i);
    deliver(stream, cuts);
    EXPECT_EQ(got, want);
}

TEST_F(D7EngineTest, UnknownCodesAndValuesAreDroppedInPlace)
{
    struct Case {
        const char* bytes;
        std::vector<Reply> want;
    };
    const Case cases[] = {
        // 33 is no code: FD is read as the code.
        {"D733FD03", {{0xFD, QByteArray::fromHex("03")}}},
        // 07 is no status: 02 is taken as the status.
        {"D7FD0702", {{0xFD, QByteArray::fromHex("02")}}},
        // 55 is no result; 08 is.
        {"D7F45508", {{0xF4, QByteArray::fromHex("08")}}},
        // Noise before the head.
        {"0011D6D7F206", {{0xF2, QByteArray::fromHex("06")}}},
        // A second D7 where a code is due is dropped as an unknown code.
        {"D7D7F206", {{0xF2, QByteArray::fromHex("06")}}},
    };
    for (const Case& c : cases) {
        got.clear();
        deliver(QByteArray::fromHex(c.bytes), {});
        EXPECT_EQ(got, c.want) << c.bytes;
        EXPECT_EQ(state, 0) << c.bytes;
    }
}

TEST_F(D7EngineTest, PayloadIsReadOnlyWhenAllOfItWaits)
{
    // D7 EC and five bytes, then the other six.
    deliver(QByteArray::fromHex("D7EC") + "TQ52V", {});
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(port.bytes_waiting(), 5);
    EXPECT_EQ(port.threshold(), 11);
    deliver(QByteArray("2.10AB"), {});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, QByteArray("TQ52V2.10AB"));
    EXPECT_EQ(port.threshold(), 1);
}

TEST_F(D7EngineTest, HandlerThatRestartsOnUnknownCodeAndForeignState)
{
    std::vector<Reply> seen;
    protocol::d7::D7Table t;
    t.unknown_code_to_head = true;
    t.codes.push_back({0xFA, 2});
    t.fields.push_back({2, 1, [&seen](const QByteArray& b) {
                            return Outcome::end([&seen, b] { seen.push_back({0xFA, b}); });
                        }});
    use(t);
    // A position that this handler does not use counts as between frames.
    state = 77;
    port.deliver(QByteArray::fromHex("D7"));
    // 33 sends it back to the head: FA is then noise, the next D7 starts a frame.
    port.deliver(QByteArray::fromHex("33FA00D7FA05"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Reply{0xFA, QByteArray::fromHex("05")}));
}

TEST_F(D7EngineTest, CodeActionRunsOnceThePayloadIsAwaited)
{
    int watch = 0;
    protocol::d7::D7Table t;
    t.codes.push_back({0xFD, 2, [this, &watch] { watch = state; }});
    t.fields.push_back({2, 2, [](const QByteArray&) { return Outcome::end(); }});
    use(t);
    port.deliver(QByteArray::fromHex("D7FD"));
    EXPECT_EQ(watch, 2);
    EXPECT_EQ(port.threshold(), 2);
}
