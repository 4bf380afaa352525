#pragma once
// The link timers of the legacy connect handshake: main.Timer2 sends the
// status query, main.Timer4 waits one second for its answer and offers the
// baud search that main.Timer7 runs over eight rates, main.Timer5 guards the
// payload of a status report, main.Timer6 asks the module's work mode,
// transmission and (version_query) version, and main.Timer3 opens the
// restart wait window.
#include "shell/main_window.h"

namespace legacy_connect {

void attach_legacy_link_timers(shell::MainWindow* w, bool version_query);

} // namespace legacy_connect
