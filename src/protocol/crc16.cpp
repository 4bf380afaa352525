/*
 * Computes the reflected CRC-16 a byte at a time with a 256-entry table built at compile time, and
 * gives it as a number or as two bytes low first.
 */
#include "crc16.h"
#include <array>

namespace protocol {

namespace {

// The register after shifting each byte value through it eight times.
constexpr std::array<quint16, 256> crc_table = [] {
    std::array<quint16, 256> t{};
    for (unsigned v = 0; v < 256; ++v) {
        quint16 crc = quint16(v);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        t[v] = crc;
    }
    return t;
}();

} // namespace

quint16 calc_crc16(const QByteArray& data, int n)
{
    quint16 crc = 0xFFFF;
    // n is clamped to the data size, so a negative n gives the start value 0xFFFF.
    const int count = qBound(0, n, int(data.size()));
    for (int i = 0; i < count; ++i)
        crc = quint16((crc >> 8) ^ crc_table[(crc ^ quint8(data.at(i))) & 0xFF]);
    return crc;
}

QByteArray crc16_low_first(const QByteArray& data, int n)
{
    const quint16 crc = calc_crc16(data, n);
    // A CRC of 0x4B37 gives the bytes 37 4B.
    return QByteArray(1, char(crc & 0xFF)) + char(crc >> 8);
}

} // namespace protocol
