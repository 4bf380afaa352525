#pragma once
// The reply handler while the module restarts after a mode switch
// (receive_mode 19): an acknowledgement hands the port back to the connect
// handshake, whose status query follows 3 s later.
namespace preamble_connect {

void rx_restart_reply();

} // namespace preamble_connect
