#pragma once
// A port fed from tables of bytes, with the rules of the program's serial
// port: bytes arrive in chunks, and a chunk that brings the waiting count up
// to the threshold raises a receive event. A read of more bytes than have
// arrived ends the run at once: no engine may ever ask for one.
#include "protocol/reply_input.h"
#include <functional>

namespace protocol_test {

// Cut points of a stream of n bytes: after every byte, or after about one
// byte in three, chosen by the seed.
std::vector<int> every_cut(int n);
std::vector<int> random_cuts(int n, quint32 seed);

class BytePort : public protocol::Port {
public:
    // Called on every receive event.
    std::function<void()> on_receive;

    void deliver(const QByteArray& chunk);
    // The chunks one after another: the pieces of bytes cut at the given
    // offsets, with after_each called after each piece.
    void deliver_in_pieces(const QByteArray& bytes, const std::vector<int>& cuts,
                           const std::function<void()>& after_each = {});

    int bytes_waiting() const override;
    QByteArray read(int n) override;
    void set_read_length(int n) override;

    int threshold() const { return threshold_; }
    int read_length() const { return read_length_; }
    // Calls of the three methods above since the count was last reset; more
    // than call_limit of them (when above 0) end the run at once, as a spin.
    mutable long calls = 0;
    long call_limit = 0;

private:
    void count_call() const;

    QByteArray buffer_;
    int threshold_ = 1;
    int read_length_ = 1;
};

} // namespace protocol_test
