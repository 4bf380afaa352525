#include "tq54.h"
#include "protocol/baud_code.h"
#include "protocol/tq54_codes.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::d7;
using protocol::d7_command_frame;
using protocol::d7_short_frame;

namespace {
QByteArray one(quint8 v) { return QByteArray(1, char(v)); }
// The whole length of a domain write once its length byte has come (D7 B1
// 01 L and L characters), or 0 before.
int domain_write_length(const QByteArray& heard) { return heard.size() < 4 ? 0 : 4 + quint8(heard.at(3)); }
} // namespace

void Tq54::answer(quint8 c, const QByteArray& values)
{
    // D7, the code, an uninterpreted 00 and the values.
    reply(d7_short_frame(c).append('\0').append(values));
}

Tq54::Tq54(Environment& env) : Module(env)
{
    Settings& s = settings;
    auto domain_values = [&s] { return one(quint8(s.domain.size())) + s.domain; };

    add_rule({d7_short_frame(code::status_query), 2,
              [this](const QByteArray&) { reply(d7_short_frame(code::status).append(char(status))); }});
    add_rule({d7_short_frame(code::version), 2, [this](const QByteArray&) {
                  reply(d7_short_frame(code::version).append(version.left(11).leftJustified(11, ' ')));
              }});

    // Reads.
    add_rule({d7_command_frame(tq54_codes::domain, tq54_codes::read), 3,
              [this, domain_values](const QByteArray&) { answer(tq54_codes::domain, domain_values()); }});
    add_rule({d7_command_frame(tq54_codes::protocol, tq54_codes::read), 3,
              [this, &s](const QByteArray&) { answer(tq54_codes::protocol, one(s.protocol)); }});
    add_rule({d7_command_frame(tq54_codes::port, tq54_codes::read), 3,
              [this, &s](const QByteArray&) { answer(tq54_codes::port, s.port); }});

    // Writes.
    add_rule({d7_command_frame(tq54_codes::domain, sub::write), 4,
              [this, &s, domain_values](const QByteArray& f) {
                  writes.push_back(f);
                  s.domain = f.mid(4);
                  answer(tq54_codes::domain, domain_values());
              },
              domain_write_length});
    add_rule({d7_command_frame(tq54_codes::protocol, sub::write), 4, [this, &s](const QByteArray& f) {
                  writes.push_back(f);
                  s.protocol = quint8(f.at(3));
                  answer(tq54_codes::protocol, one(s.protocol));
              }});
    add_rule(
        {d7_command_frame(tq54_codes::port, sub::write), 3 + tq54_codes::port_digits, [this, &s](const QByteArray& f) {
             writes.push_back(f);
             s.port = f.mid(3);
             answer(tq54_codes::port, s.port);
         }});
    // The baud-rate write D7 F2 c: acknowledged at the old rate, then the
    // module moves to the new one (a code without a rate changes nothing).
    add_rule({d7_short_frame(code::baud), 3, [this, &s](const QByteArray& f) {
                  writes.push_back(f);
                  const quint8 c = quint8(f.at(2));
                  reply(f);
                  if (const int rate = protocol::baud_code_rate(c)) {
                      s.baud_code = c;
                      env_.after(reply_delay_ms, [this, rate] { baud = rate; });
                  }
              }});
}

} // namespace modsim
