// The parameter refresh: the window lends the port to the refresh reply
// handler (receive mode 12), asks one setting per 100 ms tick, and takes its
// own receive mode back at the end.
#include "form8.h"
#include "shell/frames.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include <QLabel>
#include <QPushButton>

namespace tq52 {

using shell::shared;

namespace {

struct RefreshStep {
    qint16 step;
    QByteArray frame;
    qint16 next;
};

// The queries by step. The reply handler redirects the sequence after some
// answers; the target-address query is the last one asked, so an unanswered
// one ends the refresh at the next tick instead of starting over.
const RefreshStep refresh_steps[] = {
    {0, shell::d7_command_frame(0xF4, 0x03), 3}, {3, shell::d7_command_frame(0xF2, 0x10), 4},
    {4, shell::d7_command_frame(0xF6, 0x03), 5}, {5, shell::d7_short_frame(0xEC), 6},
    {6, shell::d7_command_frame(0xF8, 0x03), 2}, {2, shell::d7_command_frame(0xE2, 0x03), 7},
    {7, shell::d7_command_frame(0xF9, 0x03), 8}, {8, shell::d7_command_frame(0xFB, 0x03), 9},
    {9, shell::d7_command_frame(0xE1, 0x03), 10}, {1, shell::d7_command_frame(0xF3, 0x03), 10},
};

const std::pair<int, const char*> value_masks[] = {
    {0, "**:**:"},    {1, "**:**:"},    {30, "**:**:"},   {2, "******"},    {3, "***"},
    {9, "***********"}, {4, "********"}, {5, "********"}, {6, "********"}, {7, "********"},
    {8, "********"},  {33, "********"}, {34, "********"},
};

} // namespace

void Form8::reset_value_labels()
{
    for (const auto& [item, mask] : value_masks)
        Label1[size_t(item)]->setText(QString::fromLatin1(mask));
}

void Form8::refresh_click()
{
    shared.saved_receive_mode = shared.receive_mode;
    shell::mainWin()->MSComm1.setDTREnable(true);
    shell::set_receive_mode(12);
    reset_value_labels();
    Command1[4]->setEnabled(false);
    refreshing_ = true;
    Timer3->setInterval(100);
    Timer3->setEnabled(true);
    shared.param_step = 0;
}

void Form8::refresh_tick()
{
    shared.param_read_active = true;
    platform::CommPort& port = shell::mainWin()->MSComm1;
    for (const RefreshStep& s : refresh_steps) {
        if (s.step != shared.param_step)
            continue;
        // A port closed under the window ends the refresh: nothing can be asked.
        if (!port.PortOpen())
            break;
        port.Output(s.frame);
        shared.param_step = s.next;
        return;
    }
    end_refresh();
}

void Form8::end_refresh()
{
    if (!refreshing_)
        return;
    refreshing_ = false;
    Timer3->setEnabled(false);
    shared.param_read_active = false;
    Command1[4]->setEnabled(true);
    shell::mainWin()->MSComm1.setDTREnable(false);
    shared.param_step = 0;
    shell::set_receive_mode(shared.saved_receive_mode);
}

} // namespace tq52
