#pragma once
// What the receiver of the TQ52E communication window (rx_tq52e_comm) needs
// of the window: the lines of its frame log, and the received block that the
// window shows once the line has been quiet.
#include <QByteArray>

namespace tq52e {

class CommView {
public:
    // A short answer of the module, whole, as a line of the frame log.
    virtual void log_answer(const QByteArray& frame) = 0;
    // A received block begins with these head bytes, replacing what the
    // window gathered; the window shows the block once the line has been
    // quiet for its time.
    virtual void start_block(const QByteArray& head) = 0;
    // More bytes of the block; the quiet time starts again.
    virtual void add_to_block(const QByteArray& bytes) = 0;

protected:
    ~CommView() = default;
};

// The loaded communication window, or nullptr.
CommView* comm_view();

} // namespace tq52e
