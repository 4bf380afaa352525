#pragma once
// The CRC that guards the records of the address-to-phone table.
#include <QByteArray>

namespace protocol {

// CRC-16/MODBUS (polynomial 0xA001 reflected, start 0xFFFF) of the first n
// bytes of data; n beyond the data's end counts only the bytes there are.
quint16 calc_crc16(const QByteArray& data, int n);

} // namespace protocol
