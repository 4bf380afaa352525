#pragma once
// The memory of this process that lies in RAM (its resident set), as the
// system counts it: what the program holds, and what it has freed but kept.
#include <QtGlobal>

namespace harness {

// In KiB; 0 when the system does not tell.
qint64 resident_kb();

} // namespace harness
