/*
 * Reads whole fields from the main window's port into shared.io_bytes and follows the 1F sync
 * preamble for the preamble reply handlers.
 */
#include "reader.h"
#include "shell/frames.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"

namespace shell::preamble {

bool take_bytes(int n)
{
    platform::CommPort& port = mainWin()->MSComm1;
    if (port.InBufferCount() < n)
        return false;
    // The read length is set to n first, so Input() returns exactly the n bytes counted above.
    port.setInputLen(n);
    shared.io_bytes = port.Input();
    return true;
}

void read_frame_start(qint16 sync_state)
{
    if (!take_bytes(1))
        return;
    if (quint8(shared.io_bytes.at(0)) == 0x1F)
        expect_field(sync_state, 7);
    else
        expect_field(0, 1);
}

bool read_sync_tail(qint16 state, int bytes)
{
    if (!take_bytes(7))
        return false;
    // read_frame_start has already taken the 1F, so the match is against the preamble from its
    // second byte.
    if (shared.io_bytes == sync_preamble().mid(1))
        expect_field(state, bytes);
    else
        expect_field(0, 1);
    return true;
}

} // namespace shell::preamble
