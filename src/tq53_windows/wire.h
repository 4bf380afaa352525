#pragma once

namespace tq53 {

// Registers the TQ53 test window Form2, its continuous-send dialog Form6 and
// the reply handlers that serve them (rx_tq53_settings_reply, rx_tq53_data).
void wire_tq53_windows();

} // namespace tq53
