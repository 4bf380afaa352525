#pragma once
// rx_tq52e_settings_reply: the reply handler of receive mode 16, which serves
// the TQ52E settings window Form15 through its Tq52eSettingsView. It shows
// the module's settings in the window's value labels, stores the next step
// of the window's read-back in param_step, reports status reports and
// identity-address results in boxes, closes the identity wait window Form10
// and moves the PC's port to a rate the module acknowledges.

namespace tq52e {

// Registers rx_tq52e_settings_reply with the dispatcher.
void register_rx_tq52e_settings_reply();

} // namespace tq52e
