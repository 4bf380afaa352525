#pragma once
// A TQ52 of the D7 command family as far as the program asks it.
#include "module.h"

namespace modsim {

class Tq52 : public Module {
public:
    explicit Tq52(Environment& env);

    // Status report: 1 logged on to the network, other values not.
    quint8 status = 1;
    // 0 setting mode, other values communication mode.
    quint8 mode = 1;
};

} // namespace modsim
