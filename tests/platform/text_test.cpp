/*
 * Checks that roundHalfEven sends exact halves to the even integer for either sign, and that the
 * code page 936 and big-endian UTF-16 conversions give the text back.
 */
#include "platform/text.h"
#include <gtest/gtest.h>

TEST(Text, RoundHalfEven)
{
    // Near-halves such as 2.4999 and 2.5001 round the ordinary way.
    const std::pair<double, qint64> cases[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},   {3.5, 4}, {2.4999, 2},
                                               {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {7.0, 7}};
    for (auto [v, want] : cases)
        EXPECT_EQ(platform::roundHalfEven(v), want) << v;
}

TEST(Text, CodePage936AndUtf16BigEndianBothWays)
{
    const QString s = QStringLiteral("短信ABC");
    EXPECT_EQ(platform::fromCp936(platform::toCp936(s)), s);
    EXPECT_EQ(platform::toUtf16Be(QStringLiteral("中A")), QByteArray::fromHex("4E2D0041"));
    EXPECT_EQ(platform::fromUtf16Be(QByteArray::fromHex("4E2D0041")), QStringLiteral("中A"));
}
