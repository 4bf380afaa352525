#pragma once
// Field reading shared by the reply handlers of the work-mode dialog: a field
// is read only once all its bytes wait, never in part.
#include "shell/receive_mode.h"
#include <QByteArray>

namespace shell::preamble {

// Reads the next n bytes into io_bytes when at least n wait; false (and
// nothing read) otherwise.
bool take_bytes(int n);
// Between frames: reads one byte; 1F moves to sync_state for the other seven
// bytes of sync_preamble, anything else is dropped.
void read_frame_start(qint16 sync_state);
// The seven bytes after 1F once they all wait: a match moves to state, which
// needs bytes; anything else drops all seven and goes back between frames.
// False when fewer wait.
bool read_sync_tail(qint16 state, int bytes);

} // namespace shell::preamble
