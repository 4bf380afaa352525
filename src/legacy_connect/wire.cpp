/*
 * Wires the legacy connect into the shell. It registers window factories for Form4 and Form5 and
 * the rx_connect_reply and rx_reconnect_reply handlers. It also adds a startup hook that attaches
 * the link timers and ends any handshake whose port device fails.
 */
#include "wire.h"
#include "connect_steps.h"
#include "link_timers.h"
#include "rx_connect_reply.h"
#include "tq52_dialog.h"
#include "tq53_dialog.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/windows.h"

namespace legacy_connect {

void wire_legacy_connect(const LegacyConnectProfile& profile)
{
    // The style is copied into each factory lambda, so dialogs created later do not depend on
    // profile.
    const shell::DialogStyle style = profile.dialogs;
    shell::register_window(QStringLiteral("Form4"), [style] { return new Tq53Dialog(style); });
    shell::register_window(QStringLiteral("Form5"), [style] { return new Tq52Dialog(style); });
    register_rx_connect_reply(profile.version_query);
    shell::register_reply_handler(QStringLiteral("rx_reconnect_reply"), rx_reconnect_reply);
    shell::register_startup_hook([version_query = profile.version_query](shell::MainWindow* w) {
        attach_legacy_link_timers(w, version_query);
        shell::end_on_port_failure(w->MSComm1, end_handshake);
    });
}

} // namespace legacy_connect
