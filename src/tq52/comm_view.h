#pragma once
// What the reply handlers of the TQ52 communication window Form8
// (tq52_comm_handlers.h) need of it beyond its parameter display.
#include "family_common/parameter_view.h"

namespace tq52 {

class CommView : public family_common::ParameterView {
public:
    // A line of the frame log: a log prefix (shell/frame_log.h) and the frame.
    virtual void log_frame(const QString& prefix, const QString& text) = 0;
    // The data of a received frame as hex_colon_text, and its sender's address.
    virtual void show_received(const QString& text) = 0;
    virtual void show_sender(const QString& address) = 0;
    // Transparent data came: the window shows what has gathered once the line
    // has been quiet for quiet_ms.
    virtual void restart_display_timer(int quiet_ms) = 0;

protected:
    ~CommView() = default;
};

// The loaded communication window, or nullptr.
CommView* comm_view();

} // namespace tq52
