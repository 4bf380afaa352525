#pragma once
// Why a serial device failed or would not open: the kind of failure and the
// device, carried as data so that the program can say it in its own words.
#include <QString>

namespace platform {

enum class FaultKind {
    device_failed, // removed, hung up, or failing to answer
    no_permission,
    not_found,
    other,
};

struct PortFault {
    FaultKind kind = FaultKind::other;
    QString device;
};

// The kind of a system error number that a request to the device returned.
FaultKind fault_kind(int error_number);

} // namespace platform
