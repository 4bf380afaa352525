#pragma once
// The reply handlers of the legacy connect handshake. rx_connect_reply
// (receive mode 9) reads the answer to the status query and the mode answers
// and opens the TQ52 window that fits the module and the chosen task, asks
// for a power cycle, or reports a module that is not on the network;
// rx_reconnect_reply (receive mode 10) waits for the module's report after
// that power cycle.
namespace legacy_connect {

// The main program's rx_connect_reply, which asks the version last.
void rx_connect_reply();
void rx_reconnect_reply();

// Registers rx_connect_reply: the main program's with the version query, or
// (version_query false) the one whose mode answers open the communication
// window at once.
void register_rx_connect_reply(bool version_query);

} // namespace legacy_connect
