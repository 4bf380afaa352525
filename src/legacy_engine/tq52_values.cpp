/*
 * Turns raw reply bytes into the label texts of the TQ52 windows.
 */
#include "tq52_values.h"

namespace legacy {

QString heartbeat_text(quint8 hi, quint8 lo)
{
    // Tenths of a second, in whole numbers: no rounding error can show.
    const int tenths = (hi * 256 + lo) * 4;
    QString text = QString::number(tenths / 10);
    // A whole number drops the decimal: hi 0, lo 3 gives 12 tenths, shown as "1.2秒", while lo 5
    // gives 20 tenths and "2秒".
    if (tenths % 10 != 0)
        text += QLatin1Char('.') + QString::number(tenths % 10);
    return text + QStringLiteral("秒");
}

QString baud_rate_text(quint8 code)
{
    static const int rates[] = {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600};
    // Codes 3 to 10 index the table, so code 6 gives "9600bps"; any other code gives an empty
    // string.
    if (code < 3 || code > 10)
        return QString();
    return QString::number(rates[code - 3]) + QStringLiteral("bps");
}

QString address_type_word(quint8 type)
{
    switch (type) {
    case 0:
        return QStringLiteral("16进制ASCII");
    case 1:
        return QStringLiteral("二进制");
    case 2:
        return QStringLiteral("BCD码");
    default:
        return QStringLiteral("P83模式");
    }
}

} // namespace legacy
