#pragma once
// The status report D7 FD as the settings handlers read it: its value 1, 2 or
// 3 ends the reply and shows the message of that state in a box; any other
// value is dropped and the next byte is read as the status.
#include "protocol/d7_engine.h"

namespace family_common {

protocol::d7::Outcome status_report(const QByteArray& status);
// The same with the words of state 1 given: the TQ52E settings window's
// handler says that the parameters can now be set.
protocol::d7::Outcome status_report_saying(const QByteArray& status, const QString& initialised_text);

} // namespace family_common
