#pragma once
// The reply handlers of the TQ52 communication window, registered with the
// dispatcher by their names.
namespace legacy {

void register_rx_format_data();      // receive mode 5
void register_rx_transparent_data(); // receive modes 6, 7, 8
void register_rx_passive_reply();    // receive mode 4
void register_rx_refresh_reply();    // receive mode 12

} // namespace legacy
