#include "settings_reply_boxes.h"
#include "value_texts.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "protocol/baud_code.h"
#include "platform/dialogs.h"
#include "protocol/d7_codes.h"

namespace family_common {

using protocol::Outcome;
namespace identity = protocol::d7::identity;

namespace {

void box(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, title);
}

} // namespace

Outcome identity_result(const QByteArray& b, qint16 address_state, std::function<void()> force)
{
    // The answer to the identity-address write has come: the wait is over,
    // whatever the answer says.
    shell::unload_window(QStringLiteral("Form10"));
    const QString error = QStringLiteral("错误提示");
    switch (quint8(b.at(0))) {
    case identity::address_follows:
        return Outcome::next(address_state);
    case identity::set:
        return Outcome::end([] { box(QStringLiteral("模块身份地址设置成功"), QStringLiteral("系统提示")); });
    case identity::failed:
        return Outcome::end([error] { box(QStringLiteral("对不起，模块身份地址设置失败"), error); });
    case identity::taken:
        return Outcome::end([error, force] {
            // The line may have gone while the question was open: Yes then
            // meets the closed port as a button does, and nothing is forced.
            if (platform::msgBox(QStringLiteral("您设置的身份地址已经被占用，要替换它吗？"), platform::Buttons::YesNo,
                                 platform::Icon::None, error) == platform::Answer::Yes &&
                !shell::refuse_closed_port())
                force();
        });
    case identity::offline:
        return Outcome::end([error] { box(QStringLiteral("对不起，您的模块没有上网"), error); });
    default:
        return Outcome::stay();
    }
}

Outcome baud_answer(const QByteArray& b, std::function<void(const QString&)> show_rate)
{
    return Outcome::end([code = quint8(b.at(0)), show_rate] {
        platform::CommPort& port = shell::mainWin()->MSComm1;
        // The port follows every rate the module acknowledges, 115200 bit/s
        // included: staying behind would cut the PC off from the module.
        const QString rate_text = baud_rate_text(code);
        const int rate = protocol::baud_code_rate(code);
        const bool followed = rate == 0 || port.setSettings(QString::number(rate) + QStringLiteral(",n,8,1"));
        if (shell::shared.param_read_active)
            show_rate(rate_text);
        // A rate the PC's port refuses is no completed setting: the panel
        // keeps the rate the port still runs at.
        if (!followed) {
            shell::report_rate_refused(rate_text, port.settingsRefusal());
            return;
        }
        if (shell::shared.param_read_active)
            return;
        shell::show_port_in_use();
        box(QStringLiteral("模块波特率  ") + rate_text + QStringLiteral("  设置完成"), QStringLiteral("系统提示"));
    });
}

} // namespace family_common
