/*
 * Tests platform::Timer against a VirtualClock installed as the platform clock, which fires due
 * callbacks as advance moves time on. The cases cover ticks at each multiple of the interval,
 * interval 0 as off, re-arming from now by either setter, a callback that disables its own timer,
 * ties run in arming order, stopping an owner's timers, and a pause that runs nothing. A last case
 * checks that RealClock's pause waits real time without running callbacks.
 */
#include "harness/virtual_clock.h"
#include "platform/real_clock.h"
#include "platform/timer.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <vector>

using harness::VirtualClock;
using platform::Timer;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { platform::setClock(&clock); }
    ~TimerTest() override { platform::setClock(nullptr); }
    VirtualClock clock;
};

TEST_F(TimerTest, TicksEveryIntervalAtVirtualTimes)
{
    // Arguments as these tests use them: owner, interval in ms, enabled.
    Timer t(nullptr, 250, true);
    std::vector<qint64> ticks;
    t.onTick = [&] { ticks.push_back(clock.nowMs()); };
    // Each tick due within the advance fires at its own due time, the end point 1000 included.
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<qint64>{250, 500, 750, 1000}));
}

TEST_F(TimerTest, IntervalZeroNeverTicksEvenWhenEnabled)
{
    Timer t(nullptr, 0, true);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    clock.advance(60000);
    EXPECT_EQ(ticks, 0);
    t.setInterval(100); // enabled all along: now it ticks
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, SettingEitherPropertyRearmsAndIntervalSurvivesStop)
{
    Timer t(nullptr, 1000, true);
    std::vector<qint64> ticks;
    t.onTick = [&] { ticks.push_back(clock.nowMs()); };
    clock.advance(600);
    // The tick that was due at 1000 is dropped: the re-arm moves it to 600 + 1000 = 1600.
    t.setEnabled(true); // re-arm: next tick 1000 ms from now
    clock.advance(900);
    EXPECT_TRUE(ticks.empty());
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<qint64>{1600}));
    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(t.Interval(), 1000);
    // Re-enabled at 6600 with the kept interval, so the tick lands at 1000 ms later, at 7600.
    t.setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(ticks.back(), 7600);
    t.setInterval(300); // re-arm with the new interval
    clock.advance(300);
    EXPECT_EQ(ticks.back(), 7900);
}

TEST_F(TimerTest, OnceTimerSwitchesItselfOff)
{
    Timer t(nullptr, 100, true);
    int ticks = 0;
    t.onTick = [&] {
        // Disabling from inside the callback cancels the other nine ticks that would fall due
        // within 1000 ms.
        t.setEnabled(false);
        ++ticks;
    };
    clock.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, EventsDueTogetherFireInSchedulingOrder)
{
    std::vector<int> order;
    Timer a(nullptr, 100, true);
    Timer b(nullptr, 50, false);
    a.onTick = [&] { order.push_back(1); };
    b.onTick = [&] { order.push_back(2); };
    clock.advance(50);
    b.setEnabled(true); // due at 100, like a, but armed later
    // Also due at 100, and scheduled last of the three.
    clock.schedule(50, [&] { order.push_back(3); });
    clock.advance(50);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, TimersOfAnUnloadedOwnerStop)
{
    QObject owner;
    auto* t = new Timer(&owner, 100, true);
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    platform::stopTimersOf(&owner);
    clock.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, NothingFiresDuringAPauseAndWhatFellDueFiresAfterIt)
{
    Timer t(nullptr, 300, true);
    std::vector<qint64> ticks;
    t.onTick = [&] { ticks.push_back(clock.nowMs()); };
    clock.advance(100);
    // pause moves time on by 2000 ms without firing anything, the tick due at 300 included.
    clock.pause(2000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(clock.nowMs(), 2100);
    // The tick due at 300 comes late, once; the next is an interval later.
    clock.advance(0);
    EXPECT_EQ(ticks, (std::vector<qint64>{2100}));
    clock.advance(300);
    EXPECT_EQ(ticks, (std::vector<qint64>{2100, 2400}));
}

TEST(RealClockPause, HoldsTheThreadWithoutRunningTimers)
{
    platform::RealClock real;
    platform::setClock(&real);
    int fired = 0;
    real.schedule(0, [&] { ++fired; });
    QElapsedTimer t;
    t.start();
    // A callback due at once still does not run while the real clock pauses.
    real.pause(50);
    EXPECT_GE(t.elapsed(), 50);
    EXPECT_EQ(fired, 0);
    platform::setClock(nullptr);
}
