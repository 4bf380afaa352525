#pragma once
// The power-saving write of the preamble family's settings windows, one frame
// per tick of the window's timer: power saving on or off (step 0), then, when
// it is on, the mode after wake-up (step 1) and the two wake-up times (step
// 2), which each window reads from its boxes in its own way; step 3 ends it.
#include <QByteArray>
#include <optional>

namespace preamble_family {

// The frame of step 0 or 1, with `step` moved on to the step after it;
// nothing at any other step. first_wake_mode: the first of the two modes
// after wake-up is chosen.
std::optional<QByteArray> power_saving_frame(qint16& step, bool on, bool first_wake_mode);

} // namespace preamble_family
