#pragma once
// What 进入 of the work-mode dialog does with the chosen task and what the
// handshake learnt of the module: open the task's window, or refuse with a
// message.
#include <QString>

namespace preamble_connect {

struct EnterDecision {
    // The window to open (empty when refused), its size in twips.
    QString window;
    int width = 0;
    int height = 0;
    // The refusal's message.
    QString message;
    // The refusal also puts the parser between frames.
    bool reset_parser = false;
};

// task: the selected option, 1 to 5, or 0 for none. net_mode 1 is GPRS;
// logged_on 1 is initialised and logged on; link_mode 0x80 is communication
// and 0 setting mode.
EnterDecision decide_enter(quint8 net_mode, int task, quint8 logged_on, quint8 link_mode);

} // namespace preamble_connect
