#pragma once
// The checks that the communication windows make before a frame is built
// from what the user typed; a failed check shows its box and nothing is
// written.
#include "platform/comm_port.h"
#include <QString>
#include <initializer_list>

namespace shell {

// A box titled "错误提示" with OK and no icon.
void error_box(const QString& text);

// A character outside the single-byte range has no place in a frame: true,
// after the box that says why, when one of the texts holds one.
bool refuse_double_byte(std::initializer_list<QString> texts);

// The module-address box holds a whole address ("12:34:"); otherwise its box
// is shown.
bool module_address_ok(const QString& text);

// The port when it is open, or nullptr: a send to a closed port ends
// silently.
platform::CommPort* open_port();

} // namespace shell
