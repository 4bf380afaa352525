#pragma once
// How the preamble family's replies read as label texts, alike in the four
// windows: numbers with a fraction written with "." and without a zero before
// it, and the wake-up times in units of 0.4 s.
#include <QByteArray>
#include <QString>

namespace preamble_family {

// A number with "." as the decimal point whatever the regional settings, at
// most 15 significant digits, no trailing zeros, no point when it is whole
// and no zero before the point below 1: 0.8 gives ".8", 10 gives "10".
QString point_number(double value);
// The wake-up times of a D2 payload (b1 b2 and b3 b4, each unsigned 16-bit
// in units of 0.4 s) as "t1s   t2s": 00 00 02 00 19 gives ".8s   10s".
QString wake_times_text(const QByteArray& payload);

} // namespace preamble_family
