/*
 * Runs the connect handshake on the main window's timers. Timer8 sends one status query after a
 * delay. Timer9 is the watchdog that asks whether to search for the baud rate. Timer10 steps
 * through the dialog's rate list, resending the query each time. Timer11 sends the five mode
 * queries one per tick. The reply handler's status answer stops Timer5, Timer9 and Timer10 and
 * starts Timer11. Every tick first ends the handshake if it finds the port closed.
 */
#include "link_timers.h"
#include "preamble_mode_dialog.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "platform/dialogs.h"
#include <QProgressBar>

namespace preamble_connect {

using shell::expect_field;
using shell::MainWindow;
using shell::shared;

namespace {

// Set only around the watchdog's modal question; through watchdog_question_open() the reply
// handler still accepts a status report that arrives then.
bool question_open = false;
bool answered_during_question = false;

// The five mode queries in the order Timer11 sends them.
using namespace protocol::preamble;

constexpr quint8 mode_query_codes[] = {code::work_mode, code::transmission, code::version, code::gprs_option,
                                       code::net_mode};

PreambleModeDialog* dialog() { return platform::findForm<PreambleModeDialog>(QStringLiteral("Form14")); }

QByteArray status_query() { return protocol::preamble_command_frame(code::status_query, sub::read); }

// A tick that finds the port closed (by whoever closed it) ends the handshake
// without touching the port.
bool port_closed(MainWindow* w)
{
    if (w->MSComm1.PortOpen())
        return false;
    stop_link_timers();
    return true;
}

void status_query_tick(MainWindow* w)
{
    // Each of Timer8 and Timer9 disables itself on its tick, so it fires only once per enable.
    w->Timer8->setEnabled(false);
    if (port_closed(w))
        return;
    shared.io_bytes = status_query();
    w->MSComm1.Output(shared.io_bytes);
    w->Timer9->setEnabled(true);
}

void watchdog_tick(MainWindow* w)
{
    w->Timer9->setEnabled(false);
    if (port_closed(w))
        return;
    // Whatever the port holds is read and dropped, and the parser goes back between frames before
    // the question runs its own events.
    w->MSComm1.Input();
    shared.parse_state = 0;

    question_open = true;
    answered_during_question = false;
    const platform::Answer answer =
        platform::msgBox(QStringLiteral("模块和计算机通信失败，请检查串口号、波特率。您需要系统自动检测波特率吗？"),
                         platform::Buttons::YesNo, platform::Icon::None, QStringLiteral("系统提示"));
    question_open = false;
    // The module answered while the question was open: its handshake goes on.
    if (answered_during_question)
        return;

    // No closes the port and gives the dialog back its connect controls.
    if (answer == platform::Answer::No) {
        expect_field(0, 1000);
        shell::close_port_if_open();
        end_handshake();
        return;
    }
    // The search needs the port, which may have closed under the question.
    if (shell::refuse_closed_port()) {
        end_handshake();
        return;
    }
    // Yes starts the rate search with DTR low and baud_step at 1, the list's first rate.
    w->Timer10->setEnabled(true);
    expect_field(0, 1);
    w->MSComm1.setDTREnable(false);
    shared.baud_step = 1;
}

void baud_search_tick(MainWindow* w)
{
    if (port_closed(w))
        return;
    shared.io_bytes = status_query();
    expect_field(0, 1);
    // The first search tick comes after Timer10's earlier interval; every later tick comes 1.5
    // seconds after the one before.
    w->Timer10->setInterval(1500);

    const QStringList& rates = PreambleModeDialog::rate_entries();
    // baud_step counts from 1 into rate_entries. With three rates, steps 1 to 3 each set a rate
    // and send the query; step 4 resets to 1, closes the port and reports failure.
    if (shared.baud_step >= 1 && shared.baud_step <= rates.size()) {
        w->MSComm1.setSettings(shell::rate_settings(rates[shared.baud_step - 1]));
        ++shared.baud_step;
        shell::show_port_in_use();
        w->MSComm1.Output(shared.io_bytes);
        return;
    }
    // Every rate tried without an answer.
    shared.baud_step = 1;
    expect_field(0, 1000);
    shell::close_port_if_open();
    end_handshake();
    shell::report_baud_search_failed();
}

void mode_query_tick(MainWindow* w)
{
    if (port_closed(w))
        return;
    w->Timer11->setInterval(1000);
    PreambleModeDialog* d = dialog();
    if (d)
        d->PBar->setValue(shared.mode_query_step);
    // The bar shows the step before its send, so with five codes it reads 0 to 4 while querying,
    // then 5 on the tick that finds the list done, which resets it to 0 and stops the timer.
    if (shared.mode_query_step >= 0 && shared.mode_query_step < qint16(std::size(mode_query_codes))) {
        shared.io_bytes = protocol::preamble_command_frame(mode_query_codes[shared.mode_query_step], sub::read);
        w->MSComm1.Output(shared.io_bytes);
        ++shared.mode_query_step;
        return;
    }
    shared.mode_query_step = 0;
    if (d)
        d->PBar->setValue(0);
    w->Timer11->setEnabled(false);
}

} // namespace

// The handlers are only installed here, so this must run before any of these timers is enabled.
void attach_link_timers(MainWindow* w)
{
    w->Timer8->onTick = [w] { status_query_tick(w); };
    w->Timer9->onTick = [w] { watchdog_tick(w); };
    w->Timer10->onTick = [w] { baud_search_tick(w); };
    w->Timer11->onTick = [w] { mode_query_tick(w); };
}

void start_status_query(int delay_ms)
{
    platform::Timer* t = shell::mainWin()->Timer8;
    t->setInterval(delay_ms);
    t->setEnabled(true);
}

void stop_link_timers()
{
    MainWindow* w = shell::mainWin();
    // Timer5 is among them; it is the timer the reply handler enables when a status code arrives.
    for (platform::Timer* t : {w->Timer5, w->Timer8, w->Timer9, w->Timer10, w->Timer11})
        t->setEnabled(false);
}

void end_handshake()
{
    stop_link_timers();
    if (PreambleModeDialog* d = dialog())
        d->enable_connect_controls();
}

bool watchdog_question_open() { return question_open; }

void status_answer_received()
{
    // Only an answer during the question counts, since the watchdog clears the flag before asking.
    if (question_open)
        answered_during_question = true;
}

} // namespace preamble_connect
