#include "connect_steps.h"
#include "rx_connect_reply.h"
#include "protocol/d7_codes.h"
#include "d7_family/d7_handler.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"

namespace legacy_connect {

namespace {

using namespace protocol::d7;

enum State : qint16 { status = wait_code + 1, work_mode, transmission };

// The restarted module's own report: status alone.
void decide_on_restart(quint8 module_status)
{
    shell::MainWindow* w = shell::mainWin();
    end_status_wait();
    if (module_status != 1)
        return; // not initialised yet: Form11 keeps waiting
    // A report read as soon as the count-down dialog closed comes before the
    // wait window has opened: it need not open at all.
    w->Timer3->setEnabled(false);
    shell::unload_window(QStringLiteral("Form11"));
    if (shell::shared.want_address_setup) {
        open_settings_window();
        return;
    }
    // The dialog stays, disabled, until the mode answers open the
    // communication window, and comes back if they never do.
    start_mode_queries();
}

D7Table reconnect_table()
{
    D7Table t;
    // The restarted module reports its status alone.
    t.codes = {{code::status, status}, {code::work_mode, work_mode}, {code::transmission, transmission}};
    t.fields = window_opening_mode_fields(work_mode, transmission);
    t.fields.push_back({status, reply_length(tq52_reply_lengths, code::status), [](const QByteArray& p) {
                            return Outcome::end([s = quint8(p.at(0))] { decide_on_restart(s); });
                        }});
    return t;
}

} // namespace

void rx_reconnect_reply()
{
    static D7Engine engine(reconnect_table());
    d7_family::run_d7(engine);
}

} // namespace legacy_connect
