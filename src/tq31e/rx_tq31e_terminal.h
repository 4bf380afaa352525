#pragma once
// rx_tq31e_terminal, the reply handler of receive mode 18 (the short-message
// terminal TQ31E). While the terminal reads its parameters back
// (sms_param_read_active) it reads preamble replies into 系统设置 and stores
// the read-back's next step; otherwise it reads the module's short-message
// traffic by the module's work mode and transmission: messages gathered in
// rx_hex_text for the terminal's end-of-block timer, answers logged, and the
// module's state in status panel 2.
#include "protocol/reply_input.h"

namespace tq31e {

void register_rx_tq31e_terminal();

// The traffic half on its own, for one receive event's input.
void read_sms_traffic(protocol::ReplyInput& in);

// The most of a block gathered before a part of it is shown: 64 KB.
constexpr int largest_block = 64 * 1024;

} // namespace tq31e
