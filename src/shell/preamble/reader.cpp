#include "reader.h"
#include "shell/frames.h"
#include "shell/main_window.h"
#include "shell/shared.h"

namespace shell::preamble {

void next_field(qint16 state, int bytes)
{
    shared.parse_state = state;
    platform::CommPort& port = mainWin()->MSComm1;
    port.setRThreshold(bytes);
    port.setInputLen(bytes);
}

bool take_bytes(int n)
{
    platform::CommPort& port = mainWin()->MSComm1;
    if (port.InBufferCount() < n)
        return false;
    port.setInputLen(n);
    shared.io_bytes = port.Input();
    return true;
}

void read_frame_start(qint16 sync_state)
{
    if (!take_bytes(1))
        return;
    if (quint8(shared.io_bytes.at(0)) == 0x1F)
        next_field(sync_state, 7);
    else
        next_field(0, 1);
}

bool read_sync_tail(qint16 state, int bytes)
{
    if (!take_bytes(7))
        return false;
    if (shared.io_bytes == sync_preamble().mid(1))
        next_field(state, bytes);
    else
        next_field(0, 1);
    return true;
}

} // namespace shell::preamble
