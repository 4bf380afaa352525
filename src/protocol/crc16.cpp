#include "crc16.h"

namespace protocol {

quint16 calc_crc16(const QByteArray& data, int n)
{
    quint16 crc = 0xFFFF;
    const int count = qBound(0, n, int(data.size()));
    for (int i = 0; i < count; ++i) {
        crc ^= quint8(data.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

} // namespace protocol
