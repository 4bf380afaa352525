/*
 * Reads D7 replies from the main window's port field by field, as a table describes them. Each
 * call works through the waiting bytes. First comes a head byte, then a code byte that the table
 * maps to a field state and length. Then come fields whose read returns an Outcome to stay, to
 * move to another field, or to end the frame. The position lives in shared.parse_state between
 * calls, so one frame may span several receive events.
 */
#include "d7_parser.h"
#include "dispatcher.h"
#include "frames.h"
#include "main_window.h"
#include "receive_mode.h"
#include "shared.h"
#include <memory>

namespace shell::d7 {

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

D7Parser::D7Parser(D7Table table) : table_(std::move(table)) {}

void register_d7_handler(const QString& name, D7Table table)
{
    // One parser per handler, shared by every call: a call nested under a box
    // and the call around it see the same parser.
    auto parser = std::make_shared<D7Parser>(std::move(table));
    register_reply_handler(name, [parser] { (*parser)(); });
}

const Field* D7Parser::field(qint16 state) const
{
    for (const Field& f : table_.fields)
        if (f.state == state)
            return &f;
    return nullptr;
}

const Code* D7Parser::code(quint8 c) const
{
    for (const Code& k : table_.codes)
        if (k.code == c)
            return &k;
    return nullptr;
}

void D7Parser::expect(qint16 state, int n) { expect_field(state, n); }

namespace {
QByteArray read_exactly(int n)
{
    platform::CommPort& port = mainWin()->MSComm1;
    port.setInputLen(n);
    return port.Input();
}
} // namespace

void D7Parser::operator()()
{
    MainWindow* w = mainWin();
    if (!w)
        return;
    // An action that hands the port to another handler ends this call: the
    // bytes that still wait belong to the new handler.
    const qint16 mode = shared.receive_mode;
    // A step returns false when a field's bytes are not all waiting; the loop then stops, and the
    // next receive event resumes at the same state.
    while (w->MSComm1.InBufferCount() != 0 && shared.receive_mode == mode)
        if (!step())
            return;
}

bool D7Parser::step()
{
    const qint16 state = shared.parse_state;
    if (state == wait_head || state == wait_code) {
        const QByteArray b = read_exactly(1);
        shared.io_bytes = b;
        const quint8 v = quint8(b.at(0));
        // With no_head the head state reads a code byte directly, so frames that lack the d7_head
        // byte are still taken.
        if (state == wait_head && !table_.no_head) {
            if (v == d7_head)
                expect(wait_code, 1);
            return true;
        }
        if (const Code* k = code(v)) {
            const Field* f = field(k->state);
            // A field of fixed length keeps that length; a variable one starts at one byte until
            // an Outcome names another length.
            variable_length_ = f && f->length > 0 ? f->length : 1;
            expect(k->state, variable_length_);
            if (k->action)
                k->action();
        } else if (table_.unknown_code_to_head) {
            expect(wait_head, 1);
        }
        return true;
    }

    const Field* f = field(state);
    if (!f) {
        // A position left by another handler: start between frames.
        expect(wait_head, 1);
        return true;
    }
    const int n = f->length > 0 ? f->length : variable_length_;
    if (mainWin()->MSComm1.InBufferCount() < n)
        return false;
    Outcome o = f->read(read_exactly(n));
    switch (o.kind) {
    case Outcome::Kind::Stay:
        expect(state, n);
        break;
    case Outcome::Kind::Next: {
        const Field* g = field(o.next_state);
        // The Outcome's own length comes first, then the field's fixed length, then one byte.
        const int len = o.next_length > 0 ? o.next_length : (g && g->length > 0 ? g->length : 1);
        variable_length_ = len;
        expect(o.next_state, len);
        break;
    }
    case Outcome::Kind::End:
        // The position is reset before the action runs, so an action that starts another exchange
        // or hands the port over begins from between frames.
        expect(wait_head, 1);
        if (o.action)
            o.action();
        break;
    }
    return true;
}

} // namespace shell::d7
