#include "wiring.h"
#include "power_saving_windows.h"
#include "shell/preamble/wire.h"
#include "legacy_engine/rx_settings_reply.h"
#include "placeholder_window.h"
#include "shell/form13.h"
#include "shell/form3.h"
#include "shell/legacy_connect.h"
#include "shell/port_open.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/wait_windows.h"
#include "shell/windows.h"
#include "tq52_windows/form1.h"

namespace app {

namespace {

using shell::shared;

// Closing a TQ52 window closes the port and says so in the status bar.
void close_port_and_show()
{
    shell::close_port_if_open();
    shell::show_port_unused();
}

// The connect handler sets the receive mode before it opens the window.
QString form8_caption()
{
    switch (shared.receive_mode) {
    case 4:
        return QStringLiteral("TQ52-被动方式通信");
    case 5:
        return QStringLiteral("TQ52-主动/格式传输");
    default:
        return QStringLiteral("TQ52-主动/透明传输");
    }
}

// The test windows that later work builds; the dialogs that open them set
// the receive mode and the port first.
void register_placeholders()
{
    shell::register_window(QStringLiteral("Form8"), [] {
        return new PlaceholderWindow(QStringLiteral("Form8"), form8_caption(), {}, close_port_and_show);
    });
    shell::register_window(QStringLiteral("Form2"), [] {
        return new PlaceholderWindow(QStringLiteral("Form2"), QStringLiteral("TQ53 测试软件"), {}, shell::close_port_if_open);
    });
    shell::register_window(QStringLiteral("Form12"), [] {
        return new PlaceholderWindow(QStringLiteral("Form12"), QStringLiteral("TQ54测试"), {}, shell::close_port_if_open);
    });
}

} // namespace

void wire_termbench()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::Form3; });
    shell::preamble::wire();
    wire_power_saving_windows();
    shell::register_wait_windows();
    shell::wire_legacy_connect();
    shell::register_window(QStringLiteral("Form13"), [] { return new shell::Form13; });
    register_placeholders();
    shell::register_window(QStringLiteral("Form1"), [] { return new tq52::Form1; });
    legacy::register_rx_settings_reply();
}

} // namespace app
