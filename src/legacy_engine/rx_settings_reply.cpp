/*
 * Builds and registers the reply table for settings window Form1 from the shared TQ52 readers of
 * parameter_readers, then replaces three of them. Status replies go to status_report,
 * identity-result replies close Form10 and answer with a box, and baud replies move MSComm1 to the
 * acknowledged rate. The shared flag param_read_active separates a baud read, which is shown in
 * the view, from the answer to a baud write, which is shown in a box. end_settings_refresh and the
 * passive-mode reader both clear that flag.
 */
#include "rx_settings_reply.h"
#include "parameter_replies.h"
#include "settings_view.h"
#include "status_report.h"
#include "tq52_values.h"
#include "shell/d7_handler.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/dialogs.h"
#include "protocol/baud_code.h"

namespace legacy {

using namespace protocol::d7;

namespace {

SettingsView* settings_view() { return shell::find_view<SettingsView>(QStringLiteral("Form1")); }

void box(const QString& text, const QString& title, platform::Buttons buttons = platform::Buttons::Ok)
{
    platform::msgBox(text, buttons, platform::Icon::None, title);
}

// The first payload byte picks the outcome. address_follows moves on to read the address; set,
// failed, taken and offline each end with a box; any other value gives Outcome::stay.
Outcome identity_result(const QByteArray& b)
{
    // The answer to the identity-address write has come: the wait is over,
    // whatever the answer says.
    shell::unload_window(QStringLiteral("Form10"));
    const QString error = QStringLiteral("错误提示");
    switch (quint8(b.at(0))) {
    case identity::address_follows:
        return Outcome::next(tq52_identity_address_state);
    case identity::set:
        return Outcome::end([] { box(QStringLiteral("模块身份地址设置成功"), QStringLiteral("系统提示")); });
    case identity::failed:
        return Outcome::end([error] { box(QStringLiteral("对不起，模块身份地址设置失败"), error); });
    case identity::taken:
        return Outcome::end([error] {
            // Yes starts a forced write only if Form1 is still loaded when the box closes.
            if (platform::msgBox(QStringLiteral("您设置的身份地址已经被占用，要替换它吗？"), platform::Buttons::YesNo,
                                 platform::Icon::None, error) == platform::Answer::Yes)
                if (SettingsView* v = settings_view())
                    v->start_forced_identity_write();
        });
    case identity::offline:
        return Outcome::end([error] { box(QStringLiteral("对不起，您的模块没有上网"), error); });
    default:
        return Outcome::stay();
    }
}

Outcome baud(const QByteArray& b)
{
    return Outcome::end([code = quint8(b.at(0))] {
        platform::CommPort& port = shell::mainWin()->MSComm1;
        // The port follows every rate the module acknowledges, 115200 bit/s
        // included: staying behind would cut the PC off from the module.
        const int rate = protocol::baud_code_rate(code);
        const QString rate_text = baud_rate_text(code);
        // A rate of 0 leaves the port's settings as they are, though the text is still shown. A
        // rate of 9600 gives "9600,n,8,1".
        if (rate)
            port.setSettings(QString::number(rate) + QStringLiteral(",n,8,1"));
        // During a parameter read the rate goes to the view without a box, and the return skips
        // show_port_in_use.
        if (shell::shared.param_read_active) {
            if (SettingsView* v = settings_view())
                v->show_baud_rate(rate_text);
            return;
        }
        shell::show_port_in_use();
        box(QStringLiteral("模块波特率  ") + rate_text + QStringLiteral("  设置完成"), QStringLiteral("系统提示"));
    });
}

D7Table settings_table(const std::function<QString(quint8)>& address_type)
{
    Tq52Readers r = parameter_readers({
        .view = [] { return static_cast<ParameterView*>(settings_view()); },
        .end_refresh = end_settings_refresh,
        .on_passive_mode = [] { shell::shared.param_read_active = false; },
        .address_type = address_type,
    });
    r.status = status_report;
    r.identity_result = identity_result;
    r.baud = baud;
    return tq52_reply_table(r);
}

} // namespace

// The shared flags are cleared even when Form1 is not loaded; only the view's own end_refresh
// needs the window.
void end_settings_refresh()
{
    shell::shared.param_step = 0;
    shell::shared.param_read_active = false;
    if (SettingsView* v = settings_view())
        v->end_refresh();
}

void register_rx_settings_reply(const std::function<QString(quint8)>& address_type)
{
    shell::register_d7_handler(QStringLiteral("rx_settings_reply"), settings_table(address_type));
}

} // namespace legacy
