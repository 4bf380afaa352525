/*
 * Turns the first byte of a status report into a D7 outcome. Values 1, 2 and 3 end the reply with
 * a message box for that state, and any other value keeps the engine reading.
 */
#include "status_report.h"
#include "platform/dialogs.h"

namespace family_common {

using protocol::d7::Outcome;

namespace {
void box(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, title);
}
} // namespace

Outcome status_report(const QByteArray& status)
{
    return status_report_saying(status, QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"));
}

Outcome status_report_saying(const QByteArray& status, const QString& initialised_text)
{
    switch (quint8(status.at(0))) {
    case 1:
        // The text is captured by copy, so the closure keeps its own string for as long as the
        // Outcome holds it.
        return Outcome::end([initialised_text] { box(initialised_text, QStringLiteral("提示信息")); });
    case 2:
        return Outcome::end(
            [] { box(QStringLiteral("模块通信有故障，可能是没有登陆网络，请等待"), QStringLiteral("提示信息")); });
    case 3:
        return Outcome::end(
            [] { box(QStringLiteral("模块通信故障，本模块现在无法通信，请等待……"), QStringLiteral("错误提示")); });
    default:
        return Outcome::stay();
    }
}

} // namespace family_common
