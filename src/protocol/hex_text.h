#pragma once
// Bytes as the text the user sees and types (hex_colon_text: "D7:01:"), and
// the character tests that the windows make before text becomes bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace protocol {

QString byte_to_hex(quint8 b);
// A character code as one hexadecimal digit's value; anything else gives 0.
quint8 hex_char_value(int code);

// Bytes as hex_colon_text.
QString to_hex_colon_text(QByteArrayView bytes);
inline constexpr char hex_digits[] = "0123456789ABCDEF";
// Character r (0, 1 or 2) of a byte's group in hex_colon_text.
inline char hex_group_char(uchar b, qsizetype r) { return r == 2 ? ':' : hex_digits[r == 0 ? b >> 4 : b & 0x0F]; }
// Character i of the bytes' hex_colon_text.
inline char hex_colon_char(const uchar* bytes, qsizetype i) { return hex_group_char(bytes[i / 3], i % 3); }
// The hex_colon_text of bytes from its character `from` on, each character
// made when it is read.
struct HexColonView {
    const uchar* bytes;
    qsizetype from;
    qsizetype n;
    qsizetype size() const { return n; }
    QLatin1Char operator[](qsizetype k) const { return QLatin1Char(hex_colon_char(bytes, from + k)); }
};
// Byte i of a hex_colon_text: its group's first two characters, first * 16 +
// second; the group's third character is not looked at. A character missing
// at the end of the text counts as 0.
quint8 hex_group_byte(const QString& text, int i);
// The first count groups of a hex_colon_text as bytes.
QByteArray read_hex_colon_text(const QString& text, int count);
// The character code of position i (0-based); 0 past the end.
int char_code(const QString& text, int i);
// True when the text holds a character outside ASCII (a double-byte character
// on the PC's code page).
bool has_double_byte(const QString& text);

} // namespace protocol
