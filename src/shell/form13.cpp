/*
 * Builds the TQ54 work-mode dialog and acts on its buttons. Confirm opens the port from the two
 * lists; only when that succeeds does it turn DTR on, show the port and rate in the status bar,
 * select receive mode 13 and replace itself with Form12. Cancel closes the port if it is open and
 * unloads.
 */
#include "form13.h"
#include "main_window.h"
#include "port_lists.h"
#include "port_open.h"
#include "receive_mode.h"
#include "status.h"
#include "windows.h"
#include "platform/geometry.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace shell {

Form13::Form13() : platform::Form(QStringLiteral("Form13"))
{
    setWindowTitle(QStringLiteral("TQ54工作方式选择"));
    makeFixedDialog(3840, 2520);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(platform::twipsRect(120, 120, 3600, 1440));
    const PortLists lists = add_port_lists(Frame1, 300);
    Combo1 = lists.port;
    Combo2 = lists.rate;

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::twipsRect(360, 1800, 1215, 435));
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(platform::twipsRect(2160, 1800, 1215, 435));
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        close_port_if_open();
        unload();
    });
    centreOn(mainWin());
}

void Form13::confirm()
{
    try {
        open_port_from_lists(Combo1->currentText(), Combo2->currentText(), legacy_rate_entries());
    } catch (const platform::CommError& e) {
        report_port_error(e, platform::Icon::Exclamation);
        return;
    }
    mainWin()->MSComm1.setDTREnable(true);
    // Shown as port,rate: the two list texts joined by a comma.
    show_port_text(Combo1->currentText() + QLatin1Char(',') + Combo2->currentText());
    set_receive_mode(13);
    unload();
    show_child(QStringLiteral("Form12"), 0, 0, 8280, 11280);
}

} // namespace shell
