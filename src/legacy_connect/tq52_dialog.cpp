/*
 * Builds the TQ52 dialog (Form5) on the shared port-list dialog base, and starts the legacy
 * handshake from its confirm. confirm opens the port, disables the dialog and shows a notice. If
 * the dialog is still loaded and the port still open, it raises DTR, records the chosen task in
 * shared, starts main.Timer2 and puts the port in receive mode 9. give_back_tq52_dialog re-enables
 * the dialog whenever the handshake ends without opening a window.
 */
#include "tq52_dialog.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace legacy_connect {

using platform::place;
using shell::shared;

Tq52Dialog::Tq52Dialog(shell::DialogStyle style)
    : shell::PortListsDialog(QStringLiteral("Form5"), QStringLiteral("TQ52工作方式选择"), 3075, 3240, style)
{
    Frame1 =
        place(new QGroupBox(this), {120, 60, 2835, 2460}, QStringLiteral("Frame1"), QStringLiteral("工作方式选择"));
    Option2 = place(new QRadioButton(QStringLiteral("模块通信方式"), Frame1), {240, 180, 2400, 300},
                    QStringLiteral("Option2"));
    Option1 = place(new QRadioButton(QStringLiteral("身份地址设置"), Frame1), {240, 510, 2400, 300},
                    QStringLiteral("Option1"));
    Option3 = place(new QRadioButton(QStringLiteral("其他参数设置"), Frame1), {240, 840, 2400, 300},
                    QStringLiteral("Option3"));
    // Communication is the default task. A confirm with no change therefore leaves
    // want_setting_mode, want_address_setup and want_other_params all false.
    Option2->setChecked(true);
    add_port_lists(Frame1, 1320, {.caption_left = 240, .list_left = 960, .list_width = 1680, .list_height = 330});

    Command1 = add_buttons(2700, QStringLiteral("确认"), platform::itemName(QStringLiteral("Command1"), 0),
                           platform::itemName(QStringLiteral("Command1"), 1),
                           {.left = 240, .pitch = 1380, .width = 1215, .height = 375});
    centreOn(shell::mainWin());
}

void Tq52Dialog::set_usable(bool on)
{
    for (QPushButton* b : Command1)
        b->setEnabled(on);
    Frame1->setEnabled(on);
}

void Tq52Dialog::confirm()
{
    if (!open_port(platform::Icon::Exclamation))
        return;
    set_usable(false);
    platform::msgBox(QStringLiteral("请确认您的模块信号指示灯已经不在闪烁，否则模块和计算机通信不正常。"),
                     platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("注意：系统提示！！！"));
    // A handler that ran under the notice may have opened a window and
    // unloaded the dialog: no second handshake then.
    if (isUnloaded())
        return;
    // The port may have closed under the notice: no handshake on it.
    if (shell::refuse_closed_port()) {
        // The dialog is given back so the user can choose another port and confirm again.
        set_usable(true);
        return;
    }
    shell::MainWindow* w = shell::mainWin();
    w->MSComm1.setDTREnable(true);
    shared.want_setting_mode = Option1->isChecked() || Option3->isChecked();
    // At 100 ms the first status query goes out almost at once. send_status_query then sets 5000
    // ms for any later start.
    w->Timer2->setInterval(100);
    w->Timer2->setEnabled(true);
    shell::set_receive_mode(9);
    shared.want_address_setup = Option1->isChecked();
    shared.want_other_params = Option3->isChecked();
}

void give_back_tq52_dialog()
{
    if (auto* f = platform::findForm<Tq52Dialog>(QStringLiteral("Form5")))
        f->set_usable(true);
}

} // namespace legacy_connect
