/*
 * Converts between bytes and hex_colon_text and filters keys for the hexadecimal and decimal
 * boxes. It also works out what typing adds to a hexadecimal text.
 */
#include "hex.h"

namespace shell {


QString byte_to_hex(quint8 b)
{
    const char pair[] = {hex_digits[b >> 4], hex_digits[b & 0x0F]};
    return QString::fromLatin1(pair, 2);
}

quint8 hex_char_value(int code)
{
    if (code >= '0' && code <= '9')
        return quint8(code - '0');
    if (code >= 'A' && code <= 'F')
        return quint8(code - 'A' + 10);
    return 0;
}

void filter_hex_key(qint16& key)
{
    const qint16 k = key;
    // Passes 8, 0 to 9, A to F, a to f and any code below 0 or above 126. a to f are then raised
    // to capitals, because hex_char_value reads only capitals.
    if ((k >= 0 && k <= 7) || (k >= 9 && k <= 47) || (k >= 58 && k <= 64) || (k >= 71 && k <= 96)
        || (k >= 103 && k <= 126)) {
        key = 0;
        return;
    }
    if (k >= 'a' && k <= 'f')
        key = qint16(k - 'a' + 'A');
}

void filter_digit_key(qint16& key)
{
    const qint16 k = key;
    // Passes only 8, 0 to 9 and codes below 0 or above 126.
    if ((k >= 0 && k <= 7) || (k >= 9 && k <= 47) || (k >= 58 && k <= 126))
        key = 0;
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

TextPieces hex_colon_pieces(const ReceivedBytes& bytes, qsizetype from)
{
    // The bytes are captured by value. Each call hands out the block at position at and moves at
    // past it, so successive pieces walk the bytes in order; the argument is not used.
    return [bytes, at = from](qsizetype) mutable {
        TextPiece piece{{}, bytes.blockAt(at)};
        at += piece.hex.size();
        return piece;
    };
}

int char_code(const QString& text, int i)
{
    if (i < 0 || i >= text.size())
        return 0;
    return int(text.at(i).unicode());
}

quint8 hex_group_byte(const QString& text, int i)
{
    // In D7:01:, i = 1 reads characters 3 and 4, giving 0 * 16 + 1 = 1. A group past the end reads
    // as 0.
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

QString append_hex_char(const QString& text, QChar c) { return text + hex_entry(text.size(), c); }

QString hex_entry(qsizetype length, QChar c)
{
    QString add(c);
    // True when the new character is a group's second digit. A length of 1 gives 2 % 3 = 2, so D
    // becomes D7:, while lengths 0 and 3 add no colon.
    if ((length + 1) % 3 == 2)
        add += QLatin1Char(':');
    return add;
}

} // namespace shell
