#pragma once
// The frames of the TQ53's setting commands, built from the texts of the
// settings tab's boxes and lists. Each frame has its fixed length whatever
// the boxes hold.
#include <QByteArray>
#include <QString>
#include <array>

namespace tq53 {

// D7 F1 01 and four bytes from the password text: byte k from the characters
// at positions 3k-2 and 3k-1 (1-based); a character that is not a
// hexadecimal digit, or a position past the end of the text, counts as 0.
QByteArray password_frame(const QString& text);
// D7 F2 and the baud_code of a rate list text (00 for any other text).
QByteArray baud_frame(const QString& rate_text);
// D7 F4 01, 80 for "TCP协议" and 00 for any other text, 00.
QByteArray protocol_frame(const QString& protocol_text);
// D7 F3 01 and five bytes: the port text right-aligned and filled on the
// left with "0", one byte per character by its code on the PC's code page
// (a character whose code takes two bytes gives its first); an empty text
// gives five 00 bytes.
QByteArray port_frame(const QString& port_text);
// D7 F5 01 and two BCD bytes per octet box: its digits right-aligned as a
// four-digit number, each digit's value by hex_char_value.
QByteArray server_ip_frame(const std::array<QString, 4>& octets);

} // namespace tq53
