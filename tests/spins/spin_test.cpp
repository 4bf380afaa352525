// The spin alone: which way each gesture moves its number, its range, its
// place in the Tab order, where its handle stands and what assistive
// technology reads of it.
#include "scroll_bar_parts.h"
#include "harness/case_names.h"
#include "widgets/spin.h"
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using widgets::Spin;

namespace {

enum class Gesture { upper_arrow, lower_arrow, up_key, down_key, page_up, page_down, wheel_away, wheel_toward };

void make(Spin* spin, Gesture g)
{
    auto wheel = [spin](int delta) {
        const QPointF at = spin->rect().center();
        QWheelEvent event(at, spin->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &event);
    };
    switch (g) {
    case Gesture::upper_arrow:
        return spins::click_part(spin, QStyle::SC_ScrollBarSubLine);
    case Gesture::lower_arrow:
        return spins::click_part(spin, QStyle::SC_ScrollBarAddLine);
    case Gesture::up_key:
        return QTest::keyClick(spin, Qt::Key_Up);
    case Gesture::down_key:
        return QTest::keyClick(spin, Qt::Key_Down);
    case Gesture::page_up:
        return QTest::keyClick(spin, Qt::Key_PageUp);
    case Gesture::page_down:
        return QTest::keyClick(spin, Qt::Key_PageDown);
    case Gesture::wheel_away:
        return wheel(120);
    case Gesture::wheel_toward:
        return wheel(-120);
    }
}

// A spin of 1 to 20, tall enough to show its handle.
std::unique_ptr<Spin> spin_of(Spin::Rising rising)
{
    auto spin = std::make_unique<Spin>(1, 20, nullptr, rising);
    spin->resize(20, 200);
    spin->show();
    return spin;
}

struct Move {
    const char* name;
    Spin::Rising rising;
    Gesture gesture;
    int from;
    int to;
};
void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class SpinMove : public ::testing::TestWithParam<Move> {};

} // namespace

// A count rises upward; a position in a list of words read from top to
// bottom rises downward. A move stops at the ends of the range; a page is ten
// steps, a turn of the wheel three.
TEST_P(SpinMove, MovesTheNumberItsWay)
{
    const Move& m = GetParam();
    auto spin = spin_of(m.rising);
    spin->setNumber(m.from);
    ASSERT_EQ(spin->number(), m.from);
    QSignalSpy changed(spin.get(), &Spin::numberChanged);
    make(spin.get(), m.gesture);
    EXPECT_EQ(spin->number(), m.to);
    if (m.to != m.from) {
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), m.to);
    } else {
        EXPECT_TRUE(changed.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachGesture, SpinMove,
    ::testing::Values(Move{"count_upper_arrow", Spin::Rising::up, Gesture::upper_arrow, 10, 11},
                      Move{"count_lower_arrow", Spin::Rising::up, Gesture::lower_arrow, 10, 9},
                      Move{"count_up_key", Spin::Rising::up, Gesture::up_key, 10, 11},
                      Move{"count_down_key", Spin::Rising::up, Gesture::down_key, 10, 9},
                      Move{"count_page_up", Spin::Rising::up, Gesture::page_up, 5, 15},
                      Move{"count_page_down", Spin::Rising::up, Gesture::page_down, 15, 5},
                      Move{"count_wheel_away", Spin::Rising::up, Gesture::wheel_away, 10, 13},
                      Move{"count_wheel_toward", Spin::Rising::up, Gesture::wheel_toward, 10, 7},
                      Move{"count_upper_arrow_at_the_top", Spin::Rising::up, Gesture::upper_arrow, 20, 20},
                      Move{"count_lower_arrow_at_the_bottom", Spin::Rising::up, Gesture::lower_arrow, 1, 1},
                      Move{"count_page_up_near_the_top", Spin::Rising::up, Gesture::page_up, 15, 20},
                      Move{"list_upper_arrow", Spin::Rising::down, Gesture::upper_arrow, 10, 9},
                      Move{"list_lower_arrow", Spin::Rising::down, Gesture::lower_arrow, 10, 11},
                      Move{"list_up_key", Spin::Rising::down, Gesture::up_key, 10, 9},
                      Move{"list_down_key", Spin::Rising::down, Gesture::down_key, 10, 11},
                      Move{"list_wheel_away", Spin::Rising::down, Gesture::wheel_away, 10, 7},
                      Move{"list_lower_arrow_at_the_end", Spin::Rising::down, Gesture::lower_arrow, 20, 20}),
    harness::row_name);

// A number beyond the range, set by code or left behind by a narrower range,
// comes to the range's nearest end.
TEST(Spin, ANumberBeyondTheRangeComesToItsNearestEnd)
{
    for (Spin::Rising rising : {Spin::Rising::up, Spin::Rising::down}) {
        Spin spin(1, 4, nullptr, rising);
        EXPECT_EQ(spin.number(), 1);
        EXPECT_EQ(spin.lowest(), 1);
        EXPECT_EQ(spin.highest(), 4);
        spin.setNumber(4);
        QSignalSpy changed(&spin, &Spin::numberChanged);
        spin.setNumberRange(1, 2);
        EXPECT_EQ(spin.number(), 2);
        EXPECT_EQ(spin.highest(), 2);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
        spin.setNumber(99);
        EXPECT_EQ(spin.number(), 2);
        spin.setNumber(-5);
        EXPECT_EQ(spin.number(), 1);
        spin.setNumberRange(0, 255);
        spin.setNumber(255);
        EXPECT_EQ(spin.number(), 255);
        EXPECT_EQ(spin.lowest(), 0);
    }
}

// The handle stands at the end of the bar toward which the number rises.
TEST(Spin, TheHandleStandsWhereTheNumberIs)
{
    for (Spin::Rising rising : {Spin::Rising::up, Spin::Rising::down}) {
        auto spin = spin_of(rising);
        spin->setNumber(20);
        const int at_highest = spins::part_rect(spin.get(), QStyle::SC_ScrollBarSlider).center().y();
        spin->setNumber(1);
        const int at_lowest = spins::part_rect(spin.get(), QStyle::SC_ScrollBarSlider).center().y();
        if (rising == Spin::Rising::up)
            EXPECT_LT(at_highest, at_lowest);
        else
            EXPECT_GT(at_highest, at_lowest);
    }
}

// Tab brings the focus to the spin and Tab takes it on; Shift+Tab back.
TEST(Spin, TabReachesIt)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* spin = new Spin(1, 9, &window);
    auto* after = new QLineEdit(&window);
    spin->move(0, 40);
    after->move(0, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), spin);
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), spin);
}

// Assistive technology reads and sets the number and its range, whichever
// way the number rises.
TEST(Spin, AssistiveTechnologyReadsTheNumber)
{
    for (Spin::Rising rising : {Spin::Rising::up, Spin::Rising::down}) {
        Spin spin(1, 255, nullptr, rising);
        spin.setNumber(7);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&spin);
        ASSERT_NE(iface, nullptr);
        QAccessibleValueInterface* value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), 7);
        EXPECT_EQ(value->minimumValue().toInt(), 1);
        EXPECT_EQ(value->maximumValue().toInt(), 255);
        EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("7"));
        value->setCurrentValue(12);
        EXPECT_EQ(spin.number(), 12);
    }
}
