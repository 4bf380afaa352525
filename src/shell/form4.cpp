/*
 * Builds the TQ53 work-mode dialog with three choices, the port lists and two buttons. Confirm
 * records the choice in shared.tq53_work_mode: 0 for the server test, 1 for client settings, 2 for
 * the client test. The client choices also select receive mode 2 or 3 and open the port from the
 * lists. Every path that gets past the port opens Form2 in place of the dialog.
 */
#include "form4.h"
#include "main_window.h"
#include "port_lists.h"
#include "port_open.h"
#include "receive_mode.h"
#include "shared.h"
#include "windows.h"
#include "platform/geometry.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

Form4::Form4() : platform::Form(QStringLiteral("Form4"))
{
    setWindowTitle(QStringLiteral("TQ53工作方式选择"));
    makeFixedDialog(3840, 4080);

    Option1 = new QRadioButton(QStringLiteral("服务器端测试"), this);
    Option1->setGeometry(platform::twipsRect(480, 240, 2640, 360));
    Option3 = new QRadioButton(QStringLiteral("客户端测试"), this);
    Option3->setGeometry(platform::twipsRect(480, 720, 2640, 360));
    Option2 = new QRadioButton(QStringLiteral("客户端设置"), this);
    Option2->setGeometry(platform::twipsRect(480, 1200, 2640, 360));

    Frame1 = new QGroupBox(QStringLiteral("串口设置"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(platform::twipsRect(120, 1680, 3600, 1440));
    const PortLists lists = add_port_lists(Frame1, 300);
    Combo1 = lists.port;
    Combo2 = lists.rate;
    // Disabled at the start because no option is checked yet; the two client options enable it.
    Frame1->setEnabled(false);

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::twipsRect(360, 3360, 1215, 435));
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(platform::twipsRect(2160, 3360, 1215, 435));

    // The server test uses the network only: the port lists do not apply.
    connect(Option1, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(true); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Frame1->setEnabled(true); });
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        close_port_if_open();
        unload();
    });
    centreOn(nullptr);
}

void Form4::confirm()
{
    if (Option1->isChecked()) {
        // The server test neither opens the port nor changes the receive mode.
        shared.tq53_work_mode = 0;
    } else {
        const bool settings = Option2->isChecked();
        shared.tq53_work_mode = settings ? 1 : 2;
        // The receive mode is set before the port opens, so it stays changed when opening fails
        // and confirm returns with the dialog still open.
        set_receive_mode(settings ? 2 : 3);
        try {
            open_port_from_lists(Combo1->currentText(), Combo2->currentText(), legacy_rate_entries());
        } catch (const platform::CommError& e) {
            report_port_error(e, platform::Icon::Information);
            return;
        }
        // No option chosen: the client test, with DTR as it was.
        if (settings)
            mainWin()->MSComm1.setDTREnable(true);
        else if (Option3->isChecked())
            mainWin()->MSComm1.setDTREnable(false);
    }
    unload();
    show_child(QStringLiteral("Form2"), 0, 0, 8280, 11500);
}

} // namespace shell
