#pragma once
// A TQ52 of the D7 command family as far as the program asks it.
#include "module.h"

namespace modsim {

class Tq52 : public Module {
public:
    explicit Tq52(Environment& env);

    // ---- Connect handshake: status, modes, version and power cycle ----

    // Status report: 1 logged on to the network, other values not.
    quint8 status = 1;
    // 0 setting mode, other values communication mode.
    quint8 mode = 1;
    // Work mode: 0 passive, other values active.
    quint8 work_mode = 1;
    // Transmission: 0 transparent, other values format.
    quint8 transmission = 1;
    // The version text, sent as 11 characters (cut or padded with spaces).
    // Character 7 below "I" means one-byte length fields.
    QByteArray version = "TQ52-V1I001";

    // The module is switched off: it hears nothing until it has restarted,
    // restart_ms later, and then reports D7 FD with its status alone. Change
    // mode or status before the restart to power it up in another state.
    void power_cycle(int restart_ms = 2000);
};

} // namespace modsim
