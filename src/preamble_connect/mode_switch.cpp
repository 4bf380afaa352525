/*
 * Turns a mouse choice in the work-mode dialog into a one-byte write that moves the module to the
 * mode the chosen task needs. mode_switch_for picks the switch from the option's group, the
 * previous choice and the reported link mode. option_released refreshes the shared task flags and
 * sends the frame. It then sets receive_mode 19 for the module's answer and opens the restart
 * window with the matching notice.
 */
#include "mode_switch.h"
#include "preamble_mode_dialog.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include <QPushButton>

namespace preamble_connect {

using shell::shared;

std::optional<ModeSwitch> mode_switch_for(int option, bool previous_in_group, quint8 link_mode)
{
    using namespace protocol::preamble;
    // Options 1 to 3 form the GPRS group and options 4 and 5 the short-message group.
    const bool gprs_task = option <= 3;
    // Coming from the other group always switches the network mode, whatever the link mode is. For
    // example, option 4 after option 2 gives net_mode with short_message.
    if (!previous_in_group)
        return gprs_task ? ModeSwitch{code::net_mode, value::gprs,
                                      QStringLiteral("您设置了GPRS模式，模块已经重新启动，需要等待一点时间")}
                         : ModeSwitch{code::net_mode, value::short_message,
                                      QStringLiteral("您设置了SMS模式，模块已经重新启动，需要等待一点时间")};
    // Inside the GPRS group only options 1 and 2 can switch the link mode. Option 3, and options 4
    // and 5 inside their own group, yield no switch.
    if (option == 1 && link_mode != 0)
        return ModeSwitch{code::link_mode, value::identity_setting,
                          QStringLiteral("您设置了TQ52模块设置身份地址模式，模块已经重新启动，需要等待一点时间")};
    if (option == 2 && link_mode == 0)
        return ModeSwitch{code::link_mode, value::communication,
                          QStringLiteral("您设置了TQ52模块通信模式，模块已经重新启动，需要等待一点时间")};
    return std::nullopt;
}

void option_released(PreambleModeDialog& dialog, int option)
{
    // The flags still hold the previous selection here. copy_task_flags overwrites them next, so
    // this read must come first.
    const bool previous_in_group = option <= 3
                                       ? shared.want_address_setup || shared.want_comm_mode || shared.want_other_params
                                       : shared.want_sms_params || shared.want_sms_comm;
    dialog.copy_task_flags();
    const std::optional<ModeSwitch> sw = mode_switch_for(option, previous_in_group, shared.module_status[2]);
    // A switch is a command to the module: with the port closed (its device
    // failed, or a new connect could not open it) the user learns so, and
    // nothing of the switch is done.
    if (!sw || shell::refuse_closed_port())
        return;
    shared.io_bytes =
        protocol::preamble_command_frame(sw->code, protocol::preamble::sub::write, QByteArray(1, char(sw->value)));
    // Set before the frame goes out, so that the module's answer is read as a restart reply.
    shell::set_receive_mode(19);
    shell::mainWin()->MSComm1.Output(shared.io_bytes);
    dialog.Command1[PreambleModeDialog::enter_button]->setEnabled(false);
    // The restart window reads this notice when it loads, so the notice must be stored before
    // Form19 is shown.
    shared.restart_notice = sw->notice;
    shell::show_modal(QStringLiteral("Form19"));
}

} // namespace preamble_connect
