/*
 * Gives a Tq31e its short-message side by adding rules to the module: one for each format frame
 * type keyed by type byte and marker, and one for passive "$" requests. Each rule measures its
 * frame with a length function, so parse waits until the whole frame is in. Active-mode messages
 * from the PC are recorded in sent and answered with a D7 result. Passive requests read from held,
 * report send_state, or record a body. Which path applies depends on work_mode and transmission
 * when the frame is taken.
 */
#include "sms_terminal.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "protocol/sms_frame.h"

namespace modsim {

namespace passive = protocol::d7::passive;
namespace sms = protocol::sms;

namespace {

// Reads a big-endian 16-bit length; e.g. bytes 01 02 give 258.
int length_at(const QByteArray& b, int at) { return quint8(b.at(at)) * 256 + quint8(b.at(at + 1)); }

// A short message frame whose length field counts the rest.
bool well_formed(const QByteArray& f)
{
    // A length field that disagrees with the number of bytes after the head rejects the body.
    return f.size() >= sms::head_length && (quint8(f.at(0)) == sms::type_wide || quint8(f.at(0)) == sms::type_single) &&
           quint8(f.at(1)) == sms::marker && length_at(f, sms::head_length - 2) == f.size() - sms::head_length;
}

// "$", address, "R" 0D: 5 bytes; "$", address, "W", length, body, 0D.
int passive_length(const QByteArray& b)
{
    // Byte 3 decides the kind of request, so until four bytes are in, the length stays unknown.
    if (b.size() < 4)
        return 0;
    if (b.at(3) != passive::write)
        return 5;
    // Example: "$", address 00 00, "W", length 00 03, three body bytes and the end byte make 6 + 3
    // + 1 = 10 bytes.
    return b.size() < 6 ? 0 : 6 + length_at(b, 4) + 1;
}

} // namespace

SmsTerminal::SmsTerminal(PreambleModule& module) : module_(module)
{
    // A short message in active format mode: type, 01, phone, length, message.
    for (quint8 type : {sms::type_wide, sms::type_single}) {
        QByteArray prefix;
        prefix.append(char(type)).append(char(sms::marker));
        module_.add_rule({prefix, 0, [this](const QByteArray& f) { take_message(f); },
                          [](const QByteArray& b) {
                              // The length field sits in the last two head bytes and counts only
                              // the bytes after the head.
                              return b.size() < sms::head_length
                                         ? 0
                                         : sms::head_length + length_at(b, sms::head_length - 2);
                          }});
    }
    module_.add_rule(
        {QByteArray(1, passive::request), 0, [this](const QByteArray& f) { answer_passive(f); }, passive_length});
}

QByteArray SmsTerminal::message_frame(quint8 type, const QByteArray& phone, const QByteArray& message) const
{
    // The stamp is appended to the message text before framing.
    return sms::sms_data_frame(type, phone, message + stamp);
}

void SmsTerminal::hold(quint8 type, const QByteArray& phone, const QByteArray& message)
{
    held.push_back(format() ? message_frame(type, phone, message) : message);
}

void SmsTerminal::deliver(quint8 type, const QByteArray& phone, const QByteArray& message, int delay_ms)
{
    module_.send_unasked(format() ? message_frame(type, phone, message) : message, delay_ms);
}

void SmsTerminal::take_message(const QByteArray& frame)
{
    // In passive mode or transparent transmission such frames are still consumed, just neither
    // recorded nor answered.
    if (module_.work_mode == 0 || !format())
        return;
    sent.push_back(frame);
    module_.reply(protocol::d7_short_frame(send_result));
}

void SmsTerminal::answer_passive(const QByteArray& f)
{
    const QByteArray address = f.mid(1, 2);
    // A request that is for another address, arrives in active mode or lacks the end byte is taken
    // off the line without an answer.
    if (module_.work_mode != 0 || address != passive_address || f.back() != passive::end)
        return;
    const QByteArray bang = char(passive::answer) + address;
    const char end = passive::end;
    if (f.at(3) == passive::read) {
        // A read with nothing held answers with a zero length and no data.
        const QByteArray stored = held.empty() ? QByteArray() : held.front();
        if (!held.empty())
            held.pop_front();
        module_.reply(bang + protocol::length_field(quint16(stored.size()), false) + stored + end);
        return;
    }
    const QByteArray body = f.mid(6, f.size() - 7);
    // An empty body, as in $ 00 00 W 00 00 followed by the end byte, is the send-status check
    // rather than a message.
    if (body.isEmpty()) {
        module_.reply(bang + char(0x01) + char(send_state) + end);
        return;
    }
    if (format() && !well_formed(body)) {
        // The format-error answer carries neither the address nor the end byte.
        module_.reply(char(passive::format_error) + QByteArray(3, '\0'));
        return;
    }
    sent.push_back(body);
    module_.reply(bang + char(0x00) + end);
}

} // namespace modsim
