/*
 * Reads the preamble family's frame start in two fields: single bytes until 1F, then the seven
 * remaining sync bytes as one field, so a mismatched tail is dropped whole and reading restarts
 * between frames.
 */
#include "preamble_reader.h"
#include "frames.h"

namespace protocol::preamble {

bool read_frame_start(ReplyInput& in, qint16 sync_state)
{
    const std::optional<QByteArray> b = in.take(1);
    if (!b)
        return false;
    if (b->at(0) == sync_preamble().at(0))
        in.expect(sync_state, 7);
    else
        in.expect(0, 1);
    return true;
}

bool read_sync_tail(ReplyInput& in, qint16 state, int bytes)
{
    const std::optional<QByteArray> tail = in.take(7);
    if (!tail)
        return false;
    if (*tail == sync_preamble().mid(1))
        in.expect(state, bytes);
    else
        in.expect(0, 1);
    return true;
}

} // namespace protocol::preamble
