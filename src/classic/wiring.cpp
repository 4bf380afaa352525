/*
 * Registers the classic edition's windows and reply handlers. Each is given the classic profile's
 * variant: the welcome layout, the legacy-connect settings, the refresh steps, the address words
 * and the one-byte lengths.
 */
#include "wiring.h"
#include "profile.h"
#include "tq52/rx_settings_reply.h"
#include "shell/wait_windows.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include "tq52/tq52_settings_window.h"
#include "tq53/wire.h"

namespace classic {

void wire()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::WelcomePage(welcome()); });
    shell::register_wait_windows();
    legacy_connect::wire_legacy_connect(legacy_connect());
    shell::register_window(QStringLiteral("Form1"), [] { return new tq52::Tq52SettingsWindow(settings_refresh()); });
    tq52::register_rx_settings_reply(address_type_word);
    shell::register_window(QStringLiteral("Form8"), [] { return new tq52::Tq52CommWindow(one_byte_lengths()); });
    // Each call to comm_receivers() returns a new value, so every handler gets its own receiver
    // settings.
    tq52::register_rx_passive_reply(comm_receivers());
    tq52::register_rx_format_data(comm_receivers());
    tq52::register_rx_transparent_data();
    tq52::register_rx_refresh_reply();
    // The exit buttons of the TQ53 test window end the program.
    tq53::wire_tq53_windows(tq53::ExitStyle::end_program);
}

} // namespace classic
