#pragma once
// The wait window of a module's restart: it shows a growing row of ">" until
// the module reports that it is initialised and the reply handler unloads it,
// or the handshake that opened it ends as the port's device fails.
// Its exit button ends the program; a second button, placed below the
// window's visible area and so reached only by the keyboard, asks the module
// for its status again.
#include "platform/form.h"
#include "platform/timer.h"
#include <array>

class QLabel;
class QPushButton;

namespace shell {

class PowerCycleWaitWindow : public platform::Form {
    Q_OBJECT
public:
    PowerCycleWaitWindow();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;
    platform::Timer* Timer1;

private:
    QString progress_;
};

} // namespace shell
