#pragma once
#include <QtGlobal>

namespace shell {

// Hands the port to the reply handler of a mode. The one place that changes
// receive_mode: it also puts the parser between frames (parse_state 0) and the
// port's threshold and read length to 1, so no handler inherits a position
// that only the previous one understands.
void set_receive_mode(qint16 mode);

// The port's receive threshold and read length, always set together: the
// next field the parser waits for is n bytes long.
void set_read_length(int n);
// The parser waits in state for a field of n bytes.
void expect_field(qint16 state, int n);

} // namespace shell
