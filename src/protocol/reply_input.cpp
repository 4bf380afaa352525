/*
 * Wraps a Port and a caller-owned parse state: take reads only a whole field, take_up_to reads
 * whatever waits up to n, and expect sets the state and the threshold together.
 */
#include "reply_input.h"

namespace protocol {

std::optional<QByteArray> ReplyInput::take(int n)
{
    if (n < 1 || port_.bytes_waiting() < n)
        return std::nullopt;
    return port_.read(n);
}

std::optional<QByteArray> ReplyInput::take_up_to(int n)
{
    const int waiting = port_.bytes_waiting();
    if (n < 1 || waiting < 1)
        return std::nullopt;
    return port_.read(qMin(n, waiting));
}

void ReplyInput::expect(qint16 state, int n)
{
    state_ = state;
    port_.set_read_length(n);
}

} // namespace protocol
