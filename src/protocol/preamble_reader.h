#pragma once
// The frame start of the preamble family's replies, shared by their handlers:
// 1F, then the seven other bytes of sync_preamble read as one field.
#include "reply_input.h"

namespace protocol::preamble {

// Between frames: reads one byte; 1F moves to sync_state for the other seven
// bytes of sync_preamble, anything else is dropped. False when no byte waits.
bool read_frame_start(ReplyInput& in, qint16 sync_state);
// The seven bytes after 1F once they all wait: a match moves to state, which
// needs `bytes`; anything else drops all seven and goes back between frames.
// False when fewer wait.
bool read_sync_tail(ReplyInput& in, qint16 state, int bytes);

} // namespace protocol::preamble
