#pragma once
// The number a text begins with: blanks skipped, an optional sign, digits
// with an optional decimal point and exponent; 0 when the text begins with
// no number ("12abc" gives 12, "1.5" 1.5, "abc" 0).
#include <QString>

namespace tq31e {

double leading_number(const QString& text);

} // namespace tq31e
