#pragma once
// The serial port's bookkeeping, for tests and fuzz targets: every byte that
// arrived at an open port was read, dropped by a close, or waits; reads and
// receive events tell how hard the handlers worked the port. Counted over
// every CommPort since the process started (the program has one).
#include <QtGlobal>

namespace platform {

struct CommPortCounts {
    quint64 arrived = 0;
    quint64 read = 0;
    quint64 dropped = 0;
    // Calls of Input and InputAll, and receive events raised.
    quint64 reads = 0;
    quint64 events = 0;
};

const CommPortCounts& comm_port_counts();

} // namespace platform
