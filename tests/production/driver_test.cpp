// The script itself: a wait for its end returns only once every action has
// run, and each step waits for the action before it, however the event loop
// interleaves the polling and the queued actions.
#include "driver.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using production::Driver;

TEST(Driver, FinishedOnlyOnceEveryActionHasRunAndStepsWaitForTheOneBefore)
{
    Driver driver;
    QStringList done;
    bool second_ready_before_first_ran = false;
    driver.then(
        QStringLiteral("first"), [] { return true; }, [&] { done << QStringLiteral("first"); });
    driver.then(
        QStringLiteral("second"),
        [&] {
            second_ready_before_first_ran = second_ready_before_first_ran || done.isEmpty();
            return true;
        },
        [&] { done << QStringLiteral("second"); });
    // One pass of the event loop at a time: the end is looked for between
    // passes, as a wait's own timer may look for it.
    QElapsedTimer clock;
    clock.start();
    while (!driver.finished() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(done, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_FALSE(second_ready_before_first_ran);
}
