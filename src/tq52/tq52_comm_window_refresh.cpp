// The parameter refresh: the window lends the port to the refresh reply
// handler (receive mode 12), asks one setting per 100 ms tick, and takes its
// own receive mode back at the end.
#include "tq52_comm_window.h"
#include "refresh_steps.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include <QLabel>
#include <QPushButton>

namespace tq52 {

using shell::shared;

namespace {

using namespace protocol::d7;
using protocol::d7_command_frame;

// The window's own queries by step (refresh_steps.h has the others). The
// target-address query is the last one asked, so an unanswered one ends the
// refresh at the next tick instead of starting over.
const std::vector<RefreshStep> refresh_steps = {
    {0, d7_command_frame(code::identity_address, sub::read), 3}, {3, d7_command_frame(code::baud, sub::read_baud), 4},
    {4, d7_command_frame(code::heartbeat, sub::read), 5},        {5, protocol::d7_short_frame(code::version), 6},
    {1, d7_command_frame(code::target_address, sub::read), 10},
};

} // namespace

void Tq52CommWindow::refresh_click()
{
    shared.saved_receive_mode = shared.receive_mode;
    shell::mainWin()->MSComm1.setDTREnable(true);
    shell::set_receive_mode(12);
    show_value_masks(false);
    Command1[refresh_button]->setEnabled(false);
    refreshing_ = true;
    Timer3->setInterval(100);
    Timer3->setEnabled(true);
    shared.param_step = 0;
}

void Tq52CommWindow::refresh_tick()
{
    shared.param_read_active = true;
    platform::CommPort& port = shell::mainWin()->MSComm1;
    // A port closed under the window ends the refresh: nothing can be asked.
    const RefreshStep* s = refresh_step(refresh_steps, shared.param_step);
    if (!s || !port.PortOpen()) {
        end_refresh();
        return;
    }
    port.Output(s->frame);
    shared.param_step = s->next;
}

void Tq52CommWindow::end_refresh()
{
    if (!refreshing_)
        return;
    refreshing_ = false;
    Timer3->setEnabled(false);
    shared.param_read_active = false;
    Command1[refresh_button]->setEnabled(true);
    shell::mainWin()->MSComm1.setDTREnable(false);
    shared.param_step = 0;
    shell::set_receive_mode(shared.saved_receive_mode);
}

} // namespace tq52
