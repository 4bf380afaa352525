// A rectangle, point or size in a failure message reads as its numbers, in a
// comparison that fails and in a list; gtest would otherwise print the bytes
// that hold it.
#include <QRect>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

TEST(GeometryPrint, WholeNumbersPrintAsQtWritesThem)
{
    EXPECT_EQ(testing::PrintToString(QRect(10, -20, 300, 40)), "QRect(10,-20 300x40)");
    EXPECT_EQ(testing::PrintToString(QRect()), "QRect(0,0 0x0)");
    EXPECT_EQ(testing::PrintToString(QPoint(-3, 7)), "QPoint(-3,7)");
    EXPECT_EQ(testing::PrintToString(QSize(640, 480)), "QSize(640, 480)");
    EXPECT_EQ(testing::PrintToString(QSize()), "QSize(-1, -1)");
    EXPECT_EQ(testing::PrintToString(std::vector<QPoint>{{1, 2}, {3, 4}}), "{ QPoint(1,2), QPoint(3,4) }");
}

TEST(GeometryPrint, RealNumbersPrintWithoutTrailingZeros)
{
    EXPECT_EQ(testing::PrintToString(QRectF(0.5, 12, 100.25, 3)), "QRectF(0.5,12 100.25x3)");
    EXPECT_EQ(testing::PrintToString(QPointF(-1.5, 0)), "QPointF(-1.5,0)");
    EXPECT_EQ(testing::PrintToString(QSizeF(2.75, 1e6)), "QSizeF(2.75, 1e+06)");
}

TEST(GeometryPrint, AFailedComparisonShowsBothRectangles)
{
    const QRect place(12, 34, 560, 78);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(place, place.translated(0, 1)), "Which is: QRect(12,35 560x78)");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(place, place.translated(0, 1)), "Which is: QRect(12,34 560x78)");
}
