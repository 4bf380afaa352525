/*
 * Registers the two legacy connect dialogs by name, the two connect reply handlers and the hook
 * that attaches the legacy link timers. That hook runs only in main windows built after this call.
 */
#include "legacy_connect.h"
#include "dispatcher.h"
#include "form4.h"
#include "form5.h"
#include "legacy_link_timers.h"
#include "main_window.h"
#include "rx_connect_reply.h"
#include "windows.h"

namespace shell {

void wire_legacy_connect()
{
    register_window(QStringLiteral("Form4"), [] { return new Form4; });
    register_window(QStringLiteral("Form5"), [] { return new Form5; });
    register_reply_handler(QStringLiteral("rx_connect_reply"), rx_connect_reply);
    register_reply_handler(QStringLiteral("rx_reconnect_reply"), rx_reconnect_reply);
    register_startup_hook(attach_legacy_link_timers);
}

} // namespace shell
