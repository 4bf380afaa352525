#pragma once
// The short message of a module in format transmission (sms_data_frame), in
// both directions: its type byte, 01, the six phone bytes (the receiver's when
// sent, the sender's when received), the length of what follows (two bytes,
// high first) and the message. A message the module delivers carries six
// more bytes after the message, its time stamp, which the length counts.
#include <QByteArray>

namespace protocol::sms {

constexpr quint8 type_wide = 0xD7;   // UTF-16 text or bytes given in hexadecimal
constexpr quint8 type_single = 0xD8; // one code page 936 byte a character
constexpr quint8 marker = 0x01;      // the byte after the type
constexpr int phone_length = 6;
constexpr int stamp_length = 6;
// Type, marker, phone and length.
constexpr int head_length = 2 + phone_length + 2;
// The largest length a length field holds (a signed 16-bit value).
constexpr int largest_length = 32767;

// Type, marker, phone, the length of body, body.
QByteArray sms_data_frame(quint8 type, const QByteArray& phone, const QByteArray& body);

} // namespace protocol::sms
