#pragma once
// rx_tq54_reply: the reply handler of receive mode 13, which serves the TQ54
// test window Form12 (tq54_view.h). Before every step it looks at
// param_read_active: while the window's read-back or its baud-rate write
// waits for answers, the bytes are D7 replies whose values go into the
// window's value boxes, the status bar and boxes; otherwise every byte is
// received data, shown at once in the receive area.

namespace tq54 {

// Registers rx_tq54_reply with the dispatcher.
void register_rx_tq54_reply();

} // namespace tq54
