/*
 * Builds the wait dialog shown after the module has been restarted. It holds a fixed message and a
 * progress line in Label2 that Timer1 advances. Its two buttons either end the whole program or
 * let main.Timer2 send the status query again.
 */
#include "form11.h"
#include "main_window.h"
#include "progress_text.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include <QLabel>
#include <QPushButton>

namespace shell {

Form11::Form11() : platform::Form(QStringLiteral("Form11"))
{
    setWindowTitle(QStringLiteral("请稍候......................"));
    makeFixedDialog(4200, 1965);
    const QFont font = platform::font(QStringLiteral("宋体"), 10.5);

    Label1 = new QLabel(QStringLiteral("      您已经重新启动了模块，初始化需要一点时间。请耐心等待"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(font);
    Label1->setWordWrap(true);
    Label1->setGeometry(platform::twipsRect(120, 120, 3960, 720));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(font);
    Label2->setGeometry(platform::twipsRect(120, 900, 3960, 300));

    Command2 = new QPushButton(QStringLiteral("退出"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(platform::twipsRect(1440, 1320, 1215, 375));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::twipsRect(1440, 2640, 1215, 375));
    setTabOrder(Command2, Command1);

    // Exit ends the whole program rather than only closing this dialog.
    connect(Command2, &QPushButton::clicked, this, [] { platform::endProgram(); });
    // The status query goes out once more after main.Timer2's interval.
    connect(Command1, &QPushButton::clicked, this, [] { mainWin()->Timer2->setEnabled(true); });

    Timer1 = new platform::Timer(this, 500, true);
    // Each tick passes progress_ and Label2 to advance_progress, so the progress line keeps
    // changing while the dialog stays open.
    Timer1->onTick = [this] { advance_progress(progress_, Label2); };
    centreOn(mainWin());
}

} // namespace shell
