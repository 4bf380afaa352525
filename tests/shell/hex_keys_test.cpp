/*
 * Tests the in-place key filters and the colon-adding append used by the hex input boxes. Each
 * filter rewrites a qint16 key code: it keeps what it accepts, uppercases a to f for hex, and sets
 * refused characters to 0.
 */
#include "widgets/hex_keys.h"
#include <gtest/gtest.h>

using namespace widgets;

TEST(Hex, KeyFilters)
{
    struct Case {
        int key;
        int hex;
        int digit;
    };
    // A zero in the hex or digit column means the filter refused the key. Backspace, 127 and codes
    // outside ASCII, including negative ones, pass through unchanged.
    const Case cases[] = {
        {8, 8, 8},
        {'0', '0', '0'},
        {'9', '9', '9'},
        {'A', 'A', 0},
        {'F', 'F', 0},
        {'G', 0, 0},
        {'a', 'A', 0},
        {'c', 'C', 0},
        {'f', 'F', 0},
        {'g', 0, 0},
        {':', 0, 0},
        {' ', 0, 0},
        {'.', 0, 0},
        {0, 0, 0},
        {7, 0, 0},
        {9, 0, 0},
        {13, 0, 0},
        {127, 127, 127},
        {0x4E2D, 0x4E2D, 0x4E2D},
        {-20000, -20000, -20000},
        {'~', 0, 0},
        {'@', 0, 0},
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
