#pragma once
// rx_tq31e_settings_reply (receive mode 17): the replies of the TQ31E
// parameter window Form17. The read-back's answers go into its value labels
// and name the next query in sms_param_step; a status report that the module
// is initialised brings a box; the address-to-phone table's entries are
// checked by their CRC and shown in the grid and stored in phone_table, and
// the answer to a table write is judged by the address it echoes. Every frame
// ends before its box.
namespace tq31e {

void register_rx_tq31e_settings_reply();

} // namespace tq31e
