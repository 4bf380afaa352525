#pragma once
// The reply handlers of the TQ53 test window Form2, registered with the
// dispatcher by their names.
namespace tq53 {

// rx_tq53_settings_reply, receive mode 2: the module's answers to the
// settings tab's commands and read-back, shown in the window's value labels
// (status reports and the baud-rate answer in boxes).
void register_rx_tq53_settings_reply();
// rx_tq53_data, receive mode 3: whatever the module delivers on the serial
// data test is raw data, gathered in rx_text as hex text or characters.
void register_rx_tq53_data();

} // namespace tq53
