/*
 * Registers every window factory and reply handler of termbench by name, and hands whole groups to
 * the wiring functions of each module family. Each window registration pairs a shell name with a
 * lambda that makes a fresh window, so no window is built until the shell opens that name.
 */
#include "wiring.h"
#include "power_saving_windows.h"
#include "legacy_connect/wire.h"
#include "tq52/rx_settings_reply.h"
#include "tq52/tq52_comm_handlers.h"
#include "preamble_connect/wire.h"
#include "tq31e/rx_tq31e_settings_reply.h"
#include "shell/wait_windows.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include "tq52/tq52_settings_window.h"
#include "tq31e/wire.h"
#include "tq53/wire.h"
#include "tq54/tq54_dialog.h"
#include "tq52e/tq52e_comm_window.h"
#include "tq52e/rx_tq52e_comm.h"
#include "tq54/rx_tq54_reply.h"
#include "tq54/tq54_test_window.h"

namespace app {

void wire_termbench()
{
    // Form3 is the welcome page, laid out from the termbench welcome profile.
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::WelcomePage(shell::termbench_welcome()); });
    preamble_connect::wire();
    wire_power_saving_windows();
    tq31e::register_rx_tq31e_settings_reply();
    tq31e::wire_terminal();
    shell::register_wait_windows();
    legacy_connect::wire_legacy_connect();
    shell::register_window(QStringLiteral("Form13"), [] { return new tq54::Tq54Dialog; });
    shell::register_window(QStringLiteral("Form1"), [] { return new tq52::Tq52SettingsWindow; });
    // The TQ52 handlers are registered here with their defaults. The classic edition instead
    // passes its own address words, lengths and receivers.
    tq52::register_rx_settings_reply();
    shell::register_window(QStringLiteral("Form8"), [] { return new tq52::Tq52CommWindow; });
    tq52::register_rx_passive_reply();
    tq52::register_rx_format_data();
    tq52::register_rx_transparent_data();
    tq52::register_rx_refresh_reply();
    tq53::wire_tq53_windows();
    shell::register_window(QStringLiteral("Form12"), [] { return new tq54::Tq54TestWindow; });
    tq54::register_rx_tq54_reply();
    shell::register_window(QStringLiteral("Form16"), [] { return new tq52e::Tq52eCommWindow; });
    tq52e::register_rx_tq52e_comm();
}

} // namespace app
