/*
 * Tests the shell's hex helpers and frame builders. These cover two-digit uppercase byte text,
 * single-character values, reading colon text back in three-character groups, and the key filters.
 * They also cover ReceivedBytes across reads of any size with its hex_colon_pieces stream, and the
 * byte layouts of the D7 command, D7 short and preamble frames.
 */
#include "shell/frames.h"
#include "shell/hex.h"
#include <gtest/gtest.h>

using namespace shell;

TEST(Hex, ByteToHexAndCharValue)
{
    EXPECT_EQ(byte_to_hex(0), QStringLiteral("00"));
    EXPECT_EQ(byte_to_hex(10), QStringLiteral("0A"));
    EXPECT_EQ(byte_to_hex(255), QStringLiteral("FF"));
    // Only 0 to 9 and uppercase A to F have a value; lowercase letters count as 0 like any other
    // character.
    const std::pair<char, int> values[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 0}, {'f', 0}, {'G', 0}, {':', 0}};
    for (auto [c, v] : values)
        EXPECT_EQ(hex_char_value(c), v) << c;
    EXPECT_EQ(hex_char_value(0x4E2D), 0);
}

TEST(Hex, ReadBackInGroupsOfThree)
{
    // Each byte comes from the first two characters of a three-character group, so the separator
    // can be a colon or a space.
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("D7:01:"), 2), QByteArray::fromHex("D701"));
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("D7 01 "), 2), QByteArray::fromHex("D701"));
    // G has no value, so the group reads as 0 and 7, giving 07.
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("G7:"), 1), QByteArray::fromHex("07"));
    // Past the end of the text every character counts as 0.
    EXPECT_EQ(read_hex_colon_text(QStringLiteral("1"), 2), QByteArray::fromHex("1000"));
    EXPECT_EQ(to_hex_colon_text(QByteArray::fromHex("D701FF")), QStringLiteral("D7:01:FF:"));
}

TEST(Hex, KeyFilters)
{
    struct Case {
        int key;
        int hex;
        int digit;
    };
    const Case cases[] = {
        {8, 8, 8},       {'0', '0', '0'}, {'9', '9', '9'}, {'A', 'A', 0},   {'F', 'F', 0},   {'G', 0, 0},
        {'a', 'A', 0},   {'c', 'C', 0},   {'f', 'F', 0},   {'g', 0, 0},     {':', 0, 0},     {' ', 0, 0},
        {'.', 0, 0},     {0, 0, 0},       {7, 0, 0},       {9, 0, 0},       {13, 0, 0},      {127, 127, 127},
        {0x4E2D, 0x4E2D, 0x4E2D},         {-20000, -20000, -20000},         {'~', 0, 0},     {'@', 0, 0},
    };
    for (const Case& c : cases) {
        qint16 h = qint16(c.key), d = qint16(c.key);
        filter_hex_key(h);
        filter_digit_key(d);
        EXPECT_EQ(h, c.hex) << c.key;
        EXPECT_EQ(d, c.digit) << c.key;
    }
}

TEST(Hex, TypingIntoAHexBoxAddsTheColons)
{
    QString t;
    for (QChar c : QStringLiteral("12AB"))
        t = append_hex_char(t, c);
    EXPECT_EQ(t, QStringLiteral("12:AB:"));
}

// Received bytes in reads of any size come out as they went in, as bytes
// and as hex_colon_text pieces from any byte on.
TEST(Hex, ReceivedBytesAsHexPieces)
{
    shell::ReceivedBytes received;
    QByteArray all;
    // The sizes cross the 65536 boundary and include an empty read. Each byte is its own position
    // truncated to a char, so bytes out of order would show.
    for (int n : {1, 70000, 3, 65536, 200000, 0, 5}) {
        QByteArray read(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            read[i] = char(all.size() + i);
        received.append(read);
        all += read;
    }
    EXPECT_EQ(received.size(), all.size());
    // Offset 65530 lies in the second read (bytes 1 to 70000), so this slice spans the 65536 mark.
    EXPECT_EQ(received.mid(65530, 20), all.mid(65530, 20));
    // Starting at all.size() must yield no pieces and an empty text.
    for (qsizetype from : {qsizetype(0), qsizetype(12), qsizetype(65537), all.size()}) {
        const TextPieces pieces = hex_colon_pieces(received, from);
        QString text;
        // Pieces are pulled with an argument of 1000 until an empty one ends the stream.
        for (TextPiece p = pieces(1000); !p.isEmpty(); p = pieces(1000))
            text += p.toString();
        EXPECT_EQ(text, to_hex_colon_text(all.mid(from))) << from;
    }
}

TEST(Frames, Layouts)
{
    EXPECT_EQ(d7_command_frame(0xF8, 0x03), QByteArray::fromHex("D7F803"));
    EXPECT_EQ(d7_command_frame(0xF3, 0x01, QByteArray::fromHex("0102")), QByteArray::fromHex("D7F3010102"));
    EXPECT_EQ(d7_short_frame(0xFE), QByteArray::fromHex("D7FE"));
    // The preamble frame puts eight fixed bytes before the code and value, where the D7 frames
    // start with a single D7 byte.
    EXPECT_EQ(preamble_command_frame(0xFE, 0x03), QByteArray::fromHex("1F2F3F4F5F6F7F8FFE03"));
}
