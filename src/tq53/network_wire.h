#pragma once

namespace tq53 {

// Registers the continuous network send dialog Form7, which sends through the
// network tab of the loaded TQ53 test window.
void wire_network_test();

} // namespace tq53
