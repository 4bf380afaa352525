// The parameter read-back: after the pause of 2 s with DTR low, Timer3 asks
// one setting per tick and the receiver (its settings half, while
// param_read_active holds) stores the step of the next query with each
// answer. A tick that finds no query to send ends the read-back.
#include "tq52e_comm_window.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include <QPushButton>

namespace tq52e {

using shell::shared;

namespace {

namespace code = protocol::preamble::code;

// The first query goes 100 ms after the pause, the others 400 ms apart.
constexpr int first_query_ms = 100;
constexpr int query_ms = 400;
// The step that waits for an answer: no query is sent for it.
constexpr qint16 step_waiting = 100;

// The query of each step, 0 to 12.
constexpr quint8 step_codes[] = {
    code::identity_address, code::version,       code::heartbeat,       code::restart_count, code::power_saving,
    code::wake_times,       code::work_mode,     code::passive_address, code::transmission,  code::target_address,
    code::method,           code::address_rules, code::wake_mode,
};

} // namespace

void Tq52eCommWindow::start_read_back()
{
    show_all_masks();
    Command1[refresh_button]->setEnabled(false);
    if (!pause_before_command())
        return;
    shared.param_step = 0;
    shell::expect_field(0, 1);
    reading_back_ = true;
    Timer3->setInterval(first_query_ms);
    Timer3->setEnabled(true);
}

void Tq52eCommWindow::read_back_tick()
{
    shared.param_read_active = true;
    Timer3->setEnabled(false);
    Timer3->setInterval(query_ms);
    Timer3->setEnabled(true);
    const qint16 step = shared.param_step;
    platform::CommPort* port = shell::open_port();
    // A port closed under the window ends the read-back: nothing can be asked.
    if (step < 0 || step >= qint16(std::size(step_codes)) || !port) {
        end_read_back();
        return;
    }
    shared.io_bytes = protocol::preamble_command_frame(step_codes[step], protocol::preamble::sub::read);
    port->Output(shared.io_bytes);
    shared.param_step = step_waiting;
}

void Tq52eCommWindow::end_refresh()
{
    if (reading_back_)
        end_read_back();
}

void Tq52eCommWindow::end_read_back()
{
    reading_back_ = false;
    Timer3->setEnabled(false);
    Command1[refresh_button]->setEnabled(true);
    if (platform::CommPort* port = shell::open_port())
        port->setDTREnable(true);
    shared.param_read_active = false;
    shared.param_step = step_waiting;
}

} // namespace tq52e
