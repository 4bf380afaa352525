/*
 * Converts rate texts to one-byte codes and back through one table, where a rate's index plus 3 is
 * its code.
 */
#include "baud_code.h"
#include <array>

namespace protocol {

namespace {
constexpr quint8 first_code = 3;
constexpr std::array<int, 9> rates = {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
} // namespace

quint8 baud_code(const QString& rate_text)
{
    for (size_t i = 0; i < rates.size(); ++i)
        if (rate_text == QString::number(rates[i]) + QStringLiteral("bps"))
            return quint8(first_code + i);
    return 0;
}

int baud_code_rate(quint8 code)
{
    // Code 6 gives index 3 and 9600; codes 0 to 2 and from 12 up fall outside the table and give
    // 0.
    const int i = int(code) - first_code;
    return i >= 0 && i < int(rates.size()) ? rates[size_t(i)] : 0;
}

} // namespace protocol
