#pragma once
// Reply handlers of the preamble family: a table (protocol/preamble_engine.h)
// run on main.MSComm1 for the receive mode in force.
#include "protocol/preamble_engine.h"
#include <QString>

namespace preamble_family {

using protocol::preamble::PreambleEngine;

// Registers a reply handler of that name that runs the table on every
// receive event. One engine serves every call of the handler: a call nested
// under a box and the call around it see the same engine.
void register_preamble_handler(const QString& name, protocol::preamble::PreambleTable table);

} // namespace preamble_family
