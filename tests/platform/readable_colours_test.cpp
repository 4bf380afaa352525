/*
 * Checks contrast_ratio, and that installReadableHighlight darkens the application palette's
 * Active and Inactive highlight, keeping its hue, only until the highlighted text on it reaches a
 * contrast of 5.5. A highlight that already reads, and the Disabled group, are left alone, and a
 * second call changes nothing. The fixture puts the palette back after each case.
 */
#include "harness/case_names.h"
#include "platform/readable_colours.h"
#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(ReadableColours, ContrastOfTwoColours)
{
    // Black against white gives the top ratio, 21, and any colour against itself gives 1.
    EXPECT_DOUBLE_EQ(platform::contrast_ratio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(platform::contrast_ratio(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0);
    // The lightest grey that text on white may have, either way round.
    EXPECT_NEAR(platform::contrast_ratio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(platform::contrast_ratio(Qt::white, QColor(0x77, 0x77, 0x77)), 4.48, 0.01);
}

namespace {
// darkened says whether installReadableHighlight is expected to change this highlight at all.
struct HighlightCase {
    const char* name;
    QColor highlight;
    QColor text;
    bool darkened;
};
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }
class ReadableHighlight : public ::testing::TestWithParam<HighlightCase> {
protected:
    // installReadableHighlight changes the application-wide palette, so the one saved at
    // construction is put back; otherwise later cases would start from a darkened highlight.
    void TearDown() override { QApplication::setPalette(before_); }
    QPalette before_ = QApplication::palette();
};
} // namespace

TEST_P(ReadableHighlight, LightTextOnTheHighlightReadsWithAMargin)
{
    const HighlightCase& c = GetParam();
    QPalette p = QApplication::palette();
    // All three groups are set, so the Disabled check below can see that group untouched.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, c.highlight);
        p.setColor(g, QPalette::HighlightedText, c.text);
    }
    QApplication::setPalette(p);
    platform::installReadableHighlight();
    const QPalette after = QApplication::palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const QColor h = after.color(g, QPalette::Highlight);
        // A highlight that already reads must come back unchanged, and one that does not must
        // change.
        EXPECT_EQ(h != c.highlight, c.darkened) << h.name().toStdString();
        if (c.darkened) {
            EXPECT_GE(platform::contrast_ratio(h, c.text), 5.5) << h.name().toStdString();
            // The hue stays, and it is darkened no more than needed: a step
            // lighter would miss the margin.
            EXPECT_EQ(h.hsvHue(), c.highlight.hsvHue());
            EXPECT_LT(platform::contrast_ratio(h.lighter(110), c.text), 5.5) << h.name().toStdString();
        }
    }
    // Disabled text is not read: its highlight stays.
    EXPECT_EQ(after.color(QPalette::Disabled, QPalette::Highlight), c.highlight);
    // Once is enough.
    platform::installReadableHighlight();
    EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Highlight),
              after.color(QPalette::Active, QPalette::Highlight));
}

// Dark blue under white and pale blue under black already read, so they stay; light blue and pale
// yellow under white are darkened.
INSTANTIATE_TEST_SUITE_P(
    Palettes, ReadableHighlight,
    ::testing::Values(HighlightCase{"LightBlueUnderWhite", QColor(0x30, 0x8c, 0xc6), Qt::white, true},
                      HighlightCase{"PaleYellowUnderWhite", QColor(0xff, 0xee, 0x88), Qt::white, true},
                      HighlightCase{"DarkBlueUnderWhite", QColor(0x00, 0x33, 0x99), Qt::white, false},
                      HighlightCase{"PaleBlueUnderBlack", QColor(0xcc, 0xe8, 0xff), Qt::black, false}),
    harness::row_name);
