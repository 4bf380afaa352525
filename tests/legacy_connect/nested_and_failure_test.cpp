// The handshake under boxes and modal windows (windows unloaded beneath them,
// bytes that wait for the next handler, the count-down's Cancel) and under a
// device that fails.
#include "connect_fixture.h"
#include "harness/case_names.h"
#include "shell/power_cycle_dialog.h"
#include "shell/shared.h"
#include "tq52/tq52_comm_window.h"

using platform::Answer;

TEST_F(ConnectTest, DialogUnloadedUnderTheWatchdogQuestionGoesOnceTheQuestionIsAnswered)
{
    module->reply_delay_ms = 1050;
    open_tq52_dialog();
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next([this](const harness::Box&) {
        advance(100);
        // The settings window has opened and unloaded the dialog beneath the
        // question: hidden, but still there for the code that is running.
        EXPECT_NE(form("Form1"), nullptr);
        EXPECT_EQ(form("Form5"), nullptr);
        EXPECT_FALSE(dialog.isNull());
        EXPECT_FALSE(dialog->isVisible());
        return Answer::No;
    });
    confirm(&legacy_connect::Tq52Dialog::Option3);
    advance(1200);
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_NE(form("Form1"), nullptr);
}

TEST_F(ConnectTest, DataBehindTheVersionAnswerShowInTheCommunicationWindowAtOnce)
{
    module->follow(QByteArray::fromHex("D7EC"), QByteArray::fromHex("D70112340003414243"));
    confirm();
    advance(3000);
    auto* f8 = form<tq52::Tq52CommWindow>("Form8");
    ASSERT_NE(f8, nullptr);
    EXPECT_EQ(f8->area(1)->toPlainText(), QStringLiteral("41:42:43:"));
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
}

TEST_F(ConnectTest, CancelInTheCountDownDropsTheRestartReportThatCameMeanwhile)
{
    module->mode = 0;
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        module->mode = 1;
        module->power_cycle(500);
        advance(1000);
        EXPECT_EQ(main()->MSComm1.InBufferCount(), 3);
        click(static_cast<shell::PowerCycleDialog*>(f)->CancelButton);
    });
    confirm();
    // Past the payload watchdog: the report was not taken for the start of a
    // status answer.
    advance(3000);
    EXPECT_TRUE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_EQ(shell::shared.receive_mode, 9);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
    EXPECT_FALSE(main()->Timer5->Enabled());
}

TEST_F(ConnectTest, OpeningThePortPutsTheParserBetweenFrames)
{
    // A handler left inside a frame by an earlier session.
    shell::shared.receive_mode = 1;
    shell::shared.parse_state = 3;
    dialogs.answer_next([](const harness::Box&) {
        // The notice is open: the old handler would read with this state.
        EXPECT_EQ(shell::shared.parse_state, 0);
        return Answer::Ok;
    });
    confirm();
    advance(3000);
    EXPECT_NE(form("Form8"), nullptr);
}

namespace {
// When the device fails during the handshake.
struct FailureCase {
    const char* name;
    qint64 after_ms; // from the click on 确认
    bool module_answers;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
} // namespace

class HandshakeDeviceFailure : public ConnectTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HandshakeDeviceFailure, GivesTheDialogBackWithThePortUnused)
{
    const FailureCase& c = GetParam();
    module->answering = c.module_answers;
    if (!c.module_answers)
        dialogs.answer_next(Answer::Ok); // the notice; then Yes to the question
    dialogs.answer_next(c.module_answers ? Answer::Ok : Answer::Yes);
    confirm();
    advance(c.after_ms);
    dialogs.clear_boxes();
    line.hang_up();
    advance(12000);
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
    for (platform::Timer* t : {main()->Timer2, main()->Timer3, main()->Timer4, main()->Timer6, main()->Timer7})
        EXPECT_FALSE(t->Enabled());
    EXPECT_FALSE(modal_shown("Form11"));
}

INSTANTIATE_TEST_SUITE_P(Steps, HandshakeDeviceFailure,
                         ::testing::Values(FailureCase{"BeforeTheStatusQuery", 50, true},
                                           FailureCase{"DuringTheModeQueries", 700, true},
                                           FailureCase{"DuringTheBaudSearch", 2500, false}),
                         harness::row_name);
