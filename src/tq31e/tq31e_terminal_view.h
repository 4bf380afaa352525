#pragma once
// What the short-message terminal's receiver (rx_tq31e_terminal) fills in its
// window: the values of 系统设置 read back, and the received traffic.
#include "tq31e_read_back_view.h"

namespace tq31e {

class Tq31eTerminalView : public Tq31eReadBackView {
public:
    // ---- Traffic ----
    // A frame log line "接收  " and the frame's hex_colon_text.
    virtual void log_received(const QString& hex_text) = 0;
    // The block gathered in rx_hex_text ends 200 ms after its last byte.
    virtual void restart_block_timer() = 0;
    // A block that has grown too long before the line was quiet: what
    // rx_hex_text holds of it is shown now, but for its last bytes, which
    // stay there to carry on its message.
    virtual void show_block_part() = 0;
    // A message's head starts a new block in rx_hex_text.
    virtual void begin_block() = 0;
};

} // namespace tq31e
