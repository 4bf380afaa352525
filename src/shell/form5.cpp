/*
 * Dialog where the user picks one of three ways to work with a TQ52 module, plus the port and rate
 * to use. Confirm opens the port from the two lists, disables the dialog and shows a notice. It
 * then starts the handshake: DTR up, main.Timer2 at 100 ms and receive mode 9, with shared flags
 * recording which option was picked. The dialog stays disabled until give_back_form5 enables it
 * again; Cancel closes the port and unloads the dialog.
 */
#include "form5.h"
#include "main_window.h"
#include "port_lists.h"
#include "port_open.h"
#include "receive_mode.h"
#include "shared.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

Form5::Form5() : platform::Form(QStringLiteral("Form5"))
{
    setWindowTitle(QStringLiteral("TQ52工作方式选择"));
    makeFixedDialog(3840, 3960);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(platform::twipsRect(120, 120, 3600, 2880));
    Option2 = new QRadioButton(QStringLiteral("模块通信方式"), Frame1);
    Option2->setGeometry(platform::twipsRect(360, 240, 2640, 360));
    Option1 = new QRadioButton(QStringLiteral("身份地址设置"), Frame1);
    Option1->setGeometry(platform::twipsRect(360, 720, 2640, 360));
    Option3 = new QRadioButton(QStringLiteral("其他参数设置"), Frame1);
    Option3->setGeometry(platform::twipsRect(360, 1200, 2640, 360));
    // The top option is checked by default, so a confirm without a choice leaves every settings
    // flag false.
    Option2->setChecked(true);

    const PortLists lists = add_port_lists(Frame1, 1740);
    Combo1 = lists.port;
    Combo2 = lists.rate;

    const QString captions[] = {QStringLiteral("确认"), QStringLiteral("取消")};
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(captions[i], this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // The buttons sit 1800 twips apart: index 0 at x 360 and index 1 at x 2160.
        Command1[size_t(i)]->setGeometry(platform::twipsRect(360 + 1800 * i, 3240, 1215, 435));
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { cancel(); });
    centreOn(mainWin());
}

void Form5::set_usable(bool on)
{
    for (QPushButton* b : Command1)
        b->setEnabled(on);
    Frame1->setEnabled(on);
}

void Form5::confirm()
{
    try {
        // A failed open reports the error and returns before anything is disabled, so the dialog
        // stays usable for another try.
        open_port_from_lists(Combo1->currentText(), Combo2->currentText(), legacy_rate_entries());
    } catch (const platform::CommError& e) {
        report_port_error(e, platform::Icon::Exclamation);
        return;
    }
    // Disabled before the notice so that neither button can start a second open while the box is
    // up; give_back_form5 is what enables it again.
    set_usable(false);
    platform::msgBox(QStringLiteral("请确认您的模块信号指示灯已经不在闪烁，否则模块和计算机通信不正常。"), platform::Buttons::Ok,
                     platform::Icon::Information, QStringLiteral("注意：系统提示！！！"));
    // A handler that ran under the notice may have opened a window and
    // unloaded the dialog: no second handshake then.
    if (isUnloaded())
        return;
    MainWindow* w = mainWin();
    w->MSComm1.setDTREnable(true);
    // Option1 or Option3 selects the settings path; the default Option2 leaves all three shared
    // flags false.
    shared.want_setting_mode = Option1->isChecked() || Option3->isChecked();
    w->Timer2->setInterval(100);
    w->Timer2->setEnabled(true);
    set_receive_mode(9);
    shared.want_address_setup = Option1->isChecked();
    shared.want_other_params = Option3->isChecked();
}

void Form5::cancel()
{
    close_port_if_open();
    unload();
}

void give_back_form5()
{
    if (auto* f = platform::findForm<Form5>(QStringLiteral("Form5")))
        f->set_usable(true);
}

} // namespace shell
