#include "legacy_connect_steps.h"
#include "main_window.h"
#include "rx_connect_reply.h"
#include "shared.h"
#include "windows.h"

namespace shell {

namespace {

enum State : qint16 { status = awaiting_code + 1, work_mode, transmission };

// The restarted module's own report: status alone. Returns false when the
// handler must stop reading.
bool decide_on_restart(quint8 module_status)
{
    MainWindow* w = mainWin();
    end_connect_frame();
    end_status_wait();
    if (module_status != 1)
        return true; // not initialised yet: Form11 keeps waiting
    // A report read as soon as the count-down dialog closed comes before the
    // wait window has opened: it need not open at all.
    w->Timer3->setEnabled(false);
    unload_window(QStringLiteral("Form11"));
    if (shared.want_address_setup) {
        open_settings_window();
        return false;
    }
    // The dialog stays, disabled, until the mode answers open the
    // communication window, and comes back if they never do.
    start_mode_queries();
    return true;
}

} // namespace

void rx_reconnect_reply()
{
    while (shared.receive_mode == 10 && read_connect_field()) {
        const QByteArray field = shared.io_bytes;
        // The restarted module reports its status alone.
        if (parse_reply_head(field, {{0xFD, status, 1}, {0xF8, work_mode, 2}, {0xF9, transmission, 2}}))
            continue;
        switch (shared.parse_state) {
        case status:
            if (!decide_on_restart(quint8(field.at(0))))
                return;
            break;
        case work_mode:
            end_connect_frame();
            if (field.at(1) == 0) {
                open_comm_window(4);
                return;
            }
            break;
        case transmission:
            end_connect_frame();
            open_comm_window(field.at(1) == 0 ? 6 : 5);
            return;
        default:
            end_connect_frame();
            break;
        }
    }
}

} // namespace shell
