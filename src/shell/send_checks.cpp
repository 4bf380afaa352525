/*
 * Each check shows an error box under the shared title and tells the caller through its result
 * whether to go on: the refuse_ functions return true to stop, module_address_ok returns true to
 * go on.
 */
#include "send_checks.h"
#include "main_window.h"
#include "protocol/hex_text.h"
#include "platform/dialogs.h"

namespace shell {

void error_box(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("错误提示"));
}

bool refuse_double_byte(std::initializer_list<QString> texts)
{
    for (const QString& t : texts) {
        if (protocol::has_double_byte(t)) {
            error_box(QStringLiteral("输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入"));
            return true;
        }
    }
    return false;
}

bool module_address_ok(const QString& text)
{
    // Only the length is checked: any six characters, such as "12:34:", pass.
    if (text.size() == 6)
        return true;
    error_box(QStringLiteral("您输入的模块地址有误，请重新输入"));
    return false;
}

bool refuse_closed_port()
{
    if (mainWin()->MSComm1.PortOpen())
        return false;
    error_box(QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
    return true;
}

platform::CommPort* open_port()
{
    platform::CommPort& port = mainWin()->MSComm1;
    return port.PortOpen() ? &port : nullptr;
}

} // namespace shell
