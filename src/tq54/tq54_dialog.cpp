/*
 * Builds the work-mode dialog Form13 with port lists and two buttons. On confirm it opens the
 * port, turns on DTR, shows the number and rate, switches to receive mode 13, and replaces itself
 * with the TQ54 test window Form12.
 */
#include "tq54_dialog.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/controls.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace tq54 {

Tq54Dialog::Tq54Dialog()
    : shell::PortListsDialog(QStringLiteral("Form13"), QStringLiteral("TQ54工作方式选择"), 3840, 2520)
{
    Frame1 = platform::place(new QGroupBox(this), {120, 120, 3600, 1440}, QStringLiteral("Frame1"),
                             QStringLiteral("串口设置"));
    add_port_lists(Frame1, 300);
    const auto buttons =
        add_buttons(1800, QStringLiteral("确定"), QStringLiteral("Command1"), QStringLiteral("Command2"));
    Command1 = buttons[0];
    Command2 = buttons[1];
    centreOn(shell::mainWin());
}

void Tq54Dialog::confirm()
{
    // If the port does not open, the dialog stays up and nothing else is changed.
    if (!open_port(platform::Icon::Exclamation))
        return;
    shell::mainWin()->MSComm1.setDTREnable(true);
    shell::show_port_text(Combo1->currentText() + QLatin1Char(',') + Combo2->currentText());
    shell::set_receive_mode(13);
    unload();
    shell::show_child(QStringLiteral("Form12"), 0, 0, 8280, 11280);
}

} // namespace tq54
