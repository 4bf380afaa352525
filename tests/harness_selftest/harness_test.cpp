/*
 * Self-tests of the program harness. They cover boxes and modal windows that still let the virtual
 * clock run timers, and a simulated TQ52 module that answers only at its own baud and can split
 * its answers. They also cover ending the program, a box's owner deleted under it, and a teardown
 * that leaves nothing behind.
 */
#include "harness/program.h"
#include "modsim/tq52.h"
#include "protocol/frames.h"
#include "platform/dialogs.h"
#include <QApplication>
#include <QPointer>
#include <gtest/gtest-spi.h>

using namespace harness;
using platform::Answer;

class Harness : public ProgramTest {};

TEST_F(Harness, BoxAnsweredByScriptWhileATimerTicksBeneathIt)
{
    start();
    platform::Timer t(nullptr, 100, true);
    std::vector<qint64> ticks;
    t.onTick = [&] { ticks.push_back(now()); };
    dialogs.answer_next([&](const Box& box) {
        EXPECT_EQ(box.title, QStringLiteral("TQ52测试软件")); // no title: the program's
        // Advancing inside the answer runs the timer beneath the box: with a 100 ms period, 350 ms
        // gives ticks at 100, 200 and 300.
        advance(350);
        return Answer::No;
    });
    const Answer a = platform::msgBox(QStringLiteral("继续？"), platform::Buttons::YesNo);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(ticks, (std::vector<qint64>{100, 200, 300}));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::YesNo);
}

TEST_F(Harness, ModalWindowClosedByAHandlerReturnsAfterItCloses)
{
    start();
    auto* w = new platform::Form(QStringLiteral("Probe"));
    platform::Timer closer(nullptr, 700, true);
    closer.onTick = [&] {
        // The timer stops itself at its first tick, at 700 ms, so it unloads the window only once.
        closer.setEnabled(false);
        if (auto* f = platform::findForm(QStringLiteral("Probe")))
            f->unload();
    };
    platform::showModal(w);
    EXPECT_EQ(now(), 700); // the code after the show runs once the window is gone
    EXPECT_EQ(platform::findForm(QStringLiteral("Probe")), nullptr);
}

TEST_F(Harness, ModalWindowThatNeverClosesFailsInsteadOfHanging)
{
    start();
    dialogs.modal_limit_ms = 2000;
    auto* w = new platform::Form(QStringLiteral("Stuck"));
    bool failed = false;
    {
        ::testing::TestPartResultArray results;
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        platform::showModal(w);
        // The fake reporter intercepts the harness's report of the stuck window, so this test
        // checks that exactly one failure was raised rather than failing itself.
        failed = results.size() == 1;
    }
    EXPECT_TRUE(failed);
    // The show gives up with the clock standing at the 2000 ms limit.
    EXPECT_EQ(now(), 2000);
}

TEST_F(Harness, ModuleAnswersTheStatusQueryOnlyAtItsOwnRate)
{
    start();
    auto& module = line.plug<modsim::Tq52>();
    module.baud = 19200;
    main()->MSComm1.setRThreshold(0);
    // The port opens at 9600 while the module listens at 19200, so the module hears no frame and
    // nothing comes back.
    main()->MSComm1.setPortOpen(true); // 9600
    main()->MSComm1.Output(protocol::d7_short_frame(0xFE));
    advance(100);
    EXPECT_TRUE(module.heard_frames().empty());
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);

    main()->MSComm1.setSettings(QStringLiteral("19200,n,8,1"));
    main()->MSComm1.Output(protocol::d7_short_frame(0xFE));
    // At 19200 the answer is still on its way after 5 ms; by 105 ms it has arrived.
    advance(5);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0); // answer not there before its delay
    advance(100);
    // With an input length of zero, the whole answer in the buffer is read at once.
    main()->MSComm1.setInputLen(0);
    EXPECT_EQ(main()->MSComm1.Input(), QByteArray::fromHex("D7FD0101"));
}

TEST_F(Harness, ModuleSplitsAndDelaysAnswersAndIgnoresNoise)
{
    start();
    auto& module = line.plug<modsim::Tq52>();
    module.split_after = 1;
    module.split_gap_ms = 50;
    main()->MSComm1.setRThreshold(0);
    main()->MSComm1.setInputLen(0);
    main()->MSComm1.setPortOpen(true);
    // The bytes sent before the frame, a lone D7 among them, make no frame the module hears; only
    // the one query counts.
    main()->MSComm1.Output(QByteArray::fromHex("0011D7") + protocol::d7_short_frame(0xFE));
    advance(20);
    EXPECT_EQ(main()->MSComm1.Input(), QByteArray::fromHex("D7"));
    // With split_after at 1, the answer's first byte arrives alone and the rest follows 50 ms
    // later.
    advance(50);
    EXPECT_EQ(main()->MSComm1.Input(), QByteArray::fromHex("FD0101"));
    ASSERT_EQ(module.heard_frames().size(), 1u);
}

TEST_F(Harness, EndingTheProgramIsObservedAndStopsTheClock)
{
    start();
    platform::Timer t(nullptr, 100, true);
    int ticks = 0;
    t.onTick = [&] {
        if (++ticks == 3)
            platform::endProgram();
    };
    // Ending the program at the third tick halts the clock, so the rest of the 1000 ms brings no
    // more ticks.
    advance(1000);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_EQ(ticks, 3);
}

TEST_F(Harness, BoxesBelongToTheMainWindowAndMustOutliveTheirScript)
{
    start();
    EXPECT_EQ(platform::dialogOwner(), main());
    // An owner deleted under an open box is a fault the test sees.
    auto* owner = new QWidget;
    platform::setDialogOwner(owner);
    dialogs.answer_next([&](const Box&) {
        // Deleting the owner while its box is open must be reported, which EXPECT_NONFATAL_FAILURE
        // below expects.
        delete owner;
        return Answer::Ok;
    });
    EXPECT_NONFATAL_FAILURE(platform::msgBox(QStringLiteral("提示")), "deleted with its owner");
    // The main window is made the owner again for whatever follows in this test.
    platform::setDialogOwner(main());
}

// What a test leaves behind never reaches the next test of the same process:
// its windows go, their timers stop, and the shared values start afresh.
TEST(HarnessTeardown, LeavesNoWindowTimerOrSharedValueBehind)
{
    // A QPointer clears itself when its form is deleted, so after the scope it shows whether the
    // form went.
    QPointer<platform::Form> left;
    {
        VirtualClock clock;
        MemoryLine line{clock};
        ScriptedDialogs dialogs{clock};
        QTemporaryDir db;
        wire_program(clock, dialogs);
        auto window = std::make_unique<shell::MainWindow>(line, QStringList{db.path()});
        left = new platform::Form(QStringLiteral("Left"));
        left->show();
        // The timer is a child of the form, so it goes with the form; clock.idle then shows its
        // scheduled tick was cancelled.
        new platform::Timer(left, 100, true);
        shell::shared.receive_mode = 5;
        window.reset();
        unwire_program();
        EXPECT_TRUE(clock.idle());
    }
    EXPECT_TRUE(left.isNull());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(shell::shared.receive_mode, 0);
}
