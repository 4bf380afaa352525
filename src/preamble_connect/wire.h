#pragma once
// Registers the work-mode dialog of the power-saving modules, its restart
// window and reply handlers, and attaches the link timers at start-up
// together with the end of a handshake whose port's device fails.
namespace preamble_connect {
void wire();
}
