/*
 * Turns TQ54 reply fields into the texts of its test window, using the family's shared value texts
 * and the port-opening code's rate list.
 */
#include "tq54_values.h"
#include "family_common/value_texts.h"
#include "shell/port_open.h"

namespace tq54 {

QString port_text(const QByteArray& digits)
{
    QString text = family_common::single_byte_text(digits);
    int zeros = 0;
    // Stopping before the last character keeps one 0 when every digit is 0, so "00000" loses four
    // zeros and gives "0".
    while (zeros < text.size() - 1 && zeros < 4 && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return text.mid(zeros);
}

QString protocol_text(quint8 value) { return value == 0 ? QStringLiteral("UDP协议") : QStringLiteral("TCP协议"); }

QString listed_rate_text(quint8 code)
{
    const QString text = family_common::baud_rate_text(code);
    return shell::legacy_rate_entries().contains(text) ? text : QString();
}

} // namespace tq54
