/*
 * Specifies how CommPort works over an in-memory line driven by a virtual clock. It covers receive
 * events against RThreshold, reads bounded by InputLen, settings and DTR applied at opening or at
 * once, open errors, refused rates, text encoding and device or write failures. The fixture
 * installs the clock as the platform's clock for the test's life and records each CommEvent seen
 * by OnComm; tests whose handler must read replace OnComm. Injected bytes are delivered before
 * inject returns, so arrival events show at once. Events from a lowered threshold and closes after
 * a failed write come only when clock.advance(0) runs the event loop.
 */
#include "harness/memory_line.h"
#include "harness/case_names.h"
#include "platform/comm_port.h"
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using harness::MemoryLine;
using harness::VirtualClock;
using platform::CommPort;

class CommPortTest : public ::testing::Test {
protected:
    CommPortTest()
    {
        // The destructor resets the clock to nullptr, so no later test is left pointing at this
        // fixture's clock.
        platform::setClock(&clock);
        port.OnComm = [this] { events.push_back(port.CommEvent()); };
    }
    ~CommPortTest() override { platform::setClock(nullptr); }
    // Declaration order matters: the line is built on the clock and the port on the line, and
    // members are constructed in this order.
    VirtualClock clock;
    MemoryLine line{clock};
    CommPort port{line};
    std::vector<int> events;
};

TEST_F(CommPortTest, ReceiveEventWhenWaitingBytesReachThreshold)
{
    // With threshold 3, two bytes raise nothing; the third brings the count to 3 and one receive
    // event.
    port.setRThreshold(3);
    port.setInputLen(3);
    port.setPortOpen(true);
    line.inject("\xD7\xFD");
    EXPECT_TRUE(events.empty());
    line.inject("\x01");
    EXPECT_EQ(events, (std::vector<int>{platform::comEvReceive}));
    EXPECT_EQ(port.InBufferCount(), 3);
    // Input takes InputLen bytes; exactly three wait, so the buffer empties.
    EXPECT_EQ(port.Input(), QByteArray("\xD7\xFD\x01"));
    EXPECT_EQ(port.InBufferCount(), 0);
}

TEST_F(CommPortTest, ThresholdZeroRaisesNothingButBytesWait)
{
    port.setRThreshold(0);
    port.setPortOpen(true);
    line.inject("abc");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(port.InBufferCount(), 3);
}

TEST_F(CommPortTest, InputReturnsAtMostInputLenAndZeroMeansAll)
{
    port.setPortOpen(true);
    line.inject("12345");
    // InputLen 2 takes "12", and 10 takes the remaining three, after which a read returns empty.
    // InputLen 0 takes everything waiting, here "678".
    port.setInputLen(2);
    EXPECT_EQ(port.Input(), QByteArray("12"));
    port.setInputLen(10);
    EXPECT_EQ(port.Input(), QByteArray("345"));
    EXPECT_EQ(port.Input(), QByteArray());
    line.inject("678");
    port.setInputLen(0);
    EXPECT_EQ(port.Input(), QByteArray("678"));
}

TEST_F(CommPortTest, InputAllTakesEverythingWaitingWhateverInputLen)
{
    port.setPortOpen(true);
    port.setInputLen(1);
    line.inject("123");
    line.inject("45");
    // Both bursts join in one buffer. InputAll drains all five bytes and leaves InputLen at 1.
    EXPECT_EQ(port.InputAll(), QByteArray("12345"));
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_EQ(port.InputAll(), QByteArray());
    EXPECT_EQ(port.InputLen(), 1);
}

TEST_F(CommPortTest, ClosedPortDropsWritesAndReceivesNothing)
{
    // Output before opening writes nothing to the line.
    port.Output("\xD7\xFE");
    EXPECT_TRUE(line.writes().empty());
    port.setPortOpen(true);
    line.inject("xy");
    // Closing drops the two waiting bytes, so nothing can be read afterwards.
    port.setPortOpen(false);
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_EQ(port.Input(), QByteArray());
}

TEST_F(CommPortTest, SettingsMoveTheLineRateAtOnceWhileOpen)
{
    // Set while closed, 2400 applies at opening without counting as a rate change; only the later
    // move to 57600 is recorded.
    port.setSettings(QStringLiteral("2400,n,8,1"));
    port.setPortOpen(true);
    EXPECT_EQ(line.baud(), 2400);
    port.setSettings(QStringLiteral("57600,n,8,1"));
    EXPECT_EQ(line.baud(), 57600);
    ASSERT_EQ(line.rate_changes().size(), 1u);
    EXPECT_EQ(line.rate_changes()[0].value, 57600);
}

TEST_F(CommPortTest, DtrFollowsWhileOpenAndAppliesAtOpen)
{
    // DTR set while closed changes nothing on the line until the port opens.
    port.setDTREnable(true);
    EXPECT_TRUE(line.dtr_changes().empty());
    port.setPortOpen(true);
    EXPECT_TRUE(line.dtr());
    port.setDTREnable(false);
    EXPECT_FALSE(line.dtr());
}

