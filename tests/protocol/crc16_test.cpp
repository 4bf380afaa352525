#include "protocol/crc16.h"
#include <gtest/gtest.h>

using protocol::calc_crc16;
using protocol::crc16_low_first;

TEST(Crc16, ModbusOfTheFirstBytes)
{
    const QByteArray check("123456789");
    // The standard check value of CRC-16/MODBUS: high byte 4B, low byte 37.
    EXPECT_EQ(calc_crc16(check, 9), 0x4B37);
    // Only the first n bytes count; none leaves the start value.
    EXPECT_EQ(calc_crc16(check + "tail", 9), 0x4B37);
    EXPECT_EQ(calc_crc16(check, 0), 0xFFFF);
    EXPECT_EQ(calc_crc16(check, -1), 0xFFFF);
    // A frame whose CRC goes out low byte first as A4 08.
    EXPECT_EQ(calc_crc16(QByteArray::fromHex("0103000A0001"), 6), 0x08A4);
}

TEST(Crc16, ARecordCarriesItLowByteFirstAndChecksToZero)
{
    EXPECT_EQ(crc16_low_first("123456789", 9), QByteArray::fromHex("374B"));
    // Records of 20 bytes: the CRC low byte first gives 0 over all 22 bytes;
    // high byte first does not, unless its two bytes are equal.
    const QByteArray records[] = {
        QByteArray::fromHex("1F2F3F4F5F6F7F8FD40112340139123456789000"),
        QByteArray(20, '\0'),
        QByteArray(20, char(0xFF)),
        QByteArray("abcdefghijklmnopqrst"),
    };
    for (const QByteArray& r : records) {
        ASSERT_EQ(r.size(), 20);
        const QByteArray low_first = crc16_low_first(r, 20);
        EXPECT_EQ(calc_crc16(r + low_first, 22), 0) << r.toHex().constData();
        const QByteArray high_first = QByteArray(1, low_first.at(1)) + low_first.at(0);
        if (low_first.at(0) != low_first.at(1)) {
            EXPECT_NE(calc_crc16(r + high_first, 22), 0) << r.toHex().constData();
        }
    }
}
