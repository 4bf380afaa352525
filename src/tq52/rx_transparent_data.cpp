// Active mode with transparent transmission: the data carry no framing, so
// every byte is gathered in rx_bytes, as it came, and the window's display
// timer shows the block once the line has been quiet for 100 ms.
#include "comm_view.h"
#include "tq52_comm_handlers.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/shared.h"

namespace tq52 {

namespace {

constexpr int quiet_ms = 100;

void rx_transparent_data()
{
    shell::MainWindow* w = shell::mainWin();
    if (!w)
        return;
    // Every waiting byte in one read: the read length in force (which the
    // handler never changes) would take the same bytes in turn.
    shell::shared.io_bytes = w->MSComm1.InputAll();
    shell::shared.rx_bytes.append(shell::shared.io_bytes);
    if (CommView* v = comm_view())
        v->restart_display_timer(quiet_ms);
}

} // namespace

void register_rx_transparent_data()
{
    shell::register_reply_handler(QStringLiteral("rx_transparent_data"), rx_transparent_data);
}

} // namespace tq52
