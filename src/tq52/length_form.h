#pragma once
// Which length form the format and passive frames of the connected TQ52
// take: one byte (with the 240-byte data limit) or two bytes, high first
// (with the 1000-byte limit). The TQ52 communication window and its reply
// handlers ask it whenever they build or read such a frame.
#include <functional>

namespace tq52 {

// True: one-byte length fields.
using LengthForm = std::function<bool()>;

// The form that the module's version answer chose in the connect handshake
// (short_length_frames).
LengthForm length_form_of_version();

} // namespace tq52
