#pragma once
// The TQ54 work-mode dialog: opens the port with the chosen number and rate,
// shows them in the status bar and opens the TQ54 test window. Built apart
// from the shell (library shell_tq54), as the classic edition has no TQ54.
#include "platform/form.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace shell {

class Form13 : public platform::Form {
    Q_OBJECT
public:
    Form13();

    QGroupBox* Frame1;
    QComboBox* Combo1; // port list
    QComboBox* Combo2; // rate list
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void confirm();
};

} // namespace shell