TEST_F(CommPortTest, OpenErrorsAreThrownWithTheirCode)
{
    line.fail_open(3, 8002, platform::FaultKind::not_found);
    port.setCommPort(3);
    try {
        port.setPortOpen(true);
        // Reaching this line means the open did not throw.
        FAIL() << "no error";
    } catch (const platform::CommError& e) {
        EXPECT_EQ(e.code(), 8002);
        EXPECT_EQ(e.fault().kind, platform::FaultKind::not_found);
        EXPECT_EQ(e.fault().device, harness::MemoryLine::device(3));
    }
    EXPECT_FALSE(port.PortOpen());
    port.setCommPort(1);
    port.setPortOpen(true);
    // Opening an already open port throws as well.
    EXPECT_THROW(port.setPortOpen(true), platform::CommError);
}

TEST_F(CommPortTest, TextOutputUsesCodePage936)
{
    port.setPortOpen(true);
    port.OutputText(QStringLiteral("中A"));
    ASSERT_EQ(line.writes().size(), 1u);
    // In one write, code page 936 turns the CJK character into two bytes and 'A' into one.
    EXPECT_EQ(line.writes()[0].bytes, QByteArray::fromHex("D6D041"));
}

TEST_F(CommPortTest, OtherEventsReachTheHandlerWithTheirCode)
{
    port.setPortOpen(true);
    // Codes other than receive reach the handler unchanged through CommEvent.
    port.raiseOtherEvent(1001);
    EXPECT_EQ(events, (std::vector<int>{1001}));
}

namespace {
// How a handler treats the bytes of one receive event.
struct RaiseCase {
    const char* name;
    int threshold;
    QByteArray burst;
    std::function<void(CommPort&)> handler;
    int events;
    int left;
};
void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.name; }

// Reads one two-byte field per call.
void read_field_of_two(CommPort& p)
{
    p.setInputLen(2);
    p.Input();
}

// After each handler the port raises again while the waiting count still reaches the threshold. At
// threshold 2, "abcdef" gives 3 events with nothing left. "abcde" gives 2 events and leaves one
// byte, below the threshold.
const RaiseCase raise_cases[] = {
    // One field per event: the event comes again while whole fields wait.
    {"OneFieldPerEvent", 2, "abcdef", read_field_of_two, 3, 0},
    {"OneFieldPerEventWithARemnant", 2, "abcde", read_field_of_two, 2, 1},
    // A handler that leaves the bytes alone is not called again for them.
    {"NothingRead", 1, "abc", [](CommPort&) {}, 1, 3},
    // A handler that hands the bytes on to a longer field, or to nobody.
    {"LongerFieldAfterOneByte", 1, "abc",
     [](CommPort& p) {
         // Raising the threshold to 4 with two bytes left stops further events; the bytes stay
         // waiting.
         p.setInputLen(1);
         p.Input();
         p.setRThreshold(4);
     },
     1, 2},
    {"ThresholdZeroAfterOneByte", 1, "abc",
     [](CommPort& p) {
         p.setInputLen(1);
         p.Input();
         p.setRThreshold(0);
     },
     1, 2},
};
} // namespace

