#pragma once
// Bytes as the text the user sees and types (hex_colon_text: "D7:01:"), and
// the key filters of the hexadecimal and decimal input boxes.
#include "received_bytes.h"
#include "text_pieces.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {

QString byte_to_hex(quint8 b);
// A character code as one hexadecimal digit's value; anything else gives 0.
quint8 hex_char_value(int code);
// Key filters: rewrite the key code in place, 0 drops the key.
void filter_hex_key(qint16& key);
void filter_digit_key(qint16& key);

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
// Received bytes from byte `from` on as hex_colon_text, in pieces that share
// the bytes (nothing is converted until it is looked at).
TextPieces hex_colon_pieces(const ReceivedBytes& bytes, qsizetype from);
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

// Typing into a hexadecimal box: the accepted character goes to the end of the
// text and a ":" follows once a group's two digits are there.
QString append_hex_char(const QString& text, QChar c);
// What that typing adds to a text of the given length.
QString hex_entry(qsizetype length, QChar c);

} // namespace shell
