// The TQ52's settings: stored when written, answered when read. A write is
// acknowledged in the layout of the read of the same setting, the identity
// address with its result byte, the baud rate with its code at the old rate
// before the module moves to the new one.
#include "tq52.h"

namespace modsim {

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
constexpr int rates[] = {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
} // namespace

void Tq52::answer(quint8 code, const QByteArray& values, bool with_pad)
{
    if (code == silent_code)
        return;
    QByteArray r = hex("D7");
    r.append(char(code));
    if (with_pad)
        r.append('\0');
    reply(r + values);
}

void Tq52::add_settings_rules()
{
    Settings& s = settings;
    auto heartbeat_bytes = [&s] { return QByteArray().append(char(s.heartbeat >> 8)).append(char(s.heartbeat & 0xFF)); };
    auto one = [](quint8 v) { return QByteArray(1, char(v)); };

    // Reads (work mode, transmission and version are answered with the
    // connect handshake's rules).
    add_rule({hex("D7F404"), 3, [this, &s](const QByteArray&) { answer(0xF4, hex("03") + s.identity, false); }});
    add_rule({hex("D7F403"), 3, [this, &s](const QByteArray&) { answer(0xF4, hex("03") + s.identity, false); }});
    add_rule({hex("D7F603"), 3, [this, heartbeat_bytes](const QByteArray&) { answer(0xF6, heartbeat_bytes()); }});
    add_rule({hex("D7E203"), 3, [this, &s](const QByteArray&) { answer(0xE2, s.passive_address); }});
    add_rule({hex("D7FB03"), 3, [this, &s, one](const QByteArray&) { answer(0xFB, one(s.method)); }});
    add_rule({hex("D7E103"), 3, [this, &s](const QByteArray&) { answer(0xE1, s.address_rules); }});
    add_rule({hex("D7F303"), 3, [this, &s](const QByteArray&) { answer(0xF3, s.target); }});
    add_rule({hex("D7F210"), 3, [this, &s, one](const QByteArray&) { answer(0xF2, one(s.baud_code), false); }});

    // Writes.
    add_rule({hex("D7F401"), 5, [this, &s](const QByteArray& f) {
                  if (identity_write_result == 0xFA)
                      s.identity.replace(0, 2, f.mid(3, 2));
                  QByteArray result(1, char(identity_write_result));
                  // A result of 03 carries the address, as the answer to a read.
                  if (identity_write_result == 0x03)
                      result += s.identity;
                  answer(0xF4, result, false);
              }});
    add_rule({hex("D7F402"), 5, [this, &s](const QByteArray& f) {
                  s.identity.replace(0, 2, f.mid(3, 2));
                  answer(0xF4, hex("FA"), false);
              }});
    add_rule({hex("D7F301"), 5, [this, &s](const QByteArray& f) {
                  s.target = f.mid(3, 2);
                  answer(0xF3, s.target);
              }});
    add_rule({hex("D7F601"), 5, [this, &s, heartbeat_bytes](const QByteArray& f) {
                  s.heartbeat = quint16(quint8(f.at(3)) << 8 | quint8(f.at(4)));
                  answer(0xF6, heartbeat_bytes());
              }});
    add_rule({hex("D7E201"), 5, [this, &s](const QByteArray& f) {
                  s.passive_address = f.mid(3, 2);
                  answer(0xE2, s.passive_address);
              }});
    add_rule({hex("D7F801"), 4, [this, one](const QByteArray& f) {
                  work_mode = quint8(f.at(3));
                  answer(0xF8, one(work_mode));
              }});
    add_rule({hex("D7F901"), 4, [this, one](const QByteArray& f) {
                  transmission = quint8(f.at(3));
                  answer(0xF9, one(transmission));
              }});
    add_rule({hex("D7FB01"), 4, [this, &s, one](const QByteArray& f) {
                  s.method = quint8(f.at(3));
                  answer(0xFB, one(s.method));
              }});
    add_rule({hex("D7E101"), 7, [this, &s](const QByteArray& f) {
                  s.address_rules = f.mid(3, 4);
                  answer(0xE1, s.address_rules);
              }});
    // The baud-rate write D7 F2 c (the read D7 F2 10 is taken above):
    // acknowledged at the old rate, then the
    // module moves to the new one (a code without a rate changes nothing).
    add_rule({hex("D7F2"), 3, [this, &s, one](const QByteArray& f) {
                  const quint8 code = quint8(f.at(2));
                  answer(0xF2, one(code), false);
                  if (code >= 3 && code <= 11) {
                      s.baud_code = code;
                      env_.after(reply_delay_ms, [this, code] { baud = rates[code - 3]; });
                  }
              }});
}

} // namespace modsim
