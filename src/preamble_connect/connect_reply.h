#pragma once
// The reply handler of the preamble connect handshake (receive_mode 14): the
// status report, the five mode answers and the dialog update that the last of
// them brings.
namespace preamble_connect {

void rx_preamble_connect_reply();
// Asks the module to enter identity-address setting (DA 01 01).
void send_enter_id_mode();

} // namespace preamble_connect
