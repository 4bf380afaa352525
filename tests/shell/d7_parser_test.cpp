// The reply discipline of the D7 family, driven with the table of every reply
// code and payload length the module sends: frames whole, byte by byte, in
// random pieces, with noise between them, and a handler entered again while
// a box that one reply opened is still showing.
#include "harness/program.h"
#include "shell/d7_parser.h"
#include "shell/dispatcher.h"
#include "shell/receive_mode.h"
#include <QRandomGenerator>

using namespace harness;
using shell::d7::Outcome;

namespace {

struct Reply {
    quint8 code;
    QByteArray payload;
    bool operator==(const Reply&) const = default;
};

// Every code with the length of its payload; FD and the F4 result accept only
// the values the module sends, F4 03 is followed by the four address bytes and
// B1 by as many characters as its length byte says.
shell::d7::D7Table reply_table(std::vector<Reply>& got, std::function<void(const Reply&)> on_reply = {})
{
    auto done = [&got, on_reply](quint8 code, QByteArray bytes) {
        return Outcome::end([&got, on_reply, code, bytes] {
            got.push_back({code, bytes});
            if (on_reply)
                on_reply(got.back());
        });
    };
    shell::d7::D7Table t;
    const std::vector<std::pair<quint8, int>> fixed = {{0xEC, 11}, {0xF3, 3}, {0xE2, 3}, {0xF6, 3}, {0xF8, 2},
                                                       {0xF9, 2},  {0xFB, 2}, {0xE1, 5}, {0xF2, 1}, {0xF5, 9},
                                                       {0xF7, 5},  {0xF1, 5}};
    qint16 state = 10;
    for (auto [code, len] : fixed) {
        t.codes.push_back({code, state});
        t.fields.push_back({state, len, [done, code = code](const QByteArray& b) { return done(code, b); }});
        ++state;
    }
    t.codes.push_back({0xFD, 2});
    t.fields.push_back({2, 1, [done](const QByteArray& b) {
                            const quint8 v = quint8(b.at(0));
                            return v >= 1 && v <= 3 ? done(0xFD, b) : Outcome::stay();
                        }});
    t.codes.push_back({0xF4, 3});
    t.fields.push_back({3, 1, [done](const QByteArray& b) {
                            switch (quint8(b.at(0))) {
                            case 0x03: return Outcome::next(4);
                            case 0xFA: case 0xFC: case 0x08: case 0x0A: return done(0xF4, b);
                            default: return Outcome::stay();
                            }
                        }});
    t.fields.push_back({4, 4, [done](const QByteArray& b) { return done(0xF4, QByteArray(1, 0x03) + b); }});
    t.codes.push_back({0xB1, 5});
    t.fields.push_back({5, 2, [done](const QByteArray& b) {
                            const int n = quint8(b.at(1));
                            return n == 0 ? done(0xB1, {}) : Outcome::next(6, n);
                        }});
    t.fields.push_back({6, 0, [done](const QByteArray& b) { return done(0xB1, b); }});
    return t;
}

// One reply of every code, in the form the module sends it.
std::vector<std::pair<QByteArray, Reply>> every_reply()
{
    auto h = [](const char* hex) { return QByteArray::fromHex(hex); };
    return {
        {h("D7FD01"), {0xFD, h("01")}},
        {h("D7EC") + QByteArray("TQ52V2.10AB"), {0xEC, QByteArray("TQ52V2.10AB")}},
        {h("D7F4031234567F"), {0xF4, h("031234567F")}},
        {h("D7F4FA"), {0xF4, h("FA")}},
        {h("D7F3000A0B"), {0xF3, h("000A0B")}},
        {h("D7E2003041"), {0xE2, h("003041")}},
        {h("D7F60002EE"), {0xF6, h("0002EE")}},
        {h("D7F80080"), {0xF8, h("0080")}},
        {h("D7F90000"), {0xF9, h("0000")}},
        {h("D7FB0080"), {0xFB, h("0080")}},
        {h("D7E10001040A03"), {0xE1, h("0001040A03")}},
        {h("D7F206"), {0xF2, h("06")}},
        {h("D7F5001122334455667788"), {0xF5, h("001122334455667788")}},
        {h("D7F70001020304"), {0xF7, h("0001020304")}},
        {h("D7F10031323334"), {0xF1, h("0031323334")}},
        {h("D7B10005") + QByteArray("a.com"), {0xB1, QByteArray("a.com")}},
        {h("D7B10000"), {0xB1, {}}},
        {h("D7FD03"), {0xFD, h("03")}},
    };
}

} // namespace

class D7Discipline : public ProgramTest {
protected:
    void SetUp() override
    {
        start();
        main()->MSComm1.setPortOpen(true);
        // Mode 1's handler name carries the table under test.
        shell::d7::register_d7_handler(QStringLiteral("rx_settings_reply"), reply_table(got, [this](const Reply& r) {
                                        if (on_reply)
                                            on_reply(r);
                                    }));
        shell::set_receive_mode(1);
    }

