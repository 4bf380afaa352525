/*
 * Builds the TQ53 dialog (Form4). On confirm it records the task in shared.tq53_work_mode: 0 for
 * the server test, 1 for client settings, 2 for the client test. For the client tasks it prepares
 * the port, then the dialog unloads itself and opens the test window Form2. The port lists in
 * Frame1 start disabled and follow the radio buttons, so only the two client options enable them.
 * For the server test the port is neither opened nor given a receive mode.
 */
#include "tq53_dialog.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/controls.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace legacy_connect {

using platform::place;

Tq53Dialog::Tq53Dialog(shell::DialogStyle style)
    : shell::PortListsDialog(QStringLiteral("Form4"), QStringLiteral("TQ53工作方式选择"), style.tq53_width, 3645, style)
{
    // style.tq53_left places every control, and style.tq53_width sets the dialog's width, so each
    // edition can lay it out differently.
    const int left = style.tq53_left;
    Option1 = place(new QRadioButton(QStringLiteral("服务器端测试"), this), {left, 480, 1815, 255},
                    QStringLiteral("Option1"));
    Option3 =
        place(new QRadioButton(QStringLiteral("客户端测试"), this), {left, 840, 1815, 255}, QStringLiteral("Option3"));
    Option2 =
        place(new QRadioButton(QStringLiteral("客户端设置"), this), {left, 1200, 1815, 255}, QStringLiteral("Option2"));

    Frame1 = place(new QGroupBox(QStringLiteral("串口设置"), this), {left, 1680, 2895, 1335}, QStringLiteral("Frame1"));
    add_port_lists(Frame1, 360, {.caption_left = 240, .list_left = 960, .list_width = 1575, .list_height = 330});
    Frame1->setEnabled(false);

    const auto buttons =
        add_buttons(3120, QStringLiteral("确定"), QStringLiteral("Command1"), QStringLiteral("Command2"),
                    {.left = left, .pitch = 1440, .width = 1335, .height = 375});
    Command1 = buttons[0];
    Command2 = buttons[1];

    // The server test uses the network only: the port lists do not apply.
    connect(Option1, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(true); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(true); });
    centreOn(nullptr);
}

void Tq53Dialog::confirm()
{
    if (Option1->isChecked()) {
        shell::shared.tq53_work_mode = 0;
    } else {
        const bool settings = Option2->isChecked();
        shell::shared.tq53_work_mode = settings ? 1 : 2;
        // The receive mode is chosen before the port opens. When open_port fails, the dialog stays
        // loaded and Form2 does not open.
        shell::set_receive_mode(settings ? 2 : 3);
        if (!open_port(platform::Icon::Information))
            return;
        // The window's tabs leave the status bar alone: the port panel says
        // here what the client tasks use.
        shell::show_port_in_use();
        // No option chosen: the client test, with DTR as it was.
        if (settings)
            shell::mainWin()->MSComm1.setDTREnable(true);
        else if (Option3->isChecked())
            shell::mainWin()->MSComm1.setDTREnable(false);
    }
    unload();
    shell::show_child(QStringLiteral("Form2"), 0, 0, 8280, 11500);
}

} // namespace legacy_connect
