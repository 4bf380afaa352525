#include "wire.h"
#include "link_timers.h"
#include "rx_connect_reply.h"
#include "tq52_dialog.h"
#include "tq53_dialog.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/windows.h"

namespace shell {

void wire_legacy_connect(const LegacyConnectProfile& profile)
{
    const DialogStyle style = profile.dialogs;
    register_window(QStringLiteral("Form4"), [style] { return new Tq53Dialog(style); });
    register_window(QStringLiteral("Form5"), [style] { return new Tq52Dialog(style); });
    register_rx_connect_reply(profile.version_query);
    register_reply_handler(QStringLiteral("rx_reconnect_reply"), rx_reconnect_reply);
    register_startup_hook(
        [version_query = profile.version_query](MainWindow* w) { attach_legacy_link_timers(w, version_query); });
}

} // namespace shell
