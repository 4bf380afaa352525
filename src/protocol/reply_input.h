#pragma once
// What a reply handler reads during one receive event: whole fields from the
// port, and the parse state it keeps between receive events. The state lives
// with the caller (the program keeps one for every handler), so that a handler
// entered again under a box its own reply opened sees the same position.
#include "port.h"
#include <QtGlobal>
#include <optional>

namespace protocol {

class ReplyInput {
public:
    ReplyInput(Port& port, qint16& parse_state) : port_(port), state_(parse_state) {}

    qint16 state() const { return state_; }
    int waiting() const { return port_.bytes_waiting(); }
    // The next n bytes once all of them wait; nothing is read otherwise.
    std::optional<QByteArray> take(int n);
    // The bytes that wait, at most n, once at least one does.
    std::optional<QByteArray> take_up_to(int n);
    // The handler waits in state for a field of n bytes.
    void expect(qint16 state, int n);

private:
    Port& port_;
    qint16& state_;
};

} // namespace protocol
