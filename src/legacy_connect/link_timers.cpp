#include "link_timers.h"
#include "connect_steps.h"
#include "tq52_dialog.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/dialogs.h"

namespace legacy_connect {

using shell::close_port_if_open;
using shell::MainWindow;
using shell::set_read_length;
using shell::shared;

namespace {

using namespace protocol;
using namespace protocol::d7;

// A tick that finds the port closed (the payload watchdog closed it, say)
// ends the handshake without touching the port.
bool port_closed()
{
    if (shell::open_port())
        return false;
    end_handshake();
    return true;
}

void send_status_query(MainWindow* w)
{
    w->Timer2->setEnabled(false);
    if (port_closed())
        return;
    // A later start that sets no interval of its own fires after 5 s.
    w->Timer2->setInterval(5000);
    shared.io_bytes = d7_short_frame(code::status_query);
    w->MSComm1.Output(shared.io_bytes);
    w->Timer4->setEnabled(true);
}

void status_watchdog(MainWindow* w)
{
    w->Timer4->setEnabled(false);
    platform::CommPort& port = w->MSComm1;
    if (port_closed())
        return;
    port.Input();
    shared.parse_state = 0;
    const quint32 answers = status_answer_count();
    const platform::Answer answer =
        platform::msgBox(QStringLiteral("模块和计算机通信失败，请检查串口号、波特率。您需要系统自动检测波特率吗？"),
                         platform::Buttons::YesNo, platform::Icon::None, QStringLiteral("系统提示"));
    // A status answer that came while the question was open has taken the
    // handshake on: the answer no longer applies.
    if (status_answer_count() != answers)
        return;
    if (answer == platform::Answer::No) {
        set_read_length(1000);
        close_port_if_open();
        give_back_tq52_dialog();
        return;
    }
    // The search needs the port, which may have closed under the question.
    if (shell::refuse_closed_port()) {
        end_handshake();
        return;
    }
    w->Timer7->setEnabled(true);
    set_read_length(1);
    port.setDTREnable(true);
    shared.baud_step = 1;
}

void baud_search(MainWindow* w)
{
    if (port_closed())
        return;
    platform::CommPort& port = w->MSComm1;
    const QByteArray query = d7_short_frame(code::status_query);
    if (shared.baud_step >= 1 && shared.baud_step <= 8) {
        // The eight rates of the dialogs' list, 1200 to 57600 bit/s.
        port.setSettings(shell::rate_settings(shell::legacy_rate_entries().at(shared.baud_step - 1)));
        ++shared.baud_step;
        shell::show_port_in_use();
        // Noise heard at a wrong rate must not leave the parser inside a
        // frame, nor leave the payload watchdog to close the port under the
        // search.
        shell::expect_field(0, 1);
        w->Timer5->setEnabled(false);
        port.Output(query);
    } else if (shared.baud_step == 9) {
        shared.baud_step = 1;
        set_read_length(1000);
        give_back_tq52_dialog();
        close_port_if_open();
        w->Timer7->setEnabled(false);
        shell::report_baud_search_failed();
    }
}

void payload_watchdog(MainWindow* w)
{
    w->Timer5->setEnabled(false);
    close_port_if_open();
    give_back_tq52_dialog();
}

// One query a tick by mode_query_step: the work mode, the transmission and,
// when the handshake asks it, the version; the tick after the last stops.
void mode_queries(MainWindow* w, const std::vector<QByteArray>& queries)
{
    if (port_closed())
        return;
    const qint16 step = shared.mode_query_step;
    if (step >= 0 && step < qint16(queries.size())) {
        shared.mode_query_step = step + 1;
        w->MSComm1.Output(queries[size_t(step)]);
    } else if (step == qint16(queries.size())) {
        // The answers would have stopped the queries by now: no window opens.
        w->Timer6->setEnabled(false);
        give_back_tq52_dialog();
    }
}

void open_restart_wait(MainWindow* w)
{
    w->Timer3->setEnabled(false);
    if (port_closed())
        return;
    shell::show_modal(QStringLiteral("Form11"));
}

} // namespace

void attach_legacy_link_timers(MainWindow* w, bool version_query)
{
    std::vector<QByteArray> queries{d7_command_frame(code::work_mode, sub::read),
                                    d7_command_frame(code::transmission, sub::read)};
    if (version_query)
        queries.push_back(d7_short_frame(code::version));
    w->Timer2->onTick = [w] { send_status_query(w); };
    w->Timer3->onTick = [w] { open_restart_wait(w); };
    w->Timer4->onTick = [w] { status_watchdog(w); };
    w->Timer5->onTick = [w] { payload_watchdog(w); };
    w->Timer6->onTick = [w, queries] { mode_queries(w, queries); };
    w->Timer7->onTick = [w] { baud_search(w); };
}

} // namespace legacy_connect
