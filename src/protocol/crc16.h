#pragma once
// The CRC that guards the records of the address-to-phone table.
#include <QByteArray>

namespace protocol {

// CRC-16/MODBUS (polynomial 0xA001 reflected, start 0xFFFF, no final XOR) of
// the first n bytes of data, its high byte in the high half; n beyond the
// data's end counts only the bytes there are, n below 1 none.
quint16 calc_crc16(const QByteArray& data, int n);
// The CRC of the first n bytes as a record carries it: low byte first.
QByteArray crc16_low_first(const QByteArray& data, int n);

} // namespace protocol
