// The parameter read-back of 系统设置: after 刷新 and a pause of 2000 ms with
// DTR low, Timer5 asks one parameter per tick; the terminal's receiver stores
// the step of the next query with each answer, and a tick that finds no query
// to send (the last answer is in, or an answer did not come) ends it, as
// does a port that has closed under it.
#include "sms_terminal_window.h"
#include "read_back_replies.h"
#include "shell/main_window.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/clock.h"
#include <QCoreApplication>
#include <QPushButton>

namespace tq31e {

using shell::shared;

namespace {

constexpr int pause_ms = 2000;
constexpr int first_query_ms = 100;
constexpr int query_interval_ms = 400;
// A query is out and its answer has not come.
constexpr qint16 query_out = 100;

} // namespace

void SmsTerminalWindow::readback_click()
{
    shared.sms_param_read_active = true;
    shared.sms_param_step = 0;
    reset_value_labels();
    platform::CommPort& port = shell::mainWin()->MSComm1;
    port.setDTREnable(false);
    Command2->setEnabled(false);
    QCoreApplication::processEvents();
    platform::clock().pause(pause_ms);
    if (isUnloaded())
        return;
    // A port closed meanwhile (the port-error box said why) ends it unasked.
    if (!shell::open_port())
        return end_readback();
    Timer5->setInterval(first_query_ms);
    Timer5->setEnabled(true);
}

void SmsTerminalWindow::readback_tick()
{
    platform::CommPort* port = shell::open_port();
    const std::optional<QByteArray> query = tq31e::read_back_query(shared.sms_param_step);
    if (!port || !query)
        return end_readback();
    Timer5->setEnabled(false);
    Timer5->setInterval(query_interval_ms);
    Timer5->setEnabled(true);
    shared.io_bytes = *query;
    port->Output(shared.io_bytes);
    shared.sms_param_step = query_out;
}

void SmsTerminalWindow::end_readback()
{
    Timer5->setEnabled(false);
    shell::mainWin()->MSComm1.setDTREnable(true);
    Command2->setEnabled(true);
    shared.sms_param_read_active = false;
    shared.sms_param_step = query_out;
}

} // namespace tq31e
