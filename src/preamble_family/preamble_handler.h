#pragma once
// Reply handlers of the preamble family: a table (protocol/preamble_engine.h)
// run on main.MSComm1 for the receive mode in force.
#include "protocol/preamble_engine.h"
#include <QString>
#include <memory>

namespace preamble {

using protocol::preamble::PreambleEngine;

// One receive event for the engine.
void run_preamble(PreambleEngine& engine);

// An engine for the table, to keep for every call of one handler: a call
// nested under a box and the call around it see the same engine.
std::shared_ptr<PreambleEngine> make_engine(protocol::preamble::PreambleTable table);

// Registers a reply handler of that name that runs the table on every
// receive event.
void register_preamble_handler(const QString& name, protocol::preamble::PreambleTable table);

} // namespace preamble
