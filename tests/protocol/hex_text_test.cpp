/*
 * Checks the hex text helpers. Bytes become two uppercase digits. Only 0-9 and A-F have digit
 * values, and anything else counts as 0. Colon text is read back three characters per byte,
 * whatever the separator.
 */
#include "protocol/hex_text.h"
#include <gtest/gtest.h>

using namespace protocol;

TEST(Hex, ByteToHexAndCharValue)
{
    EXPECT_EQ(byte_to_hex(0), QStringLiteral("00"));
    EXPECT_EQ(byte_to_hex(10), QStringLiteral("0A"));
    EXPECT_EQ(byte_to_hex(255), QStringLiteral("FF"));
    const std::pair<char, int> values[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15},
                                           {'a', 0}, {'f', 0}, {'G', 0},  {':', 0}};
    for (auto [c, v] : values)
        EXPECT_EQ(hex_char_value(c), v) << c;
    // A character outside ASCII also gives 0.
    EXPECT_EQ(hex_char_value(0x4E2D), 0);
}

TEST(Hex, ReadBackInGroupsOfThree)
{
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("D7:01:"), 2), QByteArray::fromHex("D701"));
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("D7 01 "), 2), QByteArray::fromHex("D701"));
    // G is no hex digit, so the high nibble reads 0 and G7 gives 07.
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("G7:"), 1), QByteArray::fromHex("07"));
    // Past the end of the text every character counts as 0.
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("1"), 2), QByteArray::fromHex("1000"));
    EXPECT_EQ(to_hex_colon_text(QByteArray::fromHex("D701FF")), QStringLiteral("D7:01:FF:"));
}
