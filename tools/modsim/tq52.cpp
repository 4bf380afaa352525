#include "tq52.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::d7;
using protocol::d7_command_frame;
using protocol::d7_short_frame;

Tq52::Tq52(Environment& env) : Module(env)
{
    // ---- Connect handshake ----

    // Status query D7 FE: D7 FD, status, mode.
    add_rule({d7_short_frame(code::status_query), 2, [this](const QByteArray&) {
                  reply(d7_short_frame(code::status).append(char(status)).append(char(mode)));
              }});
    // Work-mode read D7 F8 03: D7 F8, 03, work mode.
    add_rule(
        {d7_command_frame(code::work_mode, sub::read), 3, [this](const QByteArray& f) { reply(f + char(work_mode)); }});
    // Transmission read D7 F9 03: D7 F9, 03, transmission.
    add_rule({d7_command_frame(code::transmission, sub::read), 3,
              [this](const QByteArray& f) { reply(f + char(transmission)); }});
    // Version read D7 EC: D7 EC and the 11 characters of the version.
    add_rule({d7_short_frame(code::version), 2, [this](const QByteArray&) {
                  reply(d7_short_frame(code::version).append(version.left(11).leftJustified(11, ' ')));
              }});
    add_settings_rules();
    add_data_rules();
}

void Tq52::power_cycle(int restart_ms)
{
    answering = false;
    env_.after(restart_ms, [this] {
        answering = true;
        env_.send(d7_short_frame(code::status).append(char(status)));
    });
}

} // namespace modsim
