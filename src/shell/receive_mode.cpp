/*
 * Keeps receive_mode, parse_state and the port's threshold and read length in step.
 */
#include "receive_mode.h"
#include "main_window.h"
#include "shared.h"

namespace shell {

void set_receive_mode(qint16 mode)
{
    shared.receive_mode = mode;
    expect_field(0, 1);
}

void set_read_length(int n)
{
    // With no main window, only parse_state changes and the port keeps its settings.
    if (MainWindow* w = mainWin()) {
        w->MSComm1.setRThreshold(n);
        w->MSComm1.setInputLen(n);
    }
}

void expect_field(qint16 state, int n)
{
    shared.parse_state = state;
    set_read_length(n);
}

} // namespace shell
