// The TQ52's data traffic in communication mode: format sends answered with
// D7 FA (D7 FF off the network), passive requests answered by "!" and its
// kin, and data of its own sent to the PC in the module's length form.
#include "tq52.h"

namespace modsim {

namespace {

int length_at(const QByteArray& b, int at, bool one_byte)
{
    return one_byte ? quint8(b.at(at)) : quint8(b.at(at)) * 256 + quint8(b.at(at + 1));
}

QByteArray address_bytes(quint16 a)
{
    QByteArray b;
    b.append(char(a >> 8)).append(char(a & 0xFF));
    return b;
}

} // namespace

bool Tq52::one_byte_lengths() const { return version.size() > 7 && quint8(version.at(7)) < 0x49; }

QByteArray Tq52::length_bytes(int n) const
{
    QByteArray b;
    if (!one_byte_lengths())
        b.append(char(n >> 8));
    b.append(char(n & 0xFF));
    return b;
}

QByteArray Tq52::format_frame(quint16 address, const QByteArray& data) const
{
    return QByteArray::fromHex("D701") + address_bytes(address) + length_bytes(int(data.size())) + data;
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
    add_rule({QByteArray::fromHex("D701"), 0,
              [this](const QByteArray& f) {
                  if (status != 1) {
                      reply(QByteArray::fromHex("D7FF"));
                      return;
                  }
                  sent_data.push_back(f.mid(one_byte_lengths() ? 5 : 6));
                  reply(QByteArray::fromHex("D7FA"));
              },
              [this](const QByteArray& b) {
                  const int head = one_byte_lengths() ? 5 : 6;
                  return b.size() < head ? 0 : head + length_at(b, 4, one_byte_lengths());
              }});
    // A passive request: "$", address, "R" 0D, or "W", length, body, 0D.
    add_rule({QByteArray("$"), 0, [this](const QByteArray& f) { answer_passive(f); },
              [this](const QByteArray& b) {
                  if (b.size() < 4)
                      return 0;
                  if (b.at(3) != 'W')
                      return 5;
                  const int head = one_byte_lengths() ? 5 : 6;
                  return b.size() < head ? 0 : head + length_at(b, 4, one_byte_lengths()) + 1;
              }});
}

void Tq52::answer_passive(const QByteArray& f)
{
    const QByteArray address = f.mid(1, 2);
    // A request for another module's address is not this module's business.
    if (address != settings.passive_address || f.back() != '\r')
        return;
    const QByteArray bang = QByteArray("!") + address;
    if (f.at(3) == 'R') {
        if (held.empty()) {
            reply(bang + length_bytes(0) + "\r");
            return;
        }
        const QByteArray stored = held.front();
        held.pop_front();
        reply(bang + length_bytes(int(stored.size())) + stored + "\r");
        return;
    }
    const int head = one_byte_lengths() ? 5 : 6;
    const QByteArray body = f.mid(head, f.size() - head - 1);
    if (body.isEmpty()) {
        // Memory check: the one-byte form answers "1"/"0" and 0D, the
        // two-byte form the same state byte and one more byte.
        reply(bang + (held.empty() ? "0" : "1") + "\r");
        return;
    }
    const int inner = one_byte_lengths() ? 5 : 6;
    if (body.size() < inner || body.left(2) != QByteArray::fromHex("D701")
        || length_at(body, 4, one_byte_lengths()) != body.size() - inner) {
        reply(QByteArray::fromHex("3F000000"));
        return;
    }
    if (status != 1) {
        reply(QByteArray::fromHex("40000000"));
        return;
    }
    sent_data.push_back(body.mid(inner));
    reply(bang + (one_byte_lengths() ? QByteArray("\r") : QByteArray("\r\n")));
}

} // namespace modsim
