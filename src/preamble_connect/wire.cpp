/*
 * Registers this part's two windows by form name and its two reply handlers by name. At start-up
 * the link timers are attached to the main window, and a failure of MSComm1's device ends a
 * handshake that is still waiting.
 */
#include "wire.h"
#include "connect_reply.h"
#include "link_timers.h"
#include "preamble_mode_dialog.h"
#include "restart_reply.h"
#include "restart_window.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/windows.h"

namespace preamble_connect {

void wire()
{
    shell::register_window(QStringLiteral("Form14"), [] { return new PreambleModeDialog; });
    shell::register_window(QStringLiteral("Form19"), [] { return new RestartWindow; });
    shell::register_reply_handler(QStringLiteral("rx_preamble_connect_reply"), rx_preamble_connect_reply);
    shell::register_reply_handler(QStringLiteral("rx_restart_reply"), rx_restart_reply);
    shell::register_startup_hook([](shell::MainWindow* w) {
        attach_link_timers(w);
        // end_handshake restores the dialog's connect controls.
        shell::end_on_port_failure(w->MSComm1, end_handshake);
    });
}

} // namespace preamble_connect
