/*
 * Holds the key filters and the colon-entry helpers used by the input boxes; each filter rewrites
 * the key code in place.
 */
#include "hex_keys.h"

namespace widgets {

void filter_hex_key(qint16& key)
{
    const qint16 k = key;
    // Code 8, digits, A to F, a to f and every code above 126 or below 0 are kept.
    if ((k >= 0 && k <= 7) || (k >= 9 && k <= 47) || (k >= 58 && k <= 64) || (k >= 71 && k <= 96) ||
        (k >= 103 && k <= 126)) {
        key = 0;
        return;
    }
    if (k >= 'a' && k <= 'f')
        key = qint16(k - 'a' + 'A');
}

void filter_digit_key(qint16& key)
{
    const qint16 k = key;
    if ((k >= 0 && k <= 7) || (k >= 9 && k <= 47) || (k >= 58 && k <= 126))
        key = 0;
}

QString append_hex_char(const QString& text, QChar c) { return text + hex_entry(text.size(), c); }

QString hex_entry(qsizetype length, QChar c)
{
    QString add(c);
    // For a text of length 1, (1 + 1) % 3 == 2, so "A" followed by "B" gives "AB:".
    if ((length + 1) % 3 == 2)
        add += QLatin1Char(':');
    return add;
}

} // namespace widgets
