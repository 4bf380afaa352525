// Every control of every window has a name that assistive tools read: the
// caption it shows, or the caption beside it.
#include "unnamed_controls.h"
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
    // What the openers of the windows set first: the texts of the message
    // windows, the task of the settings window and the work mode in which the
    // communication window shows all its controls.
    auto as_opened = [] {
        shell::shared.dialog_text = QStringLiteral("模块工作方式不对，请重新启动模块");
        shell::shared.restart_notice = QStringLiteral("您设置了GPRS模式，模块已经重新启动，需要等待一点时间");
        shell::shared.want_other_params = true;
        shell::shared.receive_mode = 4;
    };

    QStringList unnamed = accessibility::unnamed_controls(main());
    QStringList windows = shell::registered_windows();
    windows.sort();
    ASSERT_FALSE(windows.isEmpty());
    for (const QString& name : windows) {
        as_opened();
        platform::Form* f = shell::load_window(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        unnamed += accessibility::unnamed_controls(f);
        f->unload();
        harness::settle();
    }
    // The address calculator, opened from the tool menu.
    main()->calc_address->trigger();
    platform::Form* calculator = form(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    unnamed += accessibility::unnamed_controls(calculator);

    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a name:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
}

// A list and a value label are named by their captions, not by what they
// show, which assistive tools read as their value.
TEST_F(ControlNames, ListsAndValueLabelsKeepWhatTheyShowAsTheirValue)
{
    start();
    auto* dialog = static_cast<shell::Tq52Dialog*>(shell::load_window(QStringLiteral("Form5")));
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