class ReceiveEventsAgain : public CommPortTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(ReceiveEventsAgain, AfterEachHandlerWhileBytesReachTheThreshold)
{
    const RaiseCase& c = GetParam();
    port.OnComm = [&] {
        events.push_back(port.CommEvent());
        c.handler(port);
    };
    port.setRThreshold(c.threshold);
    port.setPortOpen(true);
    // The whole burst arrives in one injection, so every repeated event happens before inject
    // returns.
    line.inject(c.burst);
    EXPECT_EQ(int(events.size()), c.events);
    EXPECT_EQ(port.InBufferCount(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ReceiveEventsAgain, ::testing::ValuesIn(raise_cases), harness::row_name);

namespace {
// A threshold changed outside a receive event while bytes wait.
struct LowerCase {
    const char* name;
    int before;
    int waiting;
    int after;
    bool open;
    int events;
};
void PrintTo(const LowerCase& c, std::ostream* os) { *os << c.name; }
// Each event reads one byte. Lowering 4 to 2 with two waiting gives one event, leaving one byte
// below 2. Lowering to 1 with three waiting gives three events, and 0 to 1 with two waiting gives
// two. A threshold still above the count, a raise, a change to zero or a closed port raises none.
const LowerCase lower_cases[] = {
    {"LoweredToTheWaitingCount", 4, 2, 2, true, 1},
    {"LoweredBelowIt", 4, 3, 1, true, 3},
    {"FromZero", 0, 2, 1, true, 2},
    {"LoweredButStillAbove", 5, 2, 3, true, 0},
    {"Raised", 3, 2, 4, true, 0},
    {"ToZero", 3, 2, 0, true, 0},
    {"PortClosed", 4, 2, 1, false, 0},
};
} // namespace

class LoweredThreshold : public CommPortTest, public ::testing::WithParamInterface<LowerCase> {};

// The event comes from the event loop, after the code that lowered the
// threshold has returned, and the handler reads field after field as usual.
TEST_P(LoweredThreshold, RaisesAnEventForTheBytesAlreadyWaiting)
{
    const LowerCase& c = GetParam();
    port.OnComm = [&] {
        events.push_back(port.CommEvent());
        port.Input();
    };
    port.setRThreshold(c.before);
    port.setPortOpen(true);
    line.inject(QByteArray(c.waiting, 'x'));
    ASSERT_TRUE(events.empty());
    if (!c.open)
        port.setPortOpen(false);
    port.setInputLen(1);
    port.setRThreshold(c.after);
    // Nothing is raised inside setRThreshold itself.
    EXPECT_TRUE(events.empty());
    clock.advance(0);
    EXPECT_EQ(int(events.size()), c.events);
}

INSTANTIATE_TEST_SUITE_P(Changes, LoweredThreshold, ::testing::ValuesIn(lower_cases), harness::row_name);

TEST_F(CommPortTest, LoweringTwiceBeforeTheLoopRunsRaisesOnce)
{
    port.OnComm = [&] { events.push_back(port.CommEvent()); };
    port.setRThreshold(0);
    port.setPortOpen(true);
    line.inject("ab");
    // Three changes come before the loop runs, ending at 1 while two bytes wait.
    port.setRThreshold(2);
    port.setRThreshold(0);
    port.setRThreshold(1);
    clock.advance(0);
    // The handler read nothing: one event, not one per change.
    EXPECT_EQ(events, (std::vector<int>{platform::comEvReceive}));
}

TEST_F(CommPortTest, ARateTheDeviceRefusesLeavesTheSettings)
{
    port.setSettings(QStringLiteral("9600,n,8,1"));
    port.setPortOpen(true);
    line.refuse_rates();
    // setSettings returns false when the device refuses. The old string and rate stay, and the
    // refusal is recorded with kind other and the device of the port in use.
    EXPECT_FALSE(port.setSettings(QStringLiteral("57600,n,8,1")));
    EXPECT_EQ(port.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(port.settingsRefusal().kind, platform::FaultKind::other);
    EXPECT_EQ(port.settingsRefusal().device, harness::MemoryLine::device(port.CommPortNumber()));
    EXPECT_EQ(line.baud(), 9600);
    // A closed port takes any settings; they apply at the next opening.
    port.setPortOpen(false);
    // A closed port takes the settings, and the refusal's device goes back to empty.
    EXPECT_TRUE(port.setSettings(QStringLiteral("57600,n,8,1")));
    EXPECT_EQ(port.settingsRefusal().device, QString());
    // nullopt makes the line stop refusing rates.
    line.refuse_rates(std::nullopt);
    EXPECT_TRUE(port.setSettings(QStringLiteral("57600,n,8,1")));
}

TEST_F(CommPortTest, BytesThatArriveUnderAHandlerReachItNested)
{
    std::vector<QByteArray> reads;
    // Each call takes every waiting byte. The first call injects more while it is still running,
    // so the second read happens in a nested call before inject("first") returns.
    port.OnComm = [&] {
        port.setInputLen(0);
        reads.push_back(port.Input());
        if (reads.size() == 1)
            line.inject("second"); // as in a box's loop, the handler still running
    };
    port.setRThreshold(1);
    port.setPortOpen(true);
    line.inject("first");
    EXPECT_EQ(reads, (std::vector<QByteArray>{"first", "second"}));
}

TEST_F(CommPortTest, FailedDeviceClosesThePortOnceWithHowItFailed)
{
    std::vector<platform::PortFault> failures;
    port.OnFailure = [&](const platform::PortFault& fault) { failures.push_back(fault); };
    port.setPortOpen(true);
    line.inject("ab");
    // The second hang_up reports nothing more, so only one failure is recorded, with the first
    // kind and port 1's device. The waiting bytes are dropped, and Output returns false
    // afterwards.
    line.hang_up(platform::FaultKind::no_permission);
    line.hang_up();
    EXPECT_FALSE(port.PortOpen());
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(port.InBufferCount(), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].kind, platform::FaultKind::no_permission);
    EXPECT_EQ(failures[0].device, harness::MemoryLine::device(1));
    EXPECT_FALSE(port.Output("x"));
}

TEST_F(CommPortTest, FailedWriteIsNotSentAndClosesThePortFromTheEventLoop)
{
    std::vector<platform::PortFault> failures;
    port.OnFailure = [&](const platform::PortFault& fault) { failures.push_back(fault); };
    port.setPortOpen(true);
    EXPECT_TRUE(port.Output("ok"));
    line.fail_writes();
    // With writes failing, Output returns false at once and nothing reaches the line.
    EXPECT_FALSE(port.Output("lost"));
    EXPECT_FALSE(port.Output("lost too"));
    // The write has returned before the failure is handled.
    EXPECT_TRUE(port.PortOpen());
    // The close and a single failure report come only when the event loop runs, though two writes
    // failed.
    clock.advance(0);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(failures.size(), 1);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(line.writes()[0].bytes, QByteArray("ok"));
}
