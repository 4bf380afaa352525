// The read-back of the module's settings: one query per 200 ms tick, whose
// answers rx_tq54_reply takes as settings until the tick after the last
// query ends the read-back.
#include "tq54_test_window.h"
#include "protocol/tq54_codes.h"
#include "protocol/frames.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include <QLabel>
#include <QPushButton>

namespace tq54 {

using namespace protocol::d7;
using shell::shared;

namespace {

struct ReadStep {
    qint16 step;
    QByteArray frame;
    qint16 next;
};

// Domain name, protocol, port, version; the tick at step 5, or at a step
// outside the table, ends the read-back.
const std::vector<ReadStep>& read_steps()
{
    using protocol::d7_command_frame;
    static const std::vector<ReadStep> steps = {
        {0, d7_command_frame(tq54_codes::domain, tq54_codes::read), 2},
        {2, d7_command_frame(tq54_codes::protocol, tq54_codes::read), 3},
        {3, d7_command_frame(tq54_codes::port, tq54_codes::read), 4},
        {4, protocol::d7_short_frame(code::version), 5},
    };
    return steps;
}

const ReadStep* read_step(qint16 step)
{
    for (const ReadStep& s : read_steps())
        if (s.step == step)
            return &s;
    return nullptr;
}

} // namespace

void Tq54TestWindow::start_read_back()
{
    shared.param_step = 0;
    shell::expect_field(0, 1);
    reading_back_ = true;
    Timer2->setEnabled(true);
    Command5->setEnabled(false);
    Text5->clear();
    for (QLabel* l : {Label2, Label3, Label4, Label5})
        l->clear();
}

void Tq54TestWindow::read_back_tick()
{
    shared.param_read_active = true;
    const ReadStep* s = read_step(shared.param_step);
    // A port closed under the read-back (the port-error box said why) ends it.
    platform::CommPort* port = shell::open_port();
    if (!s || !port)
        return end_read_back();
    port->Output(s->frame);
    shared.param_step = s->next;
}

void Tq54TestWindow::end_read_back()
{
    reading_back_ = false;
    shared.param_read_active = false;
    shared.param_step = 0;
    Timer2->setEnabled(false);
    Command5->setEnabled(true);
    // Data that come now are shown byte by byte, whatever reply was cut off.
    shell::expect_field(0, 1);
}

} // namespace tq54
