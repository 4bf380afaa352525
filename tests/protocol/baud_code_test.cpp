/*
 * Checks that baud_code maps each listed rate with its bps suffix to its code and that
 * baud_code_rate maps the code back. Unlisted codes, a rate without the suffix and an unlisted
 * rate all give 0.
 */
#include "protocol/baud_code.h"
#include <gtest/gtest.h>

using namespace protocol;

TEST(BaudCode, EveryRateAndItsCode)
{
    const std::pair<int, quint8> rates[] = {{1200, 3},  {2400, 4},  {4800, 5},   {9600, 6},   {14400, 7},
                                            {19200, 8}, {38400, 9}, {57600, 10}, {115200, 11}};
    for (auto [rate, code] : rates) {
        EXPECT_EQ(baud_code(QString::number(rate) + QStringLiteral("bps")), code) << rate;
        EXPECT_EQ(baud_code_rate(code), rate) << rate;
    }
    for (quint8 none : {0, 1, 2, 12, 255})
        EXPECT_EQ(baud_code_rate(none), 0) << int(none);
    EXPECT_EQ(baud_code(QStringLiteral("9600")), 0);
    EXPECT_EQ(baud_code(QStringLiteral("300bps")), 0);
}
