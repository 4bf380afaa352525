#include "receive_mode.h"
#include "main_window.h"
#include "shared.h"

namespace shell {

void set_receive_mode(qint16 mode)
{
    shared.receive_mode = mode;
    shared.parse_state = 0;
    if (MainWindow* w = mainWin()) {
        w->MSComm1.setRThreshold(1);
        w->MSComm1.setInputLen(1);
    }
}

} // namespace shell
