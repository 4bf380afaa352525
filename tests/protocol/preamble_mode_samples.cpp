/*
 * Builds sample tables and reply streams for the preamble engine tests, one per mode from 15 to
 * 18. Any mode other than 15, 16 or 17 falls back to the terminal reply list. preamble_mode_table
 * gives each reply code a reader that records the code and payload into got. Status values are
 * filtered, the identity address goes through identity_result, and a phone table operation byte
 * leads to further fields. every_preamble_mode_reply yields framed replies that such a table
 * should parse back.
 */
#include "protocol/frames.h"
#include "sample_replies.h"
#include <memory>

namespace protocol_test {

using namespace protocol::preamble;
using protocol::Field;
using protocol::FieldReader;
using protocol::Outcome;

namespace {

QByteArray h(const char* hex) { return QByteArray::fromHex(hex); }

} // namespace

std::span<const ReplyCode> preamble_replies(int mode)
{
    switch (mode) {
    case 15:
        return tq52e_comm_replies;
    case 16:
        return tq52e_settings_replies;
    case 17:
        return tq31e_settings_replies;
    default:
        return tq31e_terminal_replies;
    }
}

PreambleTable preamble_mode_table(int mode, std::vector<Reply>& got, std::function<void(const Reply&)> on_reply)
{
    // The reply is recorded only when the end action runs, not when its bytes are read; got is
    // captured by reference and must outlive the table.
    auto done = [&got, on_reply](quint8 c, const QByteArray& bytes) {
        return Outcome::end([&got, on_reply, c, bytes] {
            got.push_back({c, bytes});
            if (on_reply)
                on_reply(got.back());
        });
    };
    std::vector<CodeReader> readers;
    for (const ReplyCode& r : preamble_replies(mode)) {
        FieldReader read = [done, c = r.code](const QByteArray& b) { return done(c, b); };
        if (r.code == code::status)
            read = [done](const QByteArray& b) {
                const quint8 v = quint8(b.at(0));
                // Values from status::initialised to status::failure end the reply; any other
                // value stays, so the next byte is read as the status.
                return v >= status::initialised && v <= status::failure ? done(code::status, b) : Outcome::stay();
            };
        if (r.code == code::identity_address)
            read = [done](const QByteArray& b) {
                return identity_result(b, tq52e_identity_address_state,
                                       [done](const QByteArray& r) { return done(code::identity_address, r); });
            };
        if (r.code == code::phone_table)
            read = [](const QByteArray& b) {
                // Only the record and write answer operations move on; any other byte stays and is
                // replaced by the next one.
                switch (quint8(b.at(0))) {
                case phone::record:
                    return Outcome::next(phone_record_head_state);
                case phone::write_answer:
                    return Outcome::next(phone_write_answer_state);
                default:
                    return Outcome::stay();
                }
            };
        readers.push_back({r.code, read});
    }
    std::vector<Field> further;
    // The further identity field's payload gets a leading 03, which makes it match the sample 03
    // followed by four bytes.
    if (mode == 15 || mode == 16)
        further.push_back({tq52e_identity_address_state, identity_address_length,
                           [done](const QByteArray& b) { return done(code::identity_address, h("03") + b); }});
    if (mode == 17) {
        // The record head is shared between the head and tail readers so that the tail can join
        // it; each call makes its own buffer.
        auto head = std::make_shared<QByteArray>();
        further.push_back({phone_record_head_state, phone_record_head_length, [head](const QByteArray& b) {
                               *head = b;
                               return Outcome::next(phone_record_tail_state);
                           }});
        further.push_back({phone_record_tail_state, phone_record_tail_length,
                           [done, head](const QByteArray& b) { return done(code::phone_table, h("01") + *head + b); }});
        further.push_back({phone_write_answer_state, phone_write_answer_length,
                           [done](const QByteArray& b) { return done(code::phone_table, h("02") + b); }});
    }
    return preamble_table(preamble_replies(mode), std::move(readers), std::move(further));
}

// The engine tests require this after every piece.
bool preamble_mode_state_in_range(qint16 state) { return (state >= 0 && state <= 20) || state == sync_tail_state; }

std::vector<std::pair<QByteArray, Reply>> every_preamble_mode_reply(int mode)
{
    const QByteArray& sync = protocol::sync_preamble();
    std::vector<std::pair<QByteArray, Reply>> replies;
    auto add = [&](quint8 c, const QByteArray& payload) {
        replies.push_back({sync + char(c) + payload, {c, payload}});
    };
    for (const ReplyCode& r : preamble_replies(mode)) {
        if (r.code == code::status) {
            add(r.code, h("01"));
            add(r.code, h("03"));
        } else if (r.code == code::identity_address) {
            add(r.code, h("FA"));
            add(r.code, h("08"));
            add(r.code, h("0312340000"));
        } else if (r.code == code::phone_table) {
            // The operation byte 01, four head bytes and eight tail bytes, joined in the same
            // order as the record fields.
            add(r.code, h("01") + h("01020304") + h("05060708090A0B0C"));
            add(r.code, h("02") + h("11223344"));
        } else {
            QByteArray payload;
            for (int i = 0; i < r.length; ++i)
                payload += char(0x30 + (r.code + i) % 0x40);
            add(r.code, payload);
        }
    }
    return replies;
}

} // namespace protocol_test
