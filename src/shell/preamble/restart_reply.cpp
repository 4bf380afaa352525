/*
 * Waits for the module's answer to a restart while receive_mode is 19. After a 1F sync preamble it
 * reads a two-byte answer. A second byte of 01 hands the port to mode 14 and starts a status query
 * with 3000.
 */
#include "restart_reply.h"
#include "link_timers.h"
#include "reader.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"

namespace shell::preamble {

namespace {
enum State : qint16 { between_frames = 0, answer = 1, sync_tail = 100 };
}

void rx_restart_reply()
{
    platform::CommPort& port = mainWin()->MSComm1;
    // The loop also checks receive_mode, so once set_receive_mode(14) runs, the remaining bytes
    // are left for the mode-14 handler.
    while (port.InBufferCount() > 0 && shared.receive_mode == 19) {
        switch (shared.parse_state) {
        case sync_tail:
            if (!read_sync_tail(answer, 2))
                return;
            break;
        case answer:
            if (!take_bytes(2))
                return;
            // Anything but an acknowledgement: the next two bytes are read as
            // another answer.
            if (quint8(shared.io_bytes.at(1)) == 0x01) {
                // set_receive_mode puts parse_state back to 0, so the mode-14 parser starts
                // between frames.
                set_receive_mode(14);
                start_status_query(3000);
                shared.mode_query_step = 0;
            }
            break;
        default:
            read_frame_start(sync_tail);
            break;
        }
    }
}

} // namespace shell::preamble
