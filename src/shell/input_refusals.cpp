/*
 * Shows the error box the communication windows share and refuses texts holding any character
 * above 126 before they become frames.
 */
#include "input_refusals.h"
#include "protocol/hex_text.h"
#include "platform/dialogs.h"

namespace shell {

void error_box(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("错误提示"));
}

bool refuse_double_byte(std::initializer_list<QString> texts)
{
    // Stops at the first offending text, so only one box shows; an empty list gives false.
    for (const QString& t : texts) {
        if (protocol::has_double_byte(t)) {
            error_box(QStringLiteral("输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入"));
            return true;
        }
    }
    return false;
}

} // namespace shell
