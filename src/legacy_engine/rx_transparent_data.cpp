// Active mode with transparent transmission: the data carry no framing, so
// every byte is gathered in rx_text and the window's display timer shows the
// block once the line has been quiet for 100 ms.
#include "comm_view.h"
#include "form8_handlers.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "protocol/hex_text.h"

namespace legacy {

namespace {

constexpr int quiet_ms = 100;

void rx_transparent_data()
{
    shell::MainWindow* w = shell::mainWin();
    if (!w)
        return;
    platform::CommPort& port = w->MSComm1;
    while (port.InBufferCount() != 0) {
        // The read length in force; the handler never changes it.
        shell::shared.io_bytes = port.Input();
        shell::shared.rx_text += protocol::to_hex_colon_text(shell::shared.io_bytes);
    }
    if (CommView* v = comm_view())
        v->restart_display_timer(quiet_ms);
}

} // namespace

void register_rx_transparent_data()
{
    shell::register_reply_handler(QStringLiteral("rx_transparent_data"), rx_transparent_data);
}

} // namespace legacy
