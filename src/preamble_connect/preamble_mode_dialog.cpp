/*
 * Builds and drives the work-mode dialog (Form14). 连接 stops any earlier handshake, opens the
 * chosen port and rate, sets receive_mode 14 and schedules the status query. The handshake later
 * calls offer_tasks, and the restart window calls return_to_connect_state. Releasing an option
 * goes to option_released. 进入 passes the reported module state and the chosen task to
 * decide_enter, which returns either a window to open or a message to show.
 */
#include "preamble_mode_dialog.h"
#include "enter_decision.h"
#include "link_timers.h"
#include "mode_switch.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/readable_colours.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

namespace preamble_connect {

using shell::shared;

void OptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first. The click that checks the option then happens before the signal
    // is emitted, so its handler sees the new selection.
    QRadioButton::mouseReleaseEvent(event);
    // Only a release inside the option counts. A press that is dragged off the option before
    // release emits nothing.
    if (rect().contains(event->position().toPoint()))
        emit releasedByMouse();
}

const QStringList& PreambleModeDialog::rate_entries()
{
    // Built once: the legacy rate list with 115200bps added. The same list goes to
    // open_port_from_lists, so each entry in the box stays one that the port can be opened with.
    static const QStringList r = shell::legacy_rate_entries() + QStringList{QStringLiteral("115200bps")};
    return r;
}

