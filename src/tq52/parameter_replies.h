#pragma once
// The parameter replies that the settings window's handler and the
// communication window's refresh handler read alike: each writes its value to
// the loaded window's parameter display, and some steer the refresh
// (param_step) or end it. The status report, the identity-address result and
// the baud rate are each handler's own.
#include "family_common/parameter_view.h"
#include "family_common/value_texts.h"
#include "protocol/tq52_replies.h"
#include <functional>

namespace tq52 {

struct ParameterReplies {
    // The window whose display the replies fill; nullptr while it is closed.
    std::function<family_common::ParameterView*()> view;
    // Ends the refresh: the answer of an address read, or a module in format
    // transmission, is the last the refresh waits for.
    std::function<void()> end_refresh;
    // A module in passive mode, if the handler does more than show it.
    std::function<void()> on_passive_mode = {};
    // The word of an address type.
    std::function<QString(quint8)> address_type = family_common::address_type_word;
};

// Readers of every reply but the status report, the identity-address result
// and the baud rate, which the handler adds.
protocol::d7::Tq52Readers parameter_readers(const ParameterReplies& replies);

} // namespace tq52
