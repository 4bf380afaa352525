#pragma once
// rx_settings_reply: the reply handler of receive mode 1, which serves the
// TQ52 settings window Form1. It writes the module's settings into the
// window's value labels, reports identity-address and baud-rate writes,
// moves the PC's port to a new module rate and steers the window's parameter
// refresh.

namespace legacy {

// Registers rx_settings_reply with the dispatcher.
void register_rx_settings_reply();

// Ends Form1's parameter refresh: its Timer2 off, param_step 0, the
// "参数刷新" button enabled and param_read_active false.
void end_settings_refresh();

} // namespace legacy
