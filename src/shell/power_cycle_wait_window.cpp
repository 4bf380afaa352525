/*
 * A fixed wait window for a module restart. A half-second timer grows the progress text in Label2
 * through advance_progress. Command2 ends the program, and Command1 re-enables the main window's
 * Timer2 through port_command.
 */
#include "power_cycle_wait_window.h"
#include "main_window.h"
#include "progress_text.h"
#include "send_checks.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QLabel>
#include <QPushButton>

namespace shell {

PowerCycleWaitWindow::PowerCycleWaitWindow() : platform::Form(QStringLiteral("Form11"))
{
    setWindowTitle(QStringLiteral("请稍候......................"));
    makeFixedDialog(4200, 1965);
    const QFont font = platform::font(QStringLiteral("宋体"), 10.5);

    using platform::place;
    Label1 = place(new QLabel(QStringLiteral("      您已经重新启动了模块，初始化需要一点时间。请耐心等待"), this),
                   {120, 120, 3960, 720}, QStringLiteral("Label1"));
    Label1->setFont(font);
    Label1->setWordWrap(true);
    // Label2 starts empty. The name passed to place gives it an accessible name, since its text
    // changes at every tick.
    Label2 = place(new QLabel(this), {120, 900, 3960, 300}, QStringLiteral("Label2"), progress_name());
    Label2->setFont(font);

    Command2 =
        place(new QPushButton(QStringLiteral("退出"), this), {1440, 1320, 1215, 375}, QStringLiteral("Command2"));
    // Below the visible area: only the keyboard reaches it.
    Command1 = place(new QPushButton(this), {1440, 2640, 1215, 375}, QStringLiteral("Command1"),
                     QStringLiteral("再次查询模块状态"));
    // Command2 comes before Command1 in the tab order, so Tab from the exit button reaches the
    // hidden button.
    setTabOrder(Command2, Command1);

    connect(Command2, &QPushButton::clicked, this, [] { platform::endProgram(); });
    // The status query goes out once more after main.Timer2's interval.
    connect(Command1, &QPushButton::clicked, this, port_command([] { mainWin()->Timer2->setEnabled(true); }));

    Timer1 = new platform::Timer(this, 500, true);
    // progress_ belongs to the window, so each window starts from an empty row.
    Timer1->onTick = [this] { advance_progress(progress_, Label2); };
    centreOn(mainWin());
}

} // namespace shell
