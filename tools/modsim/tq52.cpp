#include "tq52.h"

namespace modsim {

Tq52::Tq52(Environment& env) : Module(env)
{
    // Status query D7 FE: D7 FD, status, mode.
    add_rule({QByteArray::fromHex("D7FE"), 2, [this](const QByteArray&) {
                  QByteArray r = QByteArray::fromHex("D7FD");
                  r.append(char(status)).append(char(mode));
                  reply(r);
              }});
    add_data_rules();
}

} // namespace modsim
