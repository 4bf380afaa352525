#pragma once
// The wait window of an identity-address write: it shows a growing row of ">"
// until the reply handler unloads it, and gives up by itself after 90 s; a
// port closed under it ends the wait at the next tick, without a box.
#include "platform/form.h"
#include "platform/timer.h"

class QLabel;

namespace shell {

class IdentityWaitWindow : public platform::Form {
    Q_OBJECT
public:
    IdentityWaitWindow();

    QLabel* Label1;
    platform::Timer* Timer1;

private:
    void tick();

    QString progress_;
    int count_ = 0;
};

} // namespace shell
