#pragma once
// The link timers of the preamble connect handshake on the main window:
// Timer8 the status query, Timer9 the 2 s watchdog, Timer10 the baud search
// over nine rates, Timer11 the five mode queries. Timer5, which guards the
// payload of a status report, is shared with the legacy handshake.
#include "shell/main_window.h"
#include <QtGlobal>

namespace preamble_connect {

// Attaches the ticks of Timer8 to Timer11 (a start-up hook of the main window).
void attach_link_timers(shell::MainWindow* w);

// Sends the status query delay_ms from now.
void start_status_query(int delay_ms);

// Ends the handshake's timers: Timer5 and Timer8 to Timer11. Called wherever
// the dialog goes or the port closes, so that no query or question outlives
// the handshake that started it.
void stop_link_timers();

// Ends a handshake whose port has closed under it while its dialog waits:
// the link timers stop and the dialog's 连接, 取消 and boxes come back for a
// new connect. Nothing is read, written or shown.
void end_handshake();

// True while the watchdog's question is on screen; a status answer that comes
// then is still taken, and the question's answer is dropped.
bool watchdog_question_open();
// The parser has taken a complete status answer.
void status_answer_received();

} // namespace preamble_connect
