// The TQ52's data traffic in communication mode: format sends answered with
// D7 FA (D7 FF off the network), passive requests answered by "!" and its
// kin, and data of its own sent to the PC in the module's length form.
#include "tq52.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::d7;

namespace {

int length_at(const QByteArray& b, int at, bool one_byte)
{
    return one_byte ? quint8(b.at(at)) : quint8(b.at(at)) * 256 + quint8(b.at(at + 1));
}

// "?" and "@" carry three bytes that the program does not look at.
QByteArray bare_answer(quint8 head) { return QByteArray(1, char(head)) + QByteArray(3, '\0'); }

} // namespace

bool Tq52::one_byte_lengths() const { return protocol::one_byte_lengths(version); }

QByteArray Tq52::length_bytes(int n) const { return protocol::length_field(quint16(n), one_byte_lengths()); }

QByteArray Tq52::format_frame(quint16 address, const QByteArray& data) const
{
    return protocol::format_data_frame(quint8(address >> 8), quint8(address & 0xFF), data, one_byte_lengths());
}

void Tq52::hold(quint16 sender, const QByteArray& data) { held.push_back(format_frame(sender, data)); }

void Tq52::deliver_format(quint16 sender, const QByteArray& data, int delay_ms)
{
    send_unasked(format_frame(sender, data), delay_ms);
}

void Tq52::deliver_transparent(const QByteArray& data, int delay_ms) { send_unasked(data, delay_ms); }

void Tq52::add_data_rules()
{
    // A format send: D7 01, receiver, length, data.
    add_rule({protocol::d7_short_frame(code::data), 0,
              [this](const QByteArray& f) {
                  if (status != 1) {
                      reply(protocol::d7_short_frame(code::not_on_network));
                      return;
                  }
                  sent_data.push_back(f.mid(one_byte_lengths() ? 5 : 6));
                  reply(protocol::d7_short_frame(code::sent));
              },
              [this](const QByteArray& b) {
                  const int head = one_byte_lengths() ? 5 : 6;
                  return b.size() < head ? 0 : head + length_at(b, 4, one_byte_lengths());
              }});
    // A passive request: "$", address, "R" 0D, or "W", length, body, 0D.
    add_rule({QByteArray(1, passive::request), 0, [this](const QByteArray& f) { answer_passive(f); },
              [this](const QByteArray& b) {
                  if (b.size() < 4)
                      return 0;
                  if (b.at(3) != passive::write)
                      return 5;
                  const int head = one_byte_lengths() ? 5 : 6;
                  return b.size() < head ? 0 : head + length_at(b, 4, one_byte_lengths()) + 1;
              }});
}

void Tq52::answer_passive(const QByteArray& f)
{
    const QByteArray address = f.mid(1, 2);
    // A request for another module's address is not this module's business.
    if (address != settings.passive_address || f.back() != passive::end)
        return;
    const QByteArray bang = char(passive::answer) + address;
    const char end = passive::end;
    if (f.at(3) == passive::read) {
        if (held.empty()) {
            reply(bang + length_bytes(0) + end);
            return;
        }
        const QByteArray stored = held.front();
        held.pop_front();
        reply(bang + length_bytes(int(stored.size())) + stored + end);
        return;
    }
    const int head = one_byte_lengths() ? 5 : 6;
    const QByteArray body = f.mid(head, f.size() - head - 1);
    if (body.isEmpty()) {
        // Memory check: the one-byte form answers "1"/"0" and 0D, the
        // two-byte form the same state byte and one more byte.
        reply(bang + char(held.empty() ? passive::memory_empty : passive::memory_held) + end);
        return;
    }
    const int inner = one_byte_lengths() ? 5 : 6;
    if (body.size() < inner || body.left(2) != protocol::d7_short_frame(code::data) ||
        length_at(body, 4, one_byte_lengths()) != body.size() - inner) {
        reply(bare_answer(passive::format_error));
        return;
    }
    if (status != 1) {
        reply(bare_answer(passive::offline));
        return;
    }
    sent_data.push_back(body.mid(inner));
    reply(bang + (one_byte_lengths() ? QByteArray(1, end) : QByteArray("\r\n")));
}

} // namespace modsim
