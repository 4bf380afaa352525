#pragma once
// The TQ54 work-mode dialog: opens the port with the chosen number and rate,
// shows them in the status bar and opens the TQ54 test window. It lives with
// the TQ54 and not with the shell, as the classic edition has no TQ54.
#include "shell/port_lists_dialog.h"

class QGroupBox;

namespace tq54 {

class Tq54Dialog : public shell::PortListsDialog {
    Q_OBJECT
public:
    Tq54Dialog();

    QGroupBox* Frame1;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void confirm() override;
};

} // namespace tq54
