#pragma once
// How the work-mode dialogs open the shared port from their two lists, and
// how they report a port that will not open.
#include "platform/comm_port.h"
#include "platform/dialogs.h"
#include <QStringList>
#include <functional>

namespace shell {

// The rate list of the legacy dialogs: "1200bps" to "57600bps".
const QStringList& legacy_rate_entries();

// The port settings of a rate entry: "9600bps" gives "9600,n,8,1".
QString rate_settings(const QString& rate_entry);

// Closes the port if open; takes the port number from "COM1" to
// "COM<ports>" and the settings from a rate text that is one of rate_entries
// (exact match, case included), leaving either as it was for any other text;
// puts the parser between frames (parse_state 0, read length and threshold 1)
// and opens the port. Throws platform::CommError.
void open_port_from_lists(const QString& port_text, const QString& rate_text, const QStringList& rate_entries,
                          int ports = 8);

// Closes the port if it is open; panel 1 then says that no port is in use,
// whichever window or timer closed it.
void close_port_if_open();

// The box for a port that would not open: 8002 and 8005 with their texts, any
// other error with the kind of failure and the device; all titled "端口错误".
// A device that failed under the open port (comErrDeviceFailed) says that the
// port has been closed.
void report_port_error(const platform::CommError& error, platform::Icon icon);

// The port's device failed and the port has been closed: the port panel shows
// it unused and the port-error box says how the device failed.
void report_port_failure(const platform::PortFault& fault);

// Runs `end` when the port's device fails, before the port-error box: a
// library ends what it had under way on the port (its timers, its windows)
// so that nothing goes on under the box and the box is the only report.
void end_on_port_failure(platform::CommPort& port, std::function<void()> end);

// The module has taken a new rate that the PC's port refuses to follow: a box
// gives the rate and how the device refused it; the port keeps its old rate.
void report_rate_refused(const QString& rate_text, const platform::PortFault& refusal);

// A baud search that found no module at any rate: the port panel shows it
// unused and a box says to try another port.
void report_baud_search_failed();

} // namespace shell
