/*
 * Registers two rules on the module, for format sends starting D7 01 and passive requests starting
 * "$", each with a length function that returns 0 until enough bytes have arrived to know the
 * whole frame. Accepted user data is recorded in sent_data. Passive reads drain the held queue
 * oldest first, and hold fills that queue in the form a read returns it. deliver_format and
 * deliver_transparent push data to the PC through the module's send_unasked.
 */
#include "tq52e_data.h"
#include "preamble_module.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::d7;

namespace {

// The length field of a frame at byte at, two bytes high first.
int length_at(const QByteArray& b, int at) { return quint8(b.at(at)) * 256 + quint8(b.at(at + 1)); }

// D7 01, address, length.
constexpr int format_head = 6;
// "$", address, "W", length.
constexpr int write_head = 6;
// The status byte of an accepted passive write.
constexpr char accepted = '1';

} // namespace

Tq52eData::Tq52eData(PreambleModule& module) : module_(module)
{
    // Receiver at bytes 2 and 3, length at 4 and 5: a length field of 00 03 makes a frame of 6 + 3
    // = 9 bytes.
    module_.add_rule({protocol::d7_short_frame(code::data), 0, [this](const QByteArray& f) { answer_format_send(f); },
                      [](const QByteArray& b) { return b.size() < format_head ? 0 : format_head + length_at(b, 4); }});
    module_.add_rule({QByteArray(1, passive::request), 0, [this](const QByteArray& f) { answer_passive(f); },
                      [](const QByteArray& b) {
                          // Byte 3 decides the shape, so nothing is known before it arrives. A
                          // read is "$", address, "R", 0D (5 bytes), and a write with length 00 02
                          // is 6 + 2 + 1 = 9 bytes counting its closing 0D.
                          if (b.size() < 4)
                              return 0;
                          if (b.at(3) != passive::write)
                              return 5;
                          return b.size() < write_head ? 0 : write_head + length_at(b, 4) + 1;
                      }});
}

void Tq52eData::hold(quint16 sender, const QByteArray& data)
{
    // Transmission 0 keeps the bare data; any other value wraps it in a format frame with a
    // two-byte length.
    held.push_back(module_.transmission == 0
                       ? data
                       : protocol::format_data_frame(quint8(sender >> 8), quint8(sender), data, false));
}

void Tq52eData::deliver_format(quint16 sender, const QByteArray& data, int delay_ms)
{
    module_.send_unasked(protocol::format_data_frame(quint8(sender >> 8), quint8(sender), data, false), delay_ms);
}

void Tq52eData::deliver_transparent(const QByteArray& data, int delay_ms) { module_.send_unasked(data, delay_ms); }

void Tq52eData::answer_format_send(const QByteArray& f)
{
    // Only a logged_on of exactly 1 counts as on the network, and it is checked before send_fails,
    // so D7 FF wins over D7 FC; neither case records the data.
    if (module_.logged_on != 1) {
        module_.reply(protocol::d7_short_frame(code::not_on_network));
        return;
    }
    if (send_fails) {
        module_.reply(protocol::d7_short_frame(code::send_failed));
        return;
    }
    sent_data.push_back(f.mid(format_head));
    module_.reply(protocol::d7_short_frame(code::sent));
}

void Tq52eData::answer_passive(const QByteArray& f)
{
    const QByteArray address = f.mid(1, 2);
    // A request for another module's address is not this module's business.
    if (address != passive_address || f.back() != passive::end)
        return;
    const QByteArray bang = char(passive::answer) + address;
    const char end = passive::end;
    if (f.at(3) == passive::read) {
        // An empty queue is no error: the read is answered with length 00 00 and no data.
        const QByteArray stored = held.empty() ? QByteArray() : held.front();
        if (!held.empty())
            held.pop_front();
        module_.reply(bang + protocol::length_field(quint16(stored.size()), false) + stored + end);
        return;
    }
    const QByteArray body = f.mid(write_head, f.size() - write_head - 1);
    if (body.isEmpty()) {
        // Memory check: the state byte and the count of held blocks.
        module_.reply(bang + char(held.empty() ? passive::memory_empty : passive::memory_held) +
                      protocol::length_field(quint16(held.size()), false) + end);
        return;
    }
    // In transparent transmission any non-empty body is taken as it is. Otherwise it must be a D7
    // 01 frame whose length field matches the bytes after its head, e.g. an 8-byte body needs
    // length 00 02.
    if (module_.transmission != 0 &&
        (body.size() < format_head || body.left(2) != protocol::d7_short_frame(code::data) ||
         length_at(body, 4) != body.size() - format_head)) {
        // "?", three zero bytes and the end byte; nothing is recorded.
        module_.reply(QByteArray(1, char(passive::format_error)) + QByteArray(3, '\0') + end);
        return;
    }
    // The address and length head is dropped only in format transmission.
    sent_data.push_back(module_.transmission != 0 ? body.mid(format_head) : body);
    module_.reply(bang + accepted + end);
}

} // namespace modsim
