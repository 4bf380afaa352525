#pragma once
// Bytes as the text the user sees and types (hex_colon_text: "D7:01:"), and
// the character tests that the windows make before text becomes bytes.
#include <QByteArray>
#include <QString>

namespace protocol {

QString byte_to_hex(quint8 b);
// A character code as one hexadecimal digit's value; anything else gives 0.
quint8 hex_char_value(int code);

// Bytes as hex_colon_text.
QString to_hex_colon_text(const QByteArray& bytes);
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
