#pragma once
#include "tq53_test_window.h"

namespace tq53 {

// Registers the TQ53 test window Form2 (its exit buttons as the edition's
// style says), its continuous-send dialogs Form6 (serial) and Form7 (network,
// through the window's network tab) and the reply handlers that serve them
// (rx_tq53_settings_reply, rx_tq53_data).
void wire_tq53_windows(ExitStyle exit_style = ExitStyle::close_window);

} // namespace tq53
