#pragma once
// Steps shared by the legacy link timers and the two connect reply handlers.
#include "protocol/d7_engine.h"
#include "platform/comm_port.h"
#include <QtGlobal>
#include <vector>

namespace legacy_connect {

// A complete status answer has come: stops the watchdog main.Timer4 and the
// baud search main.Timer7 and puts the search back to its first rate.
void end_status_wait();
// How many complete status answers have come in this run, so that code that
// waited in a box can tell whether the handshake has moved on meanwhile.
quint32 status_answer_count();

// Ends a handshake whose port has closed under it (its device failed, or a
// step found it closed): the link timers main.Timer2 to Timer7 stop, the
// count-down and the restart wait go, and the dialog comes back. Nothing is
// read, written or shown.
void end_handshake();

// Asks the module's work mode, transmission and version (main.Timer6),
// forgetting what an earlier connect found.
void start_mode_queries();
// Unloads the dialog, raises DTR and opens the TQ52 settings window.
void open_settings_window();
// Unloads the dialog, lowers DTR and opens the TQ52 communication window in
// receive mode 4 (passive), 5 (format) or 6 (transparent).
void open_comm_window(qint16 mode);

// The work-mode and transmission answers that open the communication window
// themselves: a passive module's work mode opens it in mode 4 (an active
// module's is only shown by the transmission answer that follows), the
// transmission answer in mode 6 (transparent) or 5 (format).
std::vector<protocol::d7::Field> window_opening_mode_fields(qint16 work_mode_state, qint16 transmission_state);

} // namespace legacy_connect
