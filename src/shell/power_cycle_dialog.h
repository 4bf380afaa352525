#pragma once
// The count-down dialog that asks for a power cycle of the module. Its
// message comes from dialog_text and its answer goes to dialog_ok; nobody
// answering within 45 s ends the program. The handshake that asks closes it
// when the port's device fails.
#include "platform/form.h"
#include "platform/timer.h"

class QLabel;
class QPushButton;

namespace shell {

class PowerCycleDialog : public platform::Form {
    Q_OBJECT
public:
    PowerCycleDialog();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    platform::Timer* Timer1;

private:
    void tick();
    void answer(bool ok);

    int count_ = 45;
};

} // namespace shell
