#include "preamble_values.h"

namespace preamble_family {

namespace {

double units_of_0_4s(quint8 hi, quint8 lo) { return (hi * 256 + lo) * 0.4; }

} // namespace

QString point_number(double value)
{
    // 'g' with 15 digits drops trailing zeros and the point of a whole
    // number; the values shown stay far below where it would use exponents.
    QString text = QString::number(value, 'g', 15);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

QString wake_times_text(const QByteArray& p)
{
    return point_number(units_of_0_4s(quint8(p.at(1)), quint8(p.at(2)))) + QStringLiteral("s   ") +
           point_number(units_of_0_4s(quint8(p.at(3)), quint8(p.at(4)))) + QStringLiteral("s");
}

} // namespace preamble_family
