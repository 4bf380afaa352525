#pragma once
// How the TQ54's replies read as texts of its test window.
#include <QByteArray>
#include <QString>

namespace tq54 {

// The port's five digits as characters, up to four leading "0" removed:
// "02020" gives "2020", "00000" gives "0".
QString port_text(const QByteArray& digits);
// The protocol value: 0 "UDP协议", any other value "TCP协议".
QString protocol_text(quint8 value);
// The rate of a baud code of the window's rate list ("1200bps" for 3 to
// "57600bps" for 10); any other code gives "".
QString listed_rate_text(quint8 code);

} // namespace tq54
