#pragma once
// rx_settings_reply: the reply handler of receive mode 1, which serves the
// TQ52 settings window Form1 through its SettingsView (settings_view.h). It
// shows the module's settings in the window's parameter display, reports
// identity-address and baud-rate writes, moves the PC's port to a new module
// rate and steers the window's parameter refresh.

#include "family_common/value_texts.h"
#include <functional>

namespace tq52 {

// Registers rx_settings_reply with the dispatcher; the address rules show
// their type with the edition's words.
void register_rx_settings_reply(const std::function<QString(quint8)>& address_type = family_common::address_type_word);

// Ends Form1's parameter refresh: param_step 0, param_read_active false, and
// the loaded window's end_refresh (its refresh timer off, "参数刷新" enabled).
void end_settings_refresh();

} // namespace tq52
