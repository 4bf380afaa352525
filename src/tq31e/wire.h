#pragma once
// Registers the short-message terminal TQ31E and gives the main window, at
// start-up, the hidden item x that shows a sample message in it.
namespace tq31e {
void wire_terminal();
// The sample that x puts into rx_hex_text: a message received in active
// format transmission, as hex_colon_text.
extern const char* const sample_message;
} // namespace tq31e
