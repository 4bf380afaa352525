/*
 * Registers Form14 and Form19 by name, the two preamble reply handlers by name, and
 * attach_link_timers as a startup hook.
 */
#include "wire.h"
#include "connect_reply.h"
#include "form14.h"
#include "form19.h"
#include "link_timers.h"
#include "restart_reply.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/windows.h"

namespace shell::preamble {

void wire()
{
    register_window(QStringLiteral("Form14"), [] { return new Form14; });
    register_window(QStringLiteral("Form19"), [] { return new Form19; });
    register_reply_handler(QStringLiteral("rx_preamble_connect_reply"), rx_preamble_connect_reply);
    register_reply_handler(QStringLiteral("rx_restart_reply"), rx_restart_reply);
    register_startup_hook(attach_link_timers);
}

} // namespace shell::preamble
