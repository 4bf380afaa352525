#pragma once
// Form6: the continuous serial send of the TQ53 test window. "开始" starts a
// run: 100 ms later, and then every interval that the box holds at each tick,
// Form2's send area goes out once in Form2's send mode and the count of sends
// goes up. "停止" closes the dialog, which ends the run. An interval of 0 (or
// a text that is no whole number from 0 to 65535) leaves no further tick.
#include "platform/form.h"
#include "platform/timer.h"
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq53 {

class SerialContinuousSendDialog : public platform::Form {
    Q_OBJECT
public:
    enum ButtonItem : int { start_button = 0, stop_button = 1 };

    SerialContinuousSendDialog();

    QLineEdit* Text1; // the interval in ms
    QLabel* Label2;   // the count of sends
    std::array<QPushButton*, 2> Command1{};
    platform::Timer* Timer1;

    // The interval that the box's text gives the timer.
    static int interval_of(const QString& text);

private:
    void start_run();
    void tick();
};

} // namespace tq53
