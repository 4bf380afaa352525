#pragma once
// Reply handlers of the D7 family: a table (protocol/d7_engine.h) run on
// main.MSComm1 for the receive mode in force.
#include "protocol/d7_engine.h"
#include <QString>

namespace d7_family {

// One receive event for the engine.
void run_d7(protocol::d7::D7Engine& engine);

// Registers a reply handler of that name that runs the table. One engine per
// handler, shared by every call: a call nested under a box and the call
// around it see the same engine.
void register_d7_handler(const QString& name, protocol::d7::D7Table table);

} // namespace d7_family
