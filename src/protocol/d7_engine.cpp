/*
 * Runs the D7 reply state machine. run calls step while the port reports waiting bytes. step reads
 * single bytes while waiting for the head or the code, and otherwise hands the field of the
 * current state to ReplyFields.
 */
#include "d7_engine.h"
#include "d7_codes.h"

namespace protocol::d7 {

D7Engine::D7Engine(D7Table table)
    : unknown_code_to_head_(table.unknown_code_to_head),
      no_head_(table.no_head),
      fields_(std::move(table.codes), std::move(table.fields))
{}

void D7Engine::run(ReplyInput& in)
{
    while (in.waiting() != 0)
        if (!step(in))
            return;
}

bool D7Engine::step(ReplyInput& in)
{
    const qint16 state = in.state();
    if (state == wait_head || state == wait_code) {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        const quint8 v = quint8(b->at(0));
        // With no_head_ the head state is skipped and the byte is read as a code at once.
        if (state == wait_head && !no_head_) {
            if (v == head)
                in.expect(wait_code, 1);
            return true;
        }
        if (!fields_.start(in, v) && unknown_code_to_head_)
            in.expect(wait_head, 1);
        return true;
    }

    const Field* f = fields_.field(state);
    if (!f) {
        // A position left by another handler: start between frames.
        in.expect(wait_head, 1);
        return true;
    }
    return fields_.read(in, *f);
}

} // namespace protocol::d7
