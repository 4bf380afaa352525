/*
 * Outcome's factories build what a field reader returns, and ReplyFields turns it into the next
 * expect call: Stay awaits the same field again, Next moves to another state with a chosen or
 * table length, and End goes between frames before the action runs. Codes are looked up by byte
 * and fields by state, linearly, and the first match wins.
 */
#include "reply_fields.h"

namespace protocol {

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

ReplyFields::ReplyFields(std::vector<Code> codes, std::vector<Field> fields)
    : codes_(std::move(codes)), fields_(std::move(fields))
{}

const Field* ReplyFields::field(qint16 state) const
{
    for (const Field& f : fields_)
        if (f.state == state)
            return &f;
    return nullptr;
}

const Code* ReplyFields::code(quint8 c) const
{
    for (const Code& k : codes_)
        if (k.code == c)
            return &k;
    return nullptr;
}

int ReplyFields::length_of(const Field& f) const { return f.length > 0 ? f.length : variable_length_; }

bool ReplyFields::start(ReplyInput& in, quint8 c)
{
    const Code* k = code(c);
    if (!k)
        return false;
    const Field* f = field(k->state);
    // A first field of length 0, or no field at all, is awaited with one byte, so the threshold
    // never drops below 1.
    variable_length_ = f && f->length > 0 ? f->length : 1;
    in.expect(k->state, variable_length_);
    if (k->action)
        k->action();
    return true;
}

bool ReplyFields::read(ReplyInput& in, const Field& f)
{
    const int n = length_of(f);
    const std::optional<QByteArray> bytes = f.up_to ? in.take_up_to(n) : in.take(n);
    if (!bytes)
        return false;
    Outcome o = f.read(*bytes);
    switch (o.kind) {
    case Outcome::Kind::Stay:
        in.expect(f.state, n);
        break;
    case Outcome::Kind::Next: {
        const Field* g = field(o.next_state);
        // For example, Outcome::next(15) with no length, where state 15's field has length 4,
        // waits for 4 bytes; if that field had length 0, it would wait for 1.
        const int len = o.next_length > 0 ? o.next_length : (g && g->length > 0 ? g->length : 1);
        variable_length_ = len;
        in.expect(o.next_state, len);
        break;
    }
    case Outcome::Kind::End:
        in.expect(between_frames, 1);
        if (o.action)
            o.action();
        break;
    }
    return true;
}

} // namespace protocol
