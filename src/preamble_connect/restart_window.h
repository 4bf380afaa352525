#pragma once
// The restart window after a mode switch: it closes the port 200 ms after it
// opens, counts 50 s while the module restarts, and then gives the work-mode
// dialog back in its connect state.
#include "platform/form.h"
#include "platform/timer.h"

class QLabel;
class QProgressBar;

namespace preamble_connect {

class RestartWindow : public platform::Form {
    Q_OBJECT
public:
    RestartWindow();

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    // Every second: the count.
    platform::Timer* Timer1;
    // Once, 200 ms after the load: closes the port.
    platform::Timer* Timer2;
    // Seconds counted so far, 0 to 50.
    quint8 restart_seconds = 0;

private:
    void count_second();
};

} // namespace preamble_connect
