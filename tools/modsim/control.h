#pragma once
// Commands that a test, or a person at the terminal, gives termbench-modsim on
// its standard input, one a line:
//   send <hex>                       bytes to the PC now, in one write
//   follow <hex prefix> <hex>        the next answer to a frame that starts
//                                    with the prefix carries the bytes behind it
//   power-cycle <ms> [setting|communication]
//                                    a TQ52 restarts after ms, in that mode
//   hangup                           the line goes dead, as when a USB adapter
//                                    is pulled out
//   silent                           the module hears but answers nothing
//                                    from now on
//   identity-result <hex byte>       the answer to the identity-address writes
//                                    from now on (FA set, FC failed, 08 taken,
//                                    0A not on the network); TQ52 and TQ52E
#include "module.h"
#include "tq52.h"
#include <QString>
#include <functional>

namespace modsim {

struct ControlTarget {
    Module& module;
    Environment& line;
    // The module when it is a TQ52, else nullptr.
    Tq52* tq52;
    std::function<void()> hang_up;
    // The result byte of the module's answers to identity-address writes, or
    // nullptr when the module takes none.
    quint8* identity_write_result = nullptr;
};

// Carries out one command line; returns why it could not, or an empty text.
QString run_command(const QString& line, ControlTarget& target);

} // namespace modsim
