#pragma once
// main.MSComm1 as the reply handler of the receive mode in force reads it,
// for the reply engines of the protocol layer. Once an action hands the port
// to another mode's handler, no byte waits for this one any more: what still
// waits belongs to the new handler.
#include "protocol/reply_input.h"

namespace shell {

class ReplyPort final : public protocol::Port {
public:
    ReplyPort();
    int bytes_waiting() const override;
    QByteArray read(int n) override;
    void set_read_length(int n) override;

private:
    qint16 mode_;
};

// The port as one half of a receiver with two halves sees it (parameter
// replies during a read-back, data traffic otherwise): bytes wait for it only
// while the flag that picks the half picks it. A half that a box of its own
// let the flag change under stops at the end of its field, and the receiver
// hands what still waits to the other half.
class HalfPort final : public protocol::Port {
public:
    HalfPort(protocol::Port& port, const bool& flag, bool half) : port_(port), flag_(flag), half_(half) {}
    int bytes_waiting() const override { return flag_ == half_ ? port_.bytes_waiting() : 0; }
    QByteArray read(int n) override { return port_.read(n); }
    void set_read_length(int n) override { port_.set_read_length(n); }

private:
    protocol::Port& port_;
    const bool& flag_;
    const bool half_;
};

// One receive event's input for the handler of the receive mode in force: the
// port above and the shared parse_state.
class ReplyEvent {
public:
    ReplyEvent();
    ReplyEvent(const ReplyEvent&) = delete;
    ReplyEvent& operator=(const ReplyEvent&) = delete;
    protocol::ReplyInput& input() { return input_; }

private:
    ReplyPort port_;
    protocol::ReplyInput input_;
};

} // namespace shell
