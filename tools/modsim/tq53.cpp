// The TQ53's answers: a write is acknowledged in the layout of the read of
// the same setting (its first payload byte the sub-code, 01), a read with the
// stored values (03); the baud-rate write with its code at the old rate, after
// which the module runs at the new one.
#include "tq53.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"
#include "protocol/tq53_codes.h"

namespace modsim {

using namespace protocol::d7;
using protocol::d7_command_frame;
using protocol::d7_short_frame;

Tq53::Tq53(Environment& env) : Module(env)
{
    Settings& s = settings;
    add_rule({d7_short_frame(code::version), 2, [this](const QByteArray&) {
                  reply(d7_short_frame(code::version).append(version.left(11).leftJustified(11, ' ')));
              }});

    // Each setting: its code, its bytes in the module, and their length.
    struct Setting {
        quint8 code;
        QByteArray* value;
        int length;
    };
    const Setting settings_list[] = {
        {tq53_codes::sms_password, &s.password, 4},
        {tq53_codes::server_port, &s.port, 5},
        {tq53_codes::server_ip, &s.server_ip, 8},
    };
    for (const Setting& g : settings_list) {
        QByteArray* value = g.value;
        const quint8 c = g.code;
        add_rule(
            {d7_command_frame(c, sub::read), 3, [this, c, value](const QByteArray&) { answer(c, sub::read, *value); }});
        add_rule({d7_command_frame(c, sub::write), 3 + g.length, [this, c, value](const QByteArray& f) {
                      *value = f.mid(3);
                      answer(c, sub::write, *value);
                  }});
    }
    // The protocol: one byte, and a fifth byte in the write that is not kept.
    add_rule({d7_command_frame(tq53_codes::net_protocol, sub::read), 3, [this, &s](const QByteArray&) {
                  answer(tq53_codes::net_protocol, sub::read, QByteArray(1, char(s.protocol)));
              }});
    add_rule({d7_command_frame(tq53_codes::net_protocol, sub::write), 5, [this, &s](const QByteArray& f) {
                  s.protocol = quint8(f.at(3));
                  answer(tq53_codes::net_protocol, sub::write, QByteArray(1, char(s.protocol)));
              }});
    // The baud-rate write D7 F2 c.
    add_rule({d7_short_frame(code::baud), 3, [this, &s](const QByteArray& f) {
                  const quint8 c = quint8(f.at(2));
                  reply(d7_short_frame(code::baud).append(char(c)));
                  if (const int rate = protocol::baud_code_rate(c)) {
                      s.baud_code = c;
                      env_.after(reply_delay_ms, [this, rate] { baud = rate; });
                  }
              }});
}

void Tq53::answer(quint8 c, quint8 sub_code, const QByteArray& values)
{
    if (c == silent_code)
        return;
    reply(d7_command_frame(c, sub_code, values));
}

} // namespace modsim
