/*
 * Builds the reply handlers that the engine tests and fuzz targets drive, along with sample byte
 * streams and the replies they should yield. d7_reply_table adds the password reply and the
 * two-step domain-name reply to the TQ52 table. Each completed reply is stored in the caller's got
 * vector and then passed to on_reply. PreambleHandler::run is a four-state machine over
 * ReplyInput: frame start, sync tail, reply code, then payload. It keeps the code it read in code_
 * so that a payload arriving in a later call can still be sized.
 */
#include "sample_replies.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "protocol/preamble_reader.h"
#include "protocol/tq52_replies.h"
#include <iterator>

namespace protocol_test {

using namespace protocol::d7;

namespace {

// The three added states sit just above tq52_identity_address_state, and d7_state_in_range ends at
// domain_characters_state, so these must stay the highest states of the table.
constexpr quint8 password = 0xF1;
constexpr quint8 domain_name = 0xB1;
constexpr qint16 password_state = tq52_identity_address_state + 1;
constexpr qint16 domain_length_state = password_state + 1;
constexpr qint16 domain_characters_state = password_state + 2;

QByteArray h(const char* hex) { return QByteArray::fromHex(hex); }

} // namespace

// Only the first byte decides the outcome: address_follows moves on to address_state to read the
// address bytes, the four listed results are recorded, and any other value leaves the state as it
// is.
Outcome identity_result(const QByteArray& b, qint16 address_state,
                        const std::function<Outcome(const QByteArray&)>& record)
{
    switch (quint8(b.at(0))) {
    case identity::address_follows:
        return Outcome::next(address_state);
    case identity::set:
    case identity::failed:
    case identity::taken:
    case identity::offline:
        return record(b);
    default:
        return Outcome::stay();
    }
}

// done captures got by reference, so got must outlive the returned table and every Outcome it
// produces.
D7Table d7_reply_table(std::vector<Reply>& got, std::function<void(const Reply&)> on_reply)
{
    // The end action stores the reply first and only then calls on_reply with the stored element,
    // so on_reply sees it already in got.
    auto done = [&got, on_reply](quint8 c, const QByteArray& bytes) {
        return Outcome::end([&got, on_reply, c, bytes] {
            got.push_back({c, bytes});
            if (on_reply)
                on_reply(got.back());
        });
    };
    auto records = [done](quint8 c) { return [done, c](const QByteArray& b) { return done(c, b); }; };
    Tq52Readers r{
        .status =
            [done](const QByteArray& b) {
                const quint8 v = quint8(b.at(0));
                // Only values 1 to 3 are recorded: D7FD01 becomes {FD, 01}, while FD 04 is dropped
                // in place.
                return v >= 1 && v <= 3 ? done(code::status, b) : Outcome::stay();
            },
        .version = records(code::version),
        .passive_address = records(code::passive_address),
        .target_address = records(code::target_address),
        .identity_result =
            [done](const QByteArray& b) {
                return identity_result(b, tq52_identity_address_state,
                                       [done](const QByteArray& r) { return done(code::identity_address, r); });
            },
        .identity_address =
            [done](const QByteArray& b) {
                // The address_follows byte is put back in front so the reply matches the other F4
                // results; D7F4031234567F is recorded as {F4, 031234567F}.
                return done(code::identity_address, QByteArray(1, char(identity::address_follows)) + b);
            },
        .address_pair = records(code::address_pair),
        .heartbeat = records(code::heartbeat),
        .four_bytes = records(code::four_bytes),
        .work_mode = records(code::work_mode),
        .transmission = records(code::transmission),
        .method = records(code::method),
        .address_rules = records(code::address_rules),
        .baud = records(code::baud),
    };
    D7Table t = tq52_reply_table(r);
    // Each added code maps to its first state, and each field gives that state, the byte count to
    // read and the reader that gets those bytes.
    t.codes.push_back({password, password_state});
    t.fields.push_back({password_state, 5, records(password)});
    t.codes.push_back({domain_name, domain_length_state});
    // The two length bytes are read, but only the second one is the character count. D7B10005
    // followed by a.com gives n = 5, then five characters, recorded as {B1, a.com} without the
    // length bytes.
    t.fields.push_back({domain_length_state, 2, [done](const QByteArray& b) {
                            const int n = quint8(b.at(1));
                            // A zero count records an empty B1 at once, so D7B10000 gives {B1, {}}
                            // without entering domain_characters_state.
                            return n == 0 ? done(domain_name, {}) : Outcome::next(domain_characters_state, n);
                        }});
    // This state is reached only through Outcome::next(domain_characters_state, n), which carries
    // the count.
    t.fields.push_back({domain_characters_state, 0, records(domain_name)});
    return t;
}

bool d7_state_in_range(qint16 state) { return state >= wait_head && state <= domain_characters_state; }

std::vector<std::pair<QByteArray, Reply>> every_d7_reply()
{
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

namespace {
// between_frames is 0, the state a fresh parse state starts in. Any value outside 1 to 3 also
// falls to the default case and is read as a frame start.
enum PreambleState : qint16 { between_frames = 0, sync_tail = 1, reply_code = 2, payload = 3 };
}

void PreambleHandler::run(protocol::ReplyInput& in)
{
    using namespace protocol::preamble;
    // Each case returns when the input lacks what it needs, and the next receive calls run again
    // in the same state.
    while (in.waiting() > 0) {
        switch (in.state()) {
        case sync_tail:
            if (!read_sync_tail(in, reply_code, 1))
                return;
            break;
        case reply_code: {
            const std::optional<QByteArray> c = in.take(1);
            if (!c)
                return;
            // code_ is kept as a member because the payload case may run in a later call, and it
            // looks the length up again from this code.
            code_ = quint8(c->at(0));
            // A code this handler does not know: the next byte is its code.
            if (const int n = reply_length(connect_reply_lengths, code_))
                in.expect(payload, n);
            break;
        }
        case payload: {
            const std::optional<QByteArray> p = in.take(reply_length(connect_reply_lengths, code_));
            if (!p)
                return;
            // The next state is set before the reply is recorded, so the reply already counts as
            // complete.
            in.expect(between_frames, 1);
            got.push_back({code_, *p});
            break;
        }
        default:
            if (!read_frame_start(in, sync_tail))
                return;
            break;
        }
    }
}

bool PreambleHandler::state_in_range(qint16 state) { return state >= between_frames && state <= payload; }

std::vector<std::pair<QByteArray, Reply>> every_preamble_reply()
{
    const QByteArray& s = protocol::sync_preamble();
    // Each payload must be exactly connect_reply_lengths long for its code; otherwise the joined
    // stream in the reader test would be split in the wrong places.
    return {
        {s + h("FD000180"), {0xFD, h("000180")}},
        {s + h("F80301"), {0xF8, h("0301")}},
        {s + h("F90300"), {0xF9, h("0300")}},
        {s + h("EC") + QByteArray("TQ-V2.10-E01"), {0xEC, QByteArray("TQ-V2.10-E01")}},
        {s + h("D60301"), {0xD6, h("0301")}},
        {s + h("D10302"), {0xD1, h("0302")}},
    };
}

} // namespace protocol_test
