// The TQ52's settings: stored when written, answered when read. A write is
// acknowledged in the layout of the read of the same setting, the identity
// address with its result byte, the baud rate with its code at the old rate
// before the module moves to the new one.
#include "tq52.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::d7;

namespace {
QByteArray command(quint8 c, quint8 sub_code) { return protocol::d7_command_frame(c, sub_code); }
QByteArray one(quint8 v) { return QByteArray(1, char(v)); }
} // namespace

void Tq52::answer(quint8 c, const QByteArray& values, bool with_pad)
{
    if (c == silent_code)
        return;
    QByteArray r = protocol::d7_short_frame(c);
    if (with_pad)
        r.append('\0');
    reply(r + values);
}

void Tq52::add_settings_rules()
{
    Settings& s = settings;
    auto heartbeat_bytes = [&s] {
        return QByteArray().append(char(s.heartbeat >> 8)).append(char(s.heartbeat & 0xFF));
    };
    auto identity_read = [this, &s](const QByteArray&) {
        answer(code::identity_address, one(identity::address_follows) + s.identity, false);
    };

    // Reads (work mode, transmission and version are answered with the
    // connect handshake's rules).
    add_rule({command(code::identity_address, sub::read_identity), 3, identity_read});
    add_rule({command(code::identity_address, sub::read), 3, identity_read});
    add_rule({command(code::heartbeat, sub::read), 3,
              [this, heartbeat_bytes](const QByteArray&) { answer(code::heartbeat, heartbeat_bytes()); }});
    add_rule({command(code::passive_address, sub::read), 3,
              [this, &s](const QByteArray&) { answer(code::passive_address, s.passive_address); }});
    add_rule(
        {command(code::method, sub::read), 3, [this, &s](const QByteArray&) { answer(code::method, one(s.method)); }});
    add_rule({command(code::address_rules, sub::read), 3,
              [this, &s](const QByteArray&) { answer(code::address_rules, s.address_rules); }});
    add_rule({command(code::target_address, sub::read), 3,
              [this, &s](const QByteArray&) { answer(code::target_address, s.target); }});
    add_rule({command(code::baud, sub::read_baud), 3,
              [this, &s](const QByteArray&) { answer(code::baud, one(s.baud_code), false); }});

    // Writes.
    add_rule({command(code::identity_address, sub::write), 5, [this, &s](const QByteArray& f) {
                  if (identity_write_result == identity::set)
                      s.identity.replace(0, 2, f.mid(3, 2));
                  QByteArray result = one(identity_write_result);
                  // A result of 03 carries the address, as the answer to a read.
                  if (identity_write_result == identity::address_follows)
                      result += s.identity;
                  answer(code::identity_address, result, false);
              }});
    add_rule({command(code::identity_address, sub::forced_write), 5, [this, &s](const QByteArray& f) {
                  s.identity.replace(0, 2, f.mid(3, 2));
                  answer(code::identity_address, one(identity::set), false);
              }});
    add_rule({command(code::target_address, sub::write), 5, [this, &s](const QByteArray& f) {
                  s.target = f.mid(3, 2);
                  answer(code::target_address, s.target);
              }});
    add_rule({command(code::heartbeat, sub::write), 5, [this, &s, heartbeat_bytes](const QByteArray& f) {
                  s.heartbeat = quint16(quint8(f.at(3)) << 8 | quint8(f.at(4)));
                  answer(code::heartbeat, heartbeat_bytes());
              }});
    add_rule({command(code::passive_address, sub::write), 5, [this, &s](const QByteArray& f) {
                  s.passive_address = f.mid(3, 2);
                  answer(code::passive_address, s.passive_address);
              }});
    add_rule({command(code::work_mode, sub::write), 4, [this](const QByteArray& f) {
                  work_mode = quint8(f.at(3));
                  answer(code::work_mode, one(work_mode));
              }});
    add_rule({command(code::transmission, sub::write), 4, [this](const QByteArray& f) {
                  transmission = quint8(f.at(3));
                  answer(code::transmission, one(transmission));
              }});
    add_rule({command(code::method, sub::write), 4, [this, &s](const QByteArray& f) {
                  s.method = quint8(f.at(3));
                  answer(code::method, one(s.method));
              }});
    add_rule({command(code::address_rules, sub::write), 7, [this, &s](const QByteArray& f) {
                  s.address_rules = f.mid(3, 4);
                  answer(code::address_rules, s.address_rules);
              }});
    // The baud-rate write D7 F2 c (the read D7 F2 10 is taken above):
    // acknowledged at the old rate, then the module moves to the new one (a
    // code without a rate changes nothing).
    add_rule({protocol::d7_short_frame(code::baud), 3, [this, &s](const QByteArray& f) {
                  const quint8 c = quint8(f.at(2));
                  answer(code::baud, one(c), false);
                  if (const int rate = protocol::baud_code_rate(c)) {
                      s.baud_code = c;
                      env_.after(reply_delay_ms, [this, rate] { baud = rate; });
                  }
              }});
}

} // namespace modsim
