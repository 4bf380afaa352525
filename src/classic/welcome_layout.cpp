/*
 * Lays out the classic welcome page in a non-underlined 华文彩云 font. It has two model labels, each
 * with its title, tip, box and the form it names (Form5 for TQ52, Form4 for TQ53), a line under
 * each label, and the picture's box.
 */
#include "profile.h"

namespace classic {

shell::WelcomeLayout welcome()
{
    // Each line sits 480 below its label's top, for example 3000 + 480 = 3480.
    return {
        .font_family = QStringLiteral("华文彩云"),
        .underlined = false,
        .models = {{&shell::WelcomePage::Label1,
                    QStringLiteral("TQ52系列测试程序"),
                    QStringLiteral("单击进入 TQ52 测试"),
                    {3360, 3000, 4335, 495},
                    QStringLiteral("Form5")},
                   {&shell::WelcomePage::Label2,
                    QStringLiteral("TQ53系列测试程序"),
                    QStringLiteral("单击进入 TQ53 测试"),
                    {3360, 4080, 4260, 495},
                    QStringLiteral("Form4")}},
        .lines = {QLine(3480, 3480, 7560, 3480), QLine(3480, 4560, 7560, 4560)},
        .picture = {0, 240, 2130, 1575},
    };
}

} // namespace classic
