#include "power_saving_windows.h"
#include "placeholder_window.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "tq31e_windows/tq31e_param_window.h"
#include <QMenu>

namespace app {

namespace {

using shell::shared;

void close_port() { shell::mainWin()->MSComm1.setPortOpen(false); }

void register_placeholder(const char* name, std::function<QString()> caption, std::function<void()> on_load,
                          std::function<void()> on_unload = {})
{
    const QString n = QLatin1String(name);
    shell::register_window(
        n, [n, caption, on_load, on_unload] { return new PlaceholderWindow(n, caption(), on_load, on_unload); });
}

} // namespace

void wire_power_saving_windows()
{
    // TQ52E settings.
    register_placeholder(
        "Form15",
        [] {
            return shared.want_other_params ? QStringLiteral("TQ52E--其它参数设置")
                                            : QStringLiteral("TQ52E--身份地址设置");
        },
        [] {
            shell::set_receive_mode(16);
            shell::show_port_in_use();
        },
        [] {
            close_port();
            shell::show_port_unused();
        });
    // TQ52E communication.
    register_placeholder(
        "Form16", [] { return QStringLiteral("TQ52-通信"); },
        [] {
            shared.form16_open = true;
            shell::set_receive_mode(15);
            shell::show_port_in_use();
        },
        [] {
            close_port();
            shell::show_port_unused();
            shared.form16_open = false;
        });
    // TQ31E parameters.
    shell::register_window(QStringLiteral("Form17"), [] { return new tq31e::Tq31eParamWindow; });
    // TQ31E short-message terminal.
    register_placeholder(
        "TQ31E", [] { return QStringLiteral("TQ31E设置"); },
        [] {
            shell::mainWin()->sms_Manner->menuAction()->setVisible(true);
            shell::set_receive_mode(18);
            shell::show_port_in_use();
        },
        [] {
            shell::mainWin()->sms_Manner->menuAction()->setVisible(false);
            shell::show_port_unused();
            close_port();
        });
}

} // namespace app
