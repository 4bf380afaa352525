// The reply discipline of the preamble family on byte tables, for the tables
// of all four windows' handlers: every code whole, byte by byte and in random
// pieces; the broken and doubled frame starts, unknown codes and values, the
// two-unit codes, the F2 payload read up to its length, and a handler entered
// again under the box of a reply while bytes keep arriving.
#include "byte_port.h"
#include "sample_replies.h"
#include "protocol/frames.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace protocol_test;
using namespace protocol::preamble;

namespace {

QByteArray h(const char* hex) { return QByteArray::fromHex(hex); }
QByteArray frame(const char* hex) { return protocol::sync_preamble() + h(hex); }

bool read_up_to(int mode, quint8 code)
{
    for (const ReplyCode& r : preamble_replies(mode))
        if (r.code == code)
            return r.up_to;
    return false;
}

class PreambleEngineTest : public ::testing::TestWithParam<int> {
protected:
    PreambleEngineTest() { use(GetParam()); }

    void use(int mode, std::function<void(const Reply&)> on_reply = {})
    {
        got.clear();
        engine = std::make_unique<PreambleEngine>(preamble_mode_table(mode, got, std::move(on_reply)));
        port.on_receive = [this] { engine->run(in); };
    }

    // Delivers the bytes in pieces cut at the given points, checking after
    // each piece that the engine took nothing it could not use yet.
    void deliver(const QByteArray& bytes, const std::vector<int>& cuts = {})
    {
        port.deliver_in_pieces(bytes, cuts, [this] {
            EXPECT_EQ(port.threshold(), port.read_length());
            EXPECT_GE(port.threshold(), 1);
            EXPECT_LT(port.bytes_waiting(), port.threshold());
            EXPECT_TRUE(preamble_mode_state_in_range(state)) << state;
        });
    }

    // The replies as wanted; a payload read up to its length may have been
    // cut where the piece ended after its first byte.
    void expect_replies(const std::vector<Reply>& want, const std::string& what)
    {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].code, want[i].code) << what << ", reply " << i;
            if (read_up_to(GetParam(), want[i].code))
                EXPECT_TRUE(!got[i].payload.isEmpty() && want[i].payload.startsWith(got[i].payload)) << what;
            else
                EXPECT_EQ(got[i].payload, want[i].payload) << what << ", reply " << i;
        }
    }

    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in{port, state};
    std::unique_ptr<PreambleEngine> engine;
    std::vector<Reply> got;
};

std::string mode_name(const ::testing::TestParamInfo<int>& info) { return "mode" + std::to_string(info.param); }

} // namespace

TEST_P(PreambleEngineTest, EveryCodeWholeByteByByteAndInRandomPieces)
{
    QByteArray stream;
    std::vector<Reply> want;
    for (const auto& [bytes, reply] : every_preamble_mode_reply(GetParam())) {
        stream += bytes;
        want.push_back(reply);
    }
    deliver(stream);
    expect_replies(want, "whole");
    EXPECT_EQ(state, 0);
    EXPECT_EQ(port.threshold(), 1);

    got.clear();
    deliver(stream, every_cut(int(stream.size())));
    expect_replies(want, "byte by byte");

    for (quint32 seed = 1; seed <= 20; ++seed) {
        got.clear();
        deliver(stream, random_cuts(int(stream.size()), seed));
        expect_replies(want, "seed " + std::to_string(seed));
    }
}

TEST_P(PreambleEngineTest, BrokenStartsUnknownCodesAndNoise)
{
    const QByteArray f8 = frame("F80001");
    const Reply want{0xF8, h("0001")};
    struct Case {
        const char* what;
        QByteArray stream;
        std::vector<Reply> want;
    };
    const Case cases[] = {
        {"one frame", f8, {want}},
        {"two frames in one event", f8 + f8, {want, want}},
        {"noise between frames", h("00FF2F8F") + f8 + h("D7") + f8, {want, want}},
        // The seven bytes after 1F are dropped whole when they do not match.
        {"wrong sync byte", h("1F2F3F4F5F6F7F00") + f8, {want}},
        // The second 1F falls inside the block; the rest is searched for 1F.
        {"1F 1F", h("1F") + f8, {}},
        {"1F 1F then a frame", h("1F") + f8 + f8, {want}},
        // 99 is no code: the next frame's sync bytes are read as codes, none
        // is one, and its code F8 starts the payload.
        {"unknown code", frame("99") + f8, {want}},
        // The payload of an unknown code is read as codes: here F9 and its
        // payload 00 01.
        {"payload of an unknown code", frame("99F90001"), {{0xF9, h("0001")}}},
        // A frame cut short is completed by the next bytes, whatever they are.
        {"cut short", frame("F8") + f8, {{0xF8, h("1F2F")}}},
    };
    for (const Case& c : cases) {
        got.clear();
        state = 0;
        port.set_read_length(1);
        deliver(c.stream);
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST_P(PreambleEngineTest, ValuesTheHandlerDoesNotKnowAreReadAgain)
{
    // A status that is no status keeps the FD state: the next byte is read
    // as the status.
    deliver(frame("FD0702"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xFD, h("02")}}));
    EXPECT_EQ(state, 0);
}

