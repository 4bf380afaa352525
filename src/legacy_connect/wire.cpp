#include "wire.h"
#include "link_timers.h"
#include "rx_connect_reply.h"
#include "tq52_dialog.h"
#include "tq53_dialog.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/windows.h"

namespace shell {

void wire_legacy_connect()
{
    register_window(QStringLiteral("Form4"), [] { return new Tq53Dialog; });
    register_window(QStringLiteral("Form5"), [] { return new Tq52Dialog; });
    register_reply_handler(QStringLiteral("rx_connect_reply"), rx_connect_reply);
    register_reply_handler(QStringLiteral("rx_reconnect_reply"), rx_reconnect_reply);
    register_startup_hook(attach_legacy_link_timers);
}

} // namespace shell
