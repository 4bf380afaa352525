#pragma once
// The short message's text both ways: the send area's text as the message
// bytes of the chosen manner (汉字 UTF-16 big-endian, 英文 one code page 936
// byte a character, 十六进制 hex_colon_text), the phone number's six bytes,
// and received message bytes back as text.
#include <QByteArray>
#include <QString>

namespace tq31e {

enum class Manner { chinese, english, hex };

// The send area's text as the message carries it: each line break is CR LF,
// two characters, in every manner (the byte count counts both).
QString message_text(const QString& area_text);

// The message bytes of a send-area text and the type byte of the short
// message that carries them (D7 for 汉字 and 十六进制, D8 for 英文). A
// 十六进制 text gives one byte per three characters, a final pair without
// its ":" included; the third character of a group is not read.
struct Message {
    quint8 type;
    QByteArray bytes;
};
Message encode_message(const QString& text, Manner manner);
// Whether a send-area text is something to send: 汉字 and 英文 not empty,
// 十六进制 at least one group of three characters.
bool message_text_given(const QString& text, Manner manner);

// The eleven characters of a phone number as its six bytes: the first
// digit's value, then two digits a byte, the earlier in the high nibble.
// Every character counts by its hexadecimal value (other characters 0).
QByteArray phone_bytes(const QString& number);
// The sender's number of received phone bytes: the first byte in hexadecimal
// without its leading zero, then two digits of each other byte, without the
// zeros in front ("0" when nothing else is left). Nibbles above 9 show as
// their hexadecimal digits.
QString sender_number(const QByteArray& phone);

// Message bytes first..last of a received block as text. 汉字 pairs the
// bytes high first and takes the low byte of an odd last character from the
// byte that follows last in the block (U+FFFD when the block ends there);
// 英文 reads each byte alone in code page 936 (U+FFFD for a lone lead byte);
// 十六进制 shows each byte as two digits and ":".
QString decode_message(const QByteArray& block, qsizetype first, qsizetype last, Manner manner);

} // namespace tq31e
