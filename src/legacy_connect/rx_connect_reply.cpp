#include "rx_connect_reply.h"
#include "connect_steps.h"
#include "tq52_dialog.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "d7_family/d7_handler.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/dialogs.h"
#include <QComboBox>

namespace legacy_connect {

using shell::mainWin;
using shell::shared;

namespace {

using namespace protocol::d7;

enum State : qint16 { status = wait_code + 1, work_mode, transmission, version };

// The module's mode does not fit the task: ask for a power cycle. While the
// count-down dialog is open the port raises no receive event, so a report that
// the restarted module sends then waits, unread. After OK it belongs to the
// handler of the restart, which the port calls as soon as this one returns.
// After Cancel nobody waits for a restart: what came meanwhile is dropped, and
// the handshake goes on between frames, so that a restart report is not taken
// for the start of a status answer. A port that closed under the count-down
// (which then went without an answer) hears no restart either.
void ask_power_cycle(const QString& text)
{
    platform::CommPort& port = mainWin()->MSComm1;
    shared.dialog_text = text;
    port.setRThreshold(0);
    shell::show_modal(QStringLiteral("Dialog"));
    if (!shared.dialog_ok || !shell::open_port()) {
        port.setInputLen(0);
        port.Input();
        shell::expect_field(0, 1);
        give_back_tq52_dialog();
        return;
    }
    shell::set_receive_mode(10);
    mainWin()->Timer3->setEnabled(true);
}

void not_on_network()
{
    platform::CommPort& port = mainWin()->MSComm1;
    port.setDTREnable(true);
    shell::close_port_if_open();
    // A rate that the search found shows in the dialog.
    if (auto* f = platform::findForm<Tq52Dialog>(QStringLiteral("Form5")))
        f->Combo2->setCurrentText(port.Settings().section(QLatin1Char(','), 0, 0) + QStringLiteral("bps"));
    give_back_tq52_dialog();
    platform::msgBox(QStringLiteral("您的模块已经加电，但是还没有与网络连接"), platform::Buttons::Ok,
                     platform::Icon::Information, QStringLiteral("系统提示"));
}

// The answer to the status query: status (1 = logged on) and mode (0 =
// setting mode).
void decide_on_status(quint8 module_status, quint8 module_mode)
{
    shell::MainWindow* w = mainWin();
    w->Timer5->setEnabled(false);
    w->Timer5->setInterval(1000);
    end_status_wait();

    const bool comm_mode = module_mode != 0;
    const bool logged_on = module_status == 1;
    if (shared.want_other_params) {
        open_settings_window();
        return;
    }
    if (shared.want_setting_mode && comm_mode) {
        w->MSComm1.setDTREnable(true);
        ask_power_cycle(QStringLiteral("   您的模块是在通信模式，程序选择了设置模式。您重新给模块上电后按“确定”"));
        return;
    }
    if (!shared.want_setting_mode && !comm_mode) {
        w->MSComm1.setDTREnable(false);
        ask_power_cycle(QStringLiteral("   您的模块是在设置模式，程序选择了通信模式。您重新给模块上电后按“确定”"));
        return;
    }
    if (!logged_on) {
        not_on_network();
        return;
    }
    if (shared.want_address_setup) {
        w->Timer2->setEnabled(false);
        open_settings_window();
        return;
    }
    start_mode_queries();
}

// The version answer: its character 7 tells the length fields; the mode
// answers before it tell the communication window's mode.
void decide_on_version(const QByteArray& version)
{
    shared.short_length_frames = protocol::one_byte_lengths(version);
    shell::MainWindow* w = mainWin();
    w->Timer6->setEnabled(false);
    w->MSComm1.setDTREnable(false);
    const qint16 mode = shared.detected_mode;
    if (mode >= 4 && mode <= 6)
        open_comm_window(mode);
    else
        give_back_tq52_dialog();
}

// The status report, then the mode answers: with the version query they
// only note the mode and the version's answer opens the window; without it
// they open the window themselves.
D7Table connect_table(bool version_query)
{
    D7Table t;
    // The payload watchdog guards a status report from its code on.
    t.codes = {{code::status, status, [] { mainWin()->Timer5->setEnabled(true); }},
               {code::work_mode, work_mode},
               {code::transmission, transmission}};
    t.fields = {{status, connect_status_length, [](const QByteArray& p) {
                     return Outcome::end([s = quint8(p.at(0)), m = quint8(p.at(1))] { decide_on_status(s, m); });
                 }}};
    if (!version_query) {
        for (Field& f : window_opening_mode_fields(work_mode, transmission))
            t.fields.push_back(std::move(f));
        return t;
    }
    t.codes.push_back({code::version, version});
    t.fields.push_back({work_mode, reply_length(tq52_reply_lengths, code::work_mode), [](const QByteArray& p) {
                            return Outcome::end([passive = p.at(1) == 0] {
                                if (passive) {
                                    shared.detected_mode = 4;
                                    shared.mode_query_step = 2;
                                }
                            });
                        }});
    t.fields.push_back({transmission, reply_length(tq52_reply_lengths, code::transmission), [](const QByteArray& p) {
                            return Outcome::end(
                                [transparent = p.at(1) == 0] { shared.detected_mode = transparent ? 6 : 5; });
                        }});
    t.fields.push_back({version, reply_length(tq52_reply_lengths, code::version),
                        [](const QByteArray& p) { return Outcome::end([p] { decide_on_version(p); }); }});
    return t;
}

} // namespace

void rx_connect_reply()
{
    static D7Engine engine(connect_table(true));
    d7_family::run_d7(engine);
}

void register_rx_connect_reply(bool version_query)
{
    if (version_query)
        shell::register_reply_handler(QStringLiteral("rx_connect_reply"), rx_connect_reply);
    else
        d7_family::register_d7_handler(QStringLiteral("rx_connect_reply"), connect_table(false));
}

} // namespace legacy_connect
