#include "leading_number.h"
#include <QtNumeric>

namespace tq31e {

double leading_number(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return k < n ? text.at(k) : QChar(); };
    auto digits = [&](qsizetype& k) {
        const qsizetype from = k;
        // Only ASCII 0 to 9 count, since isDigit also accepts the digits of other scripts.
        while (k < n && text.at(k).isDigit() && text.at(k).unicode() < 128)
            ++k;
        return k - from;
    };
    while (at(i) == QLatin1Char(' ') || at(i) == QLatin1Char('\t'))
        ++i;
    const qsizetype start = i;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
        ++i;
    qsizetype count = digits(i);
    if (at(i) == QLatin1Char('.')) {
        ++i;
        count += digits(i);
    }
    // A sign or a point with no digits ("-", ".", "+.") is no number: 0.
    if (count == 0)
        return 0;
    qsizetype end = i;
    if (at(i) == QLatin1Char('E') || at(i) == QLatin1Char('e')) {
        qsizetype k = i + 1;
        if (at(k) == QLatin1Char('+') || at(k) == QLatin1Char('-'))
            ++k;
        // The exponent is kept only when a digit follows it: in "2e+x" end stays after "2", giving
        // 2.
        if (digits(k) > 0)
            end = k;
    }
    bool ok = false;
    const double v = text.mid(start, end - start).toDouble(&ok);
    // An overflow gives an infinite value, which no range accepts.
    return ok || qIsInf(v) ? v : 0;
}

} // namespace tq31e
