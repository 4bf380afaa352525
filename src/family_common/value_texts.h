#pragma once
// How the replies of the models of both families read as label texts.
#include <QByteArray>
#include <QString>

namespace family_common {

// Bytes one character each by code page 936; a byte that is no character on
// its own (the lead byte of a two-byte code) shows as a replacement mark.
QString single_byte_text(const QByteArray& bytes);
// The version answer's bytes as single_byte_text.
inline QString version_text(const QByteArray& bytes) { return single_byte_text(bytes); }
// A baud code 3 to 11 as "1200bps" to "115200bps"; any other code gives "".
QString baud_rate_text(quint8 code);
// The address type: 0 "16进制ASCII", 1 "二进制", 2 "BCD码", else "P83模式".
QString address_type_word(quint8 type);

} // namespace family_common
