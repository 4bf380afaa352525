#pragma once
// The TQ53 work-mode dialog: server test (network only, the port is left
// alone), client settings or client test (the port opened with receive mode
// 2 or 3 and DTR raised or lowered); then the TQ53 test window opens.
#include "shell/port_lists_dialog.h"

class QGroupBox;
class QRadioButton;

namespace legacy_connect {

class Tq53Dialog : public shell::PortListsDialog {
    Q_OBJECT
public:
    explicit Tq53Dialog(shell::DialogStyle style = {});

    QRadioButton* Option1; // 服务器端测试
    QRadioButton* Option3; // 客户端测试
    QRadioButton* Option2; // 客户端设置
    QGroupBox* Frame1;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void confirm() override;
};

} // namespace legacy_connect
