#pragma once
// The status report D7 FD and its one byte outside the connect handshake:
// status_report_code 1, 2 or 3, each shown in its box once the parser is
// between frames; any other value is dropped and the next byte read in its
// place.
#include "protocol/d7_engine.h"

namespace legacy {

protocol::d7::Outcome status_report(const QByteArray& payload);

} // namespace legacy
