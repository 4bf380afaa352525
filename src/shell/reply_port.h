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