    // Delivers the bytes in pieces cut at the given points, checking after
    // each piece that the handler took nothing it could not use yet.
    void deliver(const QByteArray& bytes, const std::vector<int>& cuts)
    {
        int from = 0;
        std::vector<int> ends = cuts;
        ends.push_back(int(bytes.size()));
        for (int to : ends) {
            if (to <= from)
                continue;
            line.inject(bytes.mid(from, to - from));
            from = to;
            const auto& p = main()->MSComm1;
            ASSERT_EQ(p.RThreshold(), p.InputLen());
            ASSERT_GE(p.RThreshold(), 1);
            // Whatever still waits is less than the field the handler needs.
            ASSERT_LT(p.InBufferCount(), p.RThreshold());
        }
    }

    std::vector<Reply> got;
    std::function<void(const Reply&)> on_reply;
};

TEST_F(D7Discipline, EveryCodeWholeByteByByteAndInRandomPieces)
{
    QByteArray stream;
    std::vector<Reply> want;
    for (const auto& [bytes, reply] : every_reply()) {
        stream += bytes;
        want.push_back(reply);
    }
    // Whole, in one burst.
    deliver(stream, {});
    EXPECT_EQ(got, want);
    EXPECT_EQ(shell::shared.parse_state, 0);

    // Byte by byte.
    got.clear();
    std::vector<int> every;
    for (int i = 1; i < stream.size(); ++i)
        every.push_back(i);
    deliver(stream, every);
    EXPECT_EQ(got, want);

    // Random pieces, several seeds.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        got.clear();
        QRandomGenerator rng(seed);
        std::vector<int> cuts;
        for (int i = 1; i < stream.size(); ++i)
            if (rng.bounded(3) == 0)
                cuts.push_back(i);
        deliver(stream, cuts);
        EXPECT_EQ(got, want) << "seed " << seed;
    }
}

TEST_F(D7Discipline, NoiseBetweenFramesIsDroppedByteByByte)
{
    QRandomGenerator rng(7);
    QByteArray stream;
    std::vector<Reply> want;
    for (const auto& [bytes, reply] : every_reply()) {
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

TEST_F(D7Discipline, UnknownCodesAndValuesAreDroppedInPlace)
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
        EXPECT_EQ(shell::shared.parse_state, 0) << c.bytes;
    }
}

TEST_F(D7Discipline, PayloadIsReadOnlyWhenAllOfItWaits)
{
    // D7 EC and five bytes, then the other six.
    deliver(QByteArray::fromHex("D7EC") + "TQ52V", {});
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 5);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 11);
    deliver(QByteArray("2.10AB"), {});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, QByteArray("TQ52V2.10AB"));
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
}

TEST_F(D7Discipline, ReplyCutShortWaitsForTheRestWithoutTimeOut)
{
    deliver(QByteArray::fromHex("D7F600"), {});
    advance(60 * 1000);
    EXPECT_TRUE(got.empty());
    // The next bytes complete the field, whatever they are.
    deliver(QByteArray::fromHex("D7FD01"), {});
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
    deliver(QByteArray::fromHex("D7FD01D7F206"), {});
    // The nested call handled the baud reply and the second report, and kept
    // the heartbeat's start; the outer call found nothing complete after.
    const std::vector<Reply> want = {{0xFD, QByteArray::fromHex("01")},
                                     {0xF2, QByteArray::fromHex("06")},
                                     {0xFD, QByteArray::fromHex("02")}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(states_at_box, (std::vector<int>{0, 0}));
    EXPECT_EQ(main()->MSComm1.RThreshold(), 3);
    deliver(QByteArray::fromHex("02EE"), {});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], (Reply{0xF6, QByteArray::fromHex("0002EE")}));
}

TEST_F(D7Discipline, HandlerThatRestartsOnUnknownCodeAndForeignState)
{
    std::vector<Reply> seen;
    shell::d7::D7Table t;
    t.unknown_code_to_head = true;
    t.codes.push_back({0xFA, 2});
    t.fields.push_back({2, 1, [&seen](const QByteArray& b) {
                            return Outcome::end([&seen, b] { seen.push_back({0xFA, b}); });
                        }});
    shell::d7::register_d7_handler(QStringLiteral("rx_settings_reply"), t);
    // A position that this handler does not use counts as between frames.
    shell::shared.parse_state = 77;
    line.inject(QByteArray::fromHex("D7"));
    // 33 sends it back to the head: FA is then noise, the next D7 starts a frame.
    line.inject(QByteArray::fromHex("33FA00D7FA05"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Reply{0xFA, QByteArray::fromHex("05")}));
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

TEST_F(D7Discipline, ActionThatHandsThePortOnEndsTheCallAndCodeActionsRunBeforeThePayload)
{
    // A reply whose action moves the port to another handler: the bytes after
    // it are that handler's and wait for it.
    on_reply = [](const Reply&) { shell::set_receive_mode(11); };
    line.inject(QByteArray::fromHex("D7F201D7F202"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 3);

    // A code's own action runs once the parser waits for its payload.
    int watch = 0;
    shell::d7::D7Table t;
    t.codes.push_back({0xFD, 2, [&watch] { watch = shell::shared.parse_state; }});
    t.fields.push_back({2, 2, [](const QByteArray&) { return Outcome::end(); }});
    shell::d7::register_d7_handler(QStringLiteral("rx_settings_reply"), t);
    main()->MSComm1.setInputLen(0);
    main()->MSComm1.Input();
    shell::set_receive_mode(1);
    line.inject(QByteArray::fromHex("D7FD"));
    EXPECT_EQ(watch, 2);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 2);
}
