#pragma once
// The reply handlers of the TQ52 communication window, registered with the
// dispatcher by their names.
#include "length_form.h"

namespace tq52 {

// How an edition's format and passive receivers read.
struct CommReceivers {
    LengthForm one_byte_lengths = length_form_of_version();
    // The format receiver's log line for a data frame shows its length field
    // as received; otherwise the frame without it.
    bool format_log_shows_length = true;
};

void register_rx_format_data(const CommReceivers& receivers = {});   // receive mode 5
void register_rx_transparent_data();                                 // receive modes 6, 7, 8
void register_rx_passive_reply(const CommReceivers& receivers = {}); // receive mode 4
void register_rx_refresh_reply();                                    // receive mode 12

} // namespace tq52
