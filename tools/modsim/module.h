#pragma once
// A simulated module at the far end of a serial line. It hears only what
// reaches it at its own rate (the line garbles the rest), answers the frames
// it knows after a delay, can split its answers, and can send bytes unasked.
// Each model's behaviour is a set of frame rules added to the module.
#include <QByteArray>
#include <functional>
#include <vector>

namespace modsim {

// What the module needs of the line it sits on.
class Environment {
public:
    virtual ~Environment() = default;
    // Puts bytes on the line towards the PC now.
    virtual void send(const QByteArray& bytes) = 0;
    // Runs fn after ms milliseconds.
    virtual void after(int ms, std::function<void()> fn) = 0;
};

// A frame the module recognises: bytes that start with prefix, length bytes
// in all (at least the prefix). The action gets the whole frame.
struct FrameRule {
    QByteArray prefix;
    int length = 0;
    std::function<void(const QByteArray& frame)> act;
    // For frames whose length they carry themselves: the whole length as far
    // as the bytes heard so far tell it, or 0 while they do not yet.
    std::function<int(const QByteArray& heard)> length_of = {};
};

class Module {
public:
    explicit Module(Environment& env);
    virtual ~Module() = default;

    // The module's own line rate.
    int baud = 9600;
    // Delay of every answer after the frame that asked for it.
    int reply_delay_ms = 10;
    // When above 0, each answer goes out in two parts: this many bytes, then
    // the rest split_gap_ms later.
    int split_after = 0;
    int split_gap_ms = 30;
    // When false, the module hears but never answers (a dead module).
    bool answering = true;

    // Bytes that reached the module at its own rate.
    void hear(const QByteArray& bytes);
    // Sends an answer with the delay and split above.
    void reply(const QByteArray& bytes);
    // Sends bytes unasked, after delay_ms.
    void send_unasked(const QByteArray& bytes, int delay_ms = 0);
    // The next answer to a frame that starts with prefix carries these bytes
    // right behind it, in the same write (data that reaches the PC in one
    // burst with an answer).
    void follow(const QByteArray& prefix, const QByteArray& bytes);

    void add_rule(FrameRule rule);
    // Every frame heard that a rule took, in order.
    const std::vector<QByteArray>& heard_frames() const { return heard_; }

protected:
    Environment& env_;

private:
    void parse();

    QByteArray inbox_;
    std::vector<FrameRule> rules_;
    std::vector<QByteArray> heard_;
    // The frame whose rule is acting, and the bytes that follow answers.
    QByteArray answering_;
    std::vector<std::pair<QByteArray, QByteArray>> follows_;
};

} // namespace modsim
