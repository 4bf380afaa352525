#pragma once

namespace tq52e {

// Registers rx_tq52e_comm, the reply handler of receive mode 15: the
// TQ52E communication window's parameter read-back while param_read_active
// holds, its data traffic otherwise.
void register_rx_tq52e_comm();

} // namespace tq52e
