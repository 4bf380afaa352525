#pragma once
// How the module's replies read as label texts.
#include <QByteArray>
#include <QString>

namespace legacy {

// Bytes as characters, one each by code page 936 (the version answer, the
// TQ53's port digits and raw data); a byte that is no character on its own
// shows as a replacement mark.
QString byte_characters(const QByteArray& bytes);
// The heartbeat count hi * 256 + lo (unsigned) in steps of 0.4 s, as a
// decimal number without trailing zeros and "秒": 750 gives "300秒".
QString heartbeat_text(quint8 hi, quint8 lo);
// A baud code 3 to 11 as "1200bps" to "115200bps"; any other code gives "".
QString baud_rate_text(quint8 code);
// The address type: 0 "16进制ASCII", 1 "二进制", 2 "BCD码", else "P83模式".
QString address_type_word(quint8 type);

} // namespace legacy
