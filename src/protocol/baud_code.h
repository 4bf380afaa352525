#pragma once
// baud_code: the one byte by which a module's baud rate is written and
// reported: 3 1200, 4 2400, 5 4800, 6 9600, 7 14400, 8 19200, 9 38400,
// 10 57600, 11 115200 bit/s; 0 stands for no rate.
#include <QString>

namespace protocol {

// The code of a rate list's exact text ("9600bps"); 0 for any other text.
quint8 baud_code(const QString& rate_text);
// The rate of a code in bit/s; 0 for a code that names none.
int baud_code_rate(quint8 code);

} // namespace protocol
