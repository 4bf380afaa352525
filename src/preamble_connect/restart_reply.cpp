/*
 * Reads the module's answer to a mode-switch write while receive_mode is 19. A small state machine
 * held in the reply input goes from frame start to sync tail to the answer. An acknowledgement
 * sets receive_mode 14, resets the mode-query step and starts the status query 3 s later.
 */
#include "restart_reply.h"
#include "link_timers.h"
#include "shell/receive_mode.h"
#include "shell/reply_port.h"
#include "shell/shared.h"
#include "protocol/preamble_codes.h"
#include "protocol/preamble_reader.h"

namespace preamble_connect {

namespace {
enum State : qint16 { between_frames = 0, answer = 1, sync_tail = 100 };
}

void rx_restart_reply()
{
    using namespace protocol::preamble;
    shell::ReplyEvent event;
    protocol::ReplyInput& in = event.input();
    // Each pass handles one stage. A stage without enough bytes returns, and the state kept in the
    // input resumes at the next reply event.
    while (in.waiting() > 0) {
        switch (in.state()) {
        case sync_tail:
            if (!read_sync_tail(in, answer, switch_answer_length))
                return;
            break;
        case answer: {
            const std::optional<QByteArray> a = in.take(switch_answer_length);
            if (!a)
                return;
            // Anything but an acknowledgement: the next two bytes are read as
            // another answer.
            if (quint8(a->at(1)) == acknowledged) {
                shell::set_receive_mode(14);
                start_status_query(3000);
                shell::shared.mode_query_step = 0;
            }
            break;
        }
        default:
            if (!read_frame_start(in, sync_tail))
                return;
            break;
        }
    }
}

} // namespace preamble_connect