TEST_P(PreambleEngineTest, APositionLeftByAnotherHandlerCountsAsBetweenFrames)
{
    state = 50;
    port.set_read_length(3);
    deliver(h("0102") + frame("F80001"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xF8, h("0001")}}));
}

TEST_P(PreambleEngineTest, AReplyEndsItsFrameBeforeItsActionAndBytesUnderTheBoxStartANewOne)
{
    // The status reply's action plays a box: while it is open a frame
    // arrives in two pieces and another whole, parsed by nested runs.
    std::vector<qint16> states_at_action;
    use(GetParam(), [&](const Reply& r) {
        states_at_action.push_back(state);
        EXPECT_EQ(port.threshold(), 1);
        if (r.code != 0xFD)
            return;
        port.deliver(frame("F8"));
        port.deliver(h("0001") + frame("F90000"));
        EXPECT_EQ(got.size(), 3u);
    });
    deliver(frame("FD01"));
    deliver(frame("FB0001"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xFD, h("01")}, {0xF8, h("0001")}, {0xF9, h("0000")}, {0xFB, h("0001")}}));
    EXPECT_EQ(states_at_action, (std::vector<qint16>{0, 0, 0, 0}));
    EXPECT_EQ(state, 0);
}

TEST_P(PreambleEngineTest, F2IsOneByteForTheTq52eAndUpToTwoForTheTq31e)
{
    const bool up_to = GetParam() >= 17;
    // With its one byte waiting.
    deliver(frame("F206"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xF2, h("06")}}));
    EXPECT_EQ(state, 0);
    // With two bytes waiting: the TQ31E handlers take both, the TQ52E ones
    // drop the second between frames.
    got.clear();
    deliver(frame("F20607"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xF2, up_to ? h("0607") : h("06")}}));
    // The code alone, then one byte: a TQ31E handler waits for two.
    got.clear();
    deliver(frame("F2"));
    deliver(h("06"));
    EXPECT_EQ(got.size(), up_to ? 0u : 1u);
    deliver(h("07"));
    EXPECT_EQ(got, (std::vector<Reply>{{0xF2, up_to ? h("0607") : h("06")}}));
}

INSTANTIATE_TEST_SUITE_P(Modes, PreambleEngineTest, ::testing::Values(15, 16, 17, 18), mode_name);

// The second units of the two-unit codes.
TEST(PreambleEngineUnits, IdentityResultAndAddressToPhoneReplies)
{
    struct Case {
        const char* name;
        int mode;
        QByteArray stream;
        std::vector<Reply> want;
    };
    const Case cases[] = {
        {"identity address follows", 16, frame("F40312340000"), {{0xF4, h("0312340000")}}},
        {"identity address, comm window", 15, frame("F403ABCD0102"), {{0xF4, h("03ABCD0102")}}},
        // 55 is no result: 08 is read as the result.
        {"unknown identity result", 16, frame("F45508"), {{0xF4, h("08")}}},
        {"table entry",
         17,
         frame("D401") + h("0102030405060708090A0B0C"),
         {{0xD4, h("01") + h("0102030405060708090A0B0C")}}},
        {"table write answer", 17, frame("D40211223344"), {{0xD4, h("0211223344")}}},
        // 05 is no operation: 01 still starts an entry.
        {"unknown operation",
         17,
         frame("D40501") + h("0102030405060708090A0B0C"),
         {{0xD4, h("01") + h("0102030405060708090A0B0C")}}},
        // The TQ31E handlers take no F4, the terminal no D4: codes read on.
        {"F4 unknown to mode 17", 17, frame("F4F80001"), {{0xF8, h("0001")}}},
        {"D4 unknown to mode 18", 18, frame("D4F80001"), {{0xF8, h("0001")}}},
        {"F7 unknown to mode 15", 15, frame("F7F90001"), {{0xF9, h("0001")}}},
    };
    for (const Case& c : cases) {
        std::vector<Reply> got;
        PreambleEngine engine(preamble_mode_table(c.mode, got));
        BytePort port;
        qint16 state = 0;
        protocol::ReplyInput in(port, state);
        port.on_receive = [&] { engine.run(in); };
        for (int cut = 0; cut < c.stream.size(); ++cut) {
            got.clear();
            port.deliver_in_pieces(c.stream, cut ? std::vector<int>{cut} : std::vector<int>{});
            EXPECT_EQ(got, c.want) << c.name << ", cut at " << cut;
            EXPECT_EQ(state, 0) << c.name;
        }
    }
}

TEST(PreambleEngineUnits, ATableMustMatchItsModesCodes)
{
    const auto none = [](const QByteArray&) { return protocol::Outcome::end(); };
    std::vector<CodeReader> readers;
    for (const ReplyCode& r : tq31e_terminal_replies)
        readers.push_back({r.code, none});
    EXPECT_NO_THROW(preamble_table(tq31e_terminal_replies, readers));
    auto missing = readers;
    missing.pop_back();
    EXPECT_THROW(preamble_table(tq31e_terminal_replies, missing), std::logic_error);
    auto extra = readers;
    extra.push_back({code::phone_table, none});
    EXPECT_THROW(preamble_table(tq31e_terminal_replies, extra), std::logic_error);
}
