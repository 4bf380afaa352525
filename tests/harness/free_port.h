#pragma once
// A port for the network tests to listen on.
#include <QtGlobal>

namespace harness {

// A port free for TCP and UDP on every IPv4 address at this moment; 0 when
// none was found.
quint16 free_port();

} // namespace harness
