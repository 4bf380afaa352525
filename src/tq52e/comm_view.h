#pragma once
// What the receiver of the TQ52E communication window (rx_tq52e_comm) needs
// of the window: the parameter panel that its read-back fills, the lines of
// its frame log, and the received block that the window shows once the line
// has been quiet.
#include "family_common/parameter_view.h"
#include <QByteArray>

namespace tq52e {

class CommView : public family_common::ParameterView {
public:
    // The settings that only the power-saving modules have.
    virtual void show_restart_count(const QString& text) = 0;
    virtual void show_power_saving(const QString& text) = 0;
    virtual void show_wake_times(const QString& text) = 0;
    virtual void show_wake_mode(const QString& text) = 0;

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
