// Every control of every window has a name that assistive tools read: the
// caption it shows, or the caption beside it.
#include "every_window.h"
#include "harness/program.h"
#include "legacy_connect/tq52_dialog.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>

using harness::ProgramTest;

class ControlNames : public ProgramTest {};

TEST_F(ControlNames, EveryControlOfEveryWindowHasAName)
{
    start_to_welcome();
    // The main program's message window also shows the restart notice.
    accessibility::expect_every_control_named(main(), [] {
        shell::shared.restart_notice = QStringLiteral("您设置了GPRS模式，模块已经重新启动，需要等待一点时间");
    });
}

// A list and a value label are named by their captions, not by what they
// show, which assistive tools read as their value.
TEST_F(ControlNames, ListsAndValueLabelsKeepWhatTheyShowAsTheirValue)
{
    start();
    auto* dialog = static_cast<legacy_connect::Tq52Dialog*>(shell::load_window(QStringLiteral("Form5")));
    shell::shared.receive_mode = 5;
    auto* comm = static_cast<tq52::Tq52CommWindow*>(shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820));
    comm->Label1[2]->setText(QStringLiteral("9600bps"));
    struct Row {
        QWidget* control;
        QString name;
        QString value;
    };
    const Row rows[] = {
        {dialog->Combo1, QStringLiteral("串口号"), QStringLiteral("COM1")},
        {dialog->Combo2, QStringLiteral("波特率"), QStringLiteral("9600bps")},
        {comm->Label1[2], QStringLiteral("波特率"), QStringLiteral("9600bps")},
        {comm->Text1[2], QStringLiteral("发送区"), QString()},
    };
    for (const Row& r : rows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(r.control);
        EXPECT_EQ(iface->text(QAccessible::Name), r.name) << r.control->objectName().toStdString();
        EXPECT_EQ(iface->text(QAccessible::Value), r.value) << r.control->objectName().toStdString();
    }
    // Typing into the port list changes its value, not its name.
    dialog->Combo1->setEditText(QStringLiteral("COM3"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->Combo1);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("串口号"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("COM3"));
    dialog->unload();
}
