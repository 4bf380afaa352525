#pragma once
// The TQ52 work-mode dialog: the task (communication, identity address or
// other parameters) and the port. Its confirm opens the port and starts the
// legacy connect handshake, whose reply handlers open the TQ52 window that
// fits the module; the dialog stays open, disabled, until then.
#include "shell/port_lists_dialog.h"

class QGroupBox;
class QRadioButton;

namespace legacy_connect {

class Tq52Dialog : public shell::PortListsDialog {
    Q_OBJECT
public:
    explicit Tq52Dialog(shell::DialogStyle style = {});

    QGroupBox* Frame1;
    QRadioButton* Option1; // 身份地址设置
    QRadioButton* Option2; // 模块通信方式
    QRadioButton* Option3; // 其他参数设置
    std::array<QPushButton*, 2> Command1{};

    // Enables or disables both buttons and the frame.
    void set_usable(bool on);

private:
    void confirm() override;
};

// Gives the dialog back to the user (buttons and frame enabled) after a
// handshake that ended without opening a window; nothing when it is not open.
void give_back_tq52_dialog();

} // namespace legacy_connect
