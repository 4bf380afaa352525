#include "protocol/crc16.h"
#include <gtest/gtest.h>

using protocol::calc_crc16;

TEST(Crc16, ModbusOfTheFirstBytes)
{
    const QByteArray check("123456789");
    // The standard check value of CRC-16/MODBUS.
    EXPECT_EQ(calc_crc16(check, 9), 0x4B37);
    // Only the first n bytes count; none leaves the start value.
    EXPECT_EQ(calc_crc16(check + "tail", 9), 0x4B37);
    EXPECT_EQ(calc_crc16(check, 0), 0xFFFF);
    // A frame whose CRC goes out low byte first as A4 08.
    EXPECT_EQ(calc_crc16(QByteArray::fromHex("0103000A0001"), 6), 0x08A4);
}
