/*
 * Maps the system error numbers that device requests return onto the program's fault kinds. Any
 * number not listed, zero included, counts as other.
 */
#include "port_fault.h"
#include <cerrno>

namespace platform {

FaultKind fault_kind(int error_number)
{
    switch (error_number) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBADF:
    case EPIPE:
        return FaultKind::device_failed;
    case EACCES:
    case EPERM:
        return FaultKind::no_permission;
    case ENOENT:
        return FaultKind::not_found;
    default:
        return FaultKind::other;
    }
}

} // namespace platform
