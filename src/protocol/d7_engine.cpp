#include "d7_engine.h"
#include "d7_codes.h"

namespace protocol::d7 {

Outcome Outcome::end(std::function<void()> action)
{
    Outcome o;
    o.kind = Kind::End;
    o.action = std::move(action);
    return o;
}

Outcome Outcome::stay()
{
    Outcome o;
    o.kind = Kind::Stay;
    return o;
}

Outcome Outcome::next(qint16 state, int length)
{
    Outcome o;
    o.kind = Kind::Next;
    o.next_state = state;
    o.next_length = length;
    return o;
}

D7Engine::D7Engine(D7Table table) : table_(std::move(table)) {}

const Field* D7Engine::field(qint16 state) const
{
    for (const Field& f : table_.fields)
        if (f.state == state)
            return &f;
    return nullptr;
}

const Code* D7Engine::code(quint8 c) const
{
    for (const Code& k : table_.codes)
        if (k.code == c)
            return &k;
    return nullptr;
}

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
        if (state == wait_head && !table_.no_head) {
            if (v == head)
                in.expect(wait_code, 1);
            return true;
        }
        if (const Code* k = code(v)) {
            const Field* f = field(k->state);
            variable_length_ = f && f->length > 0 ? f->length : 1;
            in.expect(k->state, variable_length_);
            if (k->action)
                k->action();
        } else if (table_.unknown_code_to_head) {
            in.expect(wait_head, 1);
        }
        return true;
    }

    const Field* f = field(state);
    if (!f) {
        // A position left by another handler: start between frames.
        in.expect(wait_head, 1);
        return true;
    }
    const int n = f->length > 0 ? f->length : variable_length_;
    const std::optional<QByteArray> bytes = in.take(n);
    if (!bytes)
        return false;
    Outcome o = f->read(*bytes);
    switch (o.kind) {
    case Outcome::Kind::Stay:
        in.expect(state, n);
        break;
    case Outcome::Kind::Next: {
        const Field* g = field(o.next_state);
        const int len = o.next_length > 0 ? o.next_length : (g && g->length > 0 ? g->length : 1);
        variable_length_ = len;
        in.expect(o.next_state, len);
        break;
    }
    case Outcome::Kind::End:
        in.expect(wait_head, 1);
        if (o.action)
            o.action();
        break;
    }
    return true;
}

} // namespace protocol::d7
