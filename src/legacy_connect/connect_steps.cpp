/*
 * Holds the steps that the legacy link timers and both connect reply handlers share. These steps
 * end the wait for a status answer, tear down a handshake whose port closed, start the mode
 * queries on main.Timer6, and open the TQ52 settings or communication window. status_answers is
 * only ever incremented. A caller about to sit in a modal box takes the count before the box and
 * compares it after, to see whether an answer came in meanwhile. window_opening_mode_fields builds
 * D7 field entries whose outcomes call open_comm_window directly.
 */
#include "connect_steps.h"
#include "tq52_dialog.h"
#include "protocol/d7_codes.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/dialogs.h"

namespace legacy_connect {

using shell::mainWin;
using shell::shared;

namespace {
quint32 status_answers = 0;

void report_module_works()
{
    platform::msgBox(QStringLiteral("您的模块可以正常工作了"), platform::Buttons::Ok, platform::Icon::Information,
                     QStringLiteral("系统提示"));
}
} // namespace

void end_status_wait()
{
    mainWin()->Timer4->setEnabled(false);
    mainWin()->Timer7->setEnabled(false);
    shared.baud_step = 1;
    ++status_answers;
}

quint32 status_answer_count() { return status_answers; }

void end_handshake()
{
    shell::MainWindow* w = mainWin();
    for (platform::Timer* t : {w->Timer2, w->Timer3, w->Timer4, w->Timer5, w->Timer6, w->Timer7})
        t->setEnabled(false);
    // The count-down dialog and the restart wait window are unloaded before the TQ52 dialog is
    // enabled again.
    shell::unload_window(QStringLiteral("Dialog"));
    shell::unload_window(QStringLiteral("Form11"));
    give_back_tq52_dialog();
}

void start_mode_queries()
{
    shell::MainWindow* w = mainWin();
    w->MSComm1.setDTREnable(true);
    // decide_on_version opens a window only for detected_mode 4 to 6. With detected_mode cleared,
    // it gives the dialog back unless a mode answer of this run sets the mode again.
    shared.mode_query_step = 0;
    shared.detected_mode = 0;
    w->Timer6->setEnabled(true);
}

void open_settings_window()
{
    shell::unload_window(QStringLiteral("Form5"));
    mainWin()->MSComm1.setDTREnable(true);
    shell::set_receive_mode(1);
    shell::show_child(QStringLiteral("Form1"), 0, 0, 8280, 11820);
    report_module_works();
}

void open_comm_window(qint16 mode)
{
    shell::MainWindow* w = mainWin();
    w->Timer6->setEnabled(false);
    w->MSComm1.setDTREnable(false);
    shell::unload_window(QStringLiteral("Form5"));
    shell::set_receive_mode(mode);
    shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
    report_module_works();
}

std::vector<protocol::d7::Field> window_opening_mode_fields(qint16 work_mode_state, qint16 transmission_state)
{
    using namespace protocol::d7;
    return {
        {work_mode_state, reply_length(tq52_reply_lengths, code::work_mode),
         [](const QByteArray& p) {
             return Outcome::end([passive = p.at(1) == 0] {
                 if (passive)
                     open_comm_window(4);
             });
         }},
        {transmission_state, reply_length(tq52_reply_lengths, code::transmission),
         [](const QByteArray& p) {
             // An answer byte of 0 opens mode 6, and any other value opens mode 5.
             return Outcome::end([transparent = p.at(1) == 0] { open_comm_window(transparent ? 6 : 5); });
         }},
    };
}

} // namespace legacy_connect