PreambleModeDialog::PreambleModeDialog() : platform::Form(QStringLiteral("Form14"))
{
    setWindowTitle(QStringLiteral("TQ52工作方式选择"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(platform::twips(3255), platform::twips(4185));
    if (QWidget* owner = shell::mainWin())
        move(owner->geometry().center() - rect().center());
    build();

    // Load: no task to enter and none to choose until a module has answered.
    Command1[enter_button]->setEnabled(false);
    // An auto-exclusive radio button that is checked cannot be unchecked directly. Exclusivity is
    // therefore lifted around setChecked(false) and then restored, so that the five options
    // exclude each other again.
    for (OptionButton* o : options()) {
        o->setEnabled(false);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void PreambleModeDialog::build()
{
    using platform::place;
    Frame1 =
        place(new QGroupBox(this), {120, 60, 3015, 3615}, QStringLiteral("Frame1"), QStringLiteral("工作方式选择"));

    // The two coloured options grey as the others do while disabled.
    auto option = [this](const char* name, const QString& text, int top, const QColor& colour = {}) {
        auto* o = place(new OptionButton(text, Frame1), {240, top, 2655, 300}, QLatin1String(name));
        // The default QColor is invalid, so the options given no colour keep the standard text
        // colour.
        if (colour.isValid())
            platform::setTextColour(o, colour);
        return o;
    };
    // Option2 sits above Option1 on screen, while options() and the task numbers keep the Option1
    // to Option5 order.
    Option2 = option("Option2", QStringLiteral("TQ52通信方式"), 240, QColor(0, 0, 255));
    Option1 = option("Option1", QStringLiteral("TQ52身份地址设置"), 600, QColor(128, 0, 0));
    Option3 = option("Option3", QStringLiteral("TQ52其他参数设置"), 960);
    Line1 = place(new QFrame(Frame1), {0, 1320, 3015, 30}, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Option4 = option("Option4", QStringLiteral("TQ31参数设置"), 1440);
    Option5 = option("Option5", QStringLiteral("TQ31通信测试"), 1800);

    Label2 = place(new QLabel(QStringLiteral("串口号"), Frame1), {240, 2220, 900, 300}, QStringLiteral("Label2"));
    Combo1 = place(new QComboBox(Frame1), {1200, 2160, 1575, 315}, QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    for (int i = 1; i <= 8; ++i)
        Combo1->addItem(QStringLiteral("COM%1").arg(i));
    // The box is editable, so a port other than COM1 to COM8 can be typed in.
    Combo1->setEditText(QStringLiteral("COM1"));
    platform::nameAfterCaption(Combo1, Label2);

    Label1 = place(new QLabel(QStringLiteral("波特率"), Frame1), {240, 2640, 900, 300}, QStringLiteral("Label1"));
    Combo2 = place(new QComboBox(Frame1), {1200, 2580, 1575, 315}, QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->addItems(rate_entries());
    Combo2->setEditText(QStringLiteral("9600bps"));
    platform::nameAfterCaption(Combo2, Label1);

    const QString captions[] = {QStringLiteral("连接"), QStringLiteral("取消"), QStringLiteral("进入")};
    // Made from left to right, the order Tab follows: from the chosen task
    // Tab reaches 进入 before 取消.
    const ButtonItem left_to_right[] = {connect_button, enter_button, cancel_button};
    // Command1 is indexed by ButtonItem, not by column. For example, column 1 holds enter_button
    // (index 2) at x = 120 + 960 = 1080.
    for (int column = 0; column < 3; ++column) {
        const ButtonItem i = left_to_right[column];
        Command1[i] = place(new QPushButton(captions[i], Frame1), {120 + column * 960, 3060, 855, 375},
                            platform::itemName(QStringLiteral("Command1"), i));
    }
    PBar = place(new QProgressBar(this), {120, 3720, 3015, 255}, QStringLiteral("PBar"), QStringLiteral("连接进度"));
    PBar->setRange(0, 5);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    connect(Command1[connect_button], &QPushButton::clicked, this, [this] { connect_clicked(); });
    connect(Command1[cancel_button], &QPushButton::clicked, this, [this] { cancel_clicked(); });
    connect(Command1[enter_button], &QPushButton::clicked, this, [this] { enter_clicked(); });
    const auto opts = options();
    for (int i = 0; i < 5; ++i)
        connect(opts[size_t(i)], &OptionButton::releasedByMouse, this, [this, i] { option_released(*this, i + 1); });
}

int PreambleModeDialog::selected_task() const
{
    const auto opts = options();
    for (int i = 0; i < 5; ++i)
        if (opts[size_t(i)]->isChecked())
            return i + 1;
    // Reached when no option is checked, as after the constructor clears all five.
    return 0;
}

void PreambleModeDialog::copy_task_flags() const
{
    shared.want_address_setup = Option1->isChecked();
    shared.want_comm_mode = Option2->isChecked();
    shared.want_other_params = Option3->isChecked();
    shared.want_sms_params = Option4->isChecked();
    shared.want_sms_comm = Option5->isChecked();
}

void PreambleModeDialog::set_port_controls_enabled(bool on)
{
    for (QWidget* c : std::initializer_list<QWidget*>{Label1, Label2, Combo1, Combo2, Command1[connect_button]})
        c->setEnabled(on);
}

void PreambleModeDialog::enable_retry_controls()
{
    // Unlike enable_connect_controls, this leaves 取消 as it is and enables the options.
    Command1[connect_button]->setEnabled(true);
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
    for (OptionButton* o : options())
        o->setEnabled(true);
}

void PreambleModeDialog::enable_connect_controls()
{
    Command1[connect_button]->setEnabled(true);
    Command1[cancel_button]->setEnabled(true);
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
}

void PreambleModeDialog::return_to_connect_state()
{
    for (OptionButton* o : options())
        o->setEnabled(false);
    set_port_controls_enabled(true);
    Command1[cancel_button]->setEnabled(true);
    Command1[enter_button]->setEnabled(false);
}

void PreambleModeDialog::offer_tasks()
{
    // A module_status[1] of 1 is treated as logged on, and module_status[2] picks the preselected
    // GPRS task.
    const bool logged_on = shared.module_status[1] == 1;
    // With module_net_mode[0] equal to 1, the short-message tasks are always offered. The GPRS
    // tasks are offered only when the module is logged on; otherwise only Option3 is offered. A
    // nonzero module_status[2] preselects Option2, and zero preselects Option1.
    if (shared.module_net_mode[0] == 1) {
        Option4->setEnabled(true);
        Option5->setEnabled(true);
        if (logged_on) {
            Option1->setEnabled(true);
            Option2->setEnabled(true);
            Option3->setEnabled(true);
            (shared.module_status[2] != 0 ? Option2 : Option1)->setChecked(true);
        } else {
            Option3->setEnabled(true);
            Option3->setChecked(true);
        }
        // A module not yet on the network may be connected again.
        set_port_controls_enabled(!logged_on);
    } else {
        // In any other network mode, the GPRS tasks depend on gprs_option_flag[0], Option4 is
        // preselected, and the port can't be changed.
        const bool gprs_too = shared.gprs_option_flag[0] == 1;
        for (OptionButton* o : {Option1, Option2, Option3})
            o->setEnabled(gprs_too);
        Option4->setEnabled(true);
        Option5->setEnabled(true);
        set_port_controls_enabled(false);
        Option4->setChecked(true);
    }
    // 进入 and 取消 become usable whichever branch ran.
    Command1[enter_button]->setEnabled(true);
    Command1[cancel_button]->setEnabled(true);
}

void PreambleModeDialog::connect_clicked()
{
    shell::MainWindow* w = shell::mainWin();
    // The port closes first: nothing of an earlier handshake may go on.
    stop_link_timers();
    try {
        // On failure the error is reported and the controls stay as they were, so 连接 can be tried
        // again.
        shell::open_port_from_lists(Combo1->currentText(), Combo2->currentText(), rate_entries());
    } catch (const platform::CommError& e) {
        shell::report_port_error(e, platform::Icon::Exclamation);
        return;
    }
    Command1[connect_button]->setEnabled(false);
    for (OptionButton* o : options())
        o->setEnabled(false);
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    // DTR is dropped early for tasks 3 and 4, before the notice, and for every task after it.
    if (Option3->isChecked() || Option4->isChecked())
        w->MSComm1.setDTREnable(false);
    platform::msgBox(QStringLiteral("请确认您的模块信号指示灯已经不在闪烁，否则模块和计算机通信不正常。"),
                     platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("注意：系统提示！！！"));
    // Unloaded under the notice: its link timers have stopped for good.
    if (isUnloaded())
        return;
    // The port may have closed under the notice: no handshake on it.
    if (shell::refuse_closed_port()) {
        enable_connect_controls();
        return;
    }
    w->MSComm1.setDTREnable(false);
    // The query goes out 100 ms later, after the receive mode, the flags and the step below are
    // set in this same call.
    start_status_query(100);
    shell::set_receive_mode(14);
    copy_task_flags();
    // Restarts the sequence of mode queries from its first step.
    shared.mode_query_step = 0;
}

void PreambleModeDialog::cancel_clicked()
{
    // The port closes before the unload, whose onUnload then stops the link timers.
    shell::close_port_if_open();
    unload();
}

void PreambleModeDialog::enter_clicked()
{
    // The shared flags follow the current selection before either a window opens or a message
    // shows.
    copy_task_flags();
    const EnterDecision d =
        decide_enter(shared.module_net_mode[0], selected_task(), shared.module_status[1], shared.module_status[2]);
    if (!d.window.isEmpty()) {
        // The port stays open for the window, which takes it over.
        unload();
        shell::show_child(d.window, 0, 0, d.height, d.width);
        return;
    }
    platform::msgBox(d.message, platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("系统提示"));
    // Only some refusals reset the parser: state 0, expecting field 0 of length 1.
    if (d.reset_parser) {
        shared.parse_state = 0;
        shell::expect_field(0, 1);
    }
    // The dialog may have been unloaded while the message box was open, so its controls are
    // touched only if it is still loaded.
    if (!isUnloaded())
        enable_retry_controls();
}

// Stops the link timers whichever way the dialog goes, so that no query outlives it.
void PreambleModeDialog::onUnload() { stop_link_timers(); }

} // namespace preamble_connect
