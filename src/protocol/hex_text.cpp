/*
 * Converts between bytes and colon-separated text with uppercase hex digits, reads groups back
 * from text, and finds characters outside ASCII.
 */
#include "hex_text.h"

namespace protocol {

QString byte_to_hex(quint8 b)
{
    // 0xD7 gives "D7".
    const char pair[] = {hex_digits[b >> 4], hex_digits[b & 0x0F]};
    return QString::fromLatin1(pair, 2);
}

quint8 hex_char_value(int code)
{
    // Only uppercase digits are read: 'a' gives 0, as does any other character.
    if (code >= '0' && code <= '9')
        return quint8(code - '0');
    if (code >= 'A' && code <= 'F')
        return quint8(code - 'A' + 10);
    return 0;
}

QString to_hex_colon_text(QByteArrayView bytes)
{
    // Written straight into the text: no text is built per byte.
    QString out(bytes.size() * 3, Qt::Uninitialized);
    QChar* o = out.data();
    for (char c : bytes) {
        const quint8 b = quint8(c);
        *o++ = QLatin1Char(hex_digits[b >> 4]);
        *o++ = QLatin1Char(hex_digits[b & 0x0F]);
        *o++ = QLatin1Char(':');
    }
    return out;
}

int char_code(const QString& text, int i)
{
    if (i < 0 || i >= text.size())
        return 0;
    return int(text.at(i).unicode());
}

quint8 hex_group_byte(const QString& text, int i)
{
    // Group i starts at character 3 * i: in "D7:01:" group 1 reads '0' and '1' and gives 1.
    return quint8(hex_char_value(char_code(text, 3 * i)) * 16 + hex_char_value(char_code(text, 3 * i + 1)));
}

QByteArray read_hex_colon_text(const QString& text, int count)
{
    QByteArray out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(char(hex_group_byte(text, i)));
    return out;
}

bool has_double_byte(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 126)
            return true;
    return false;
}

} // namespace protocol
