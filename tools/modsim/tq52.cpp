#include "tq52.h"

namespace modsim {

Tq52::Tq52(Environment& env) : Module(env)
{
    // ---- Connect handshake ----

    // Status query D7 FE: D7 FD, status, mode.
    add_rule({QByteArray::fromHex("D7FE"), 2, [this](const QByteArray&) {
                  QByteArray r = QByteArray::fromHex("D7FD");
                  r.append(char(status)).append(char(mode));
                  reply(r);
              }});
    // Work-mode read D7 F8 03: D7 F8, 03, work mode.
    add_rule({QByteArray::fromHex("D7F803"), 3, [this](const QByteArray&) {
                  reply(QByteArray::fromHex("D7F803").append(char(work_mode)));
              }});
    // Transmission read D7 F9 03: D7 F9, 03, transmission.
    add_rule({QByteArray::fromHex("D7F903"), 3, [this](const QByteArray&) {
                  reply(QByteArray::fromHex("D7F903").append(char(transmission)));
              }});
    // Version read D7 EC: D7 EC and the 11 characters of the version.
    add_rule({QByteArray::fromHex("D7EC"), 2, [this](const QByteArray&) {
                  reply(QByteArray::fromHex("D7EC").append(version.left(11).leftJustified(11, ' ')));
              }});
    add_settings_rules();
    add_data_rules();
}

void Tq52::power_cycle(int restart_ms)
{
    answering = false;
    env_.after(restart_ms, [this] {
        answering = true;
        env_.send(QByteArray::fromHex("D7FD").append(char(status)));
    });
}

} // namespace modsim
