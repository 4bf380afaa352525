/*
 * Pins down the byte layouts built by the frame helpers. These are the D7-headed command and short
 * frames, the preamble command frame, and data frames with one- or two-byte length fields. The
 * passive read and write frames are also checked; they start with '$' and end with a carriage
 * return. A last test covers which version strings select one-byte lengths.
 */
#include "protocol/frames.h"
#include <gtest/gtest.h>

using namespace protocol;

TEST(Frames, Layouts)
{
    EXPECT_EQ(d7_command_frame(0xF8, 0x03), QByteArray::fromHex("D7F803"));
    EXPECT_EQ(d7_command_frame(0xF3, 0x01, QByteArray::fromHex("0102")), QByteArray::fromHex("D7F3010102"));
    EXPECT_EQ(d7_short_frame(0xFE), QByteArray::fromHex("D7FE"));
    EXPECT_EQ(preamble_command_frame(0xFE, 0x03), QByteArray::fromHex("1F2F3F4F5F6F7F8FFE03"));
}

TEST(Frames, DataFramesInBothLengthForms)
{
    struct Case {
        bool one_byte;
        const char* format;
        const char* passive_write;
    };
    const QByteArray data = QByteArray::fromHex("AABB");
    // Each pair differs only in the length field: 02 alone with one-byte lengths, 00 02 with
    // two-byte ones. In the passive write the length is 04, counting the two leading bytes as
    // well.
    const Case cases[] = {
        {true, "D7010A0B02AABB", "24303157040102AABB0D"},
        {false, "D7010A0B0002AABB", "2430315700040102AABB0D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_data_frame(0x0A, 0x0B, data, c.one_byte), QByteArray::fromHex(c.format)) << c.one_byte;
        EXPECT_EQ(passive_write_frame('0', '1', QByteArray::fromHex("0102") + data, c.one_byte),
                  QByteArray::fromHex(c.passive_write))
            << c.one_byte;
    }
    EXPECT_EQ(passive_read_frame('0', '1'), QByteArray::fromHex("243031520D"));
    // Two-byte lengths go high byte first and read back unsigned.
    EXPECT_EQ(length_field(1000, false), QByteArray::fromHex("03E8"));
    // FFFF reads as 65535, not -1.
    EXPECT_EQ(length_value(QByteArray::fromHex("FFFF")), 65535);
}

TEST(Frames, VersionTellsTheLengthForm)
{
    // Only the version with H after V1 is expected to give one-byte lengths; I, a shorter string
    // and an empty one all give two-byte lengths.
    const std::pair<const char*, bool> cases[] = {
        {"TQ52-V1H001", true},
        {"TQ52-V1I001", false},
        {"TQ52-V1", false},
        {"", false},
    };
    for (auto [version, one_byte] : cases)
        EXPECT_EQ(one_byte_lengths(QByteArray(version)), one_byte) << version;
}
