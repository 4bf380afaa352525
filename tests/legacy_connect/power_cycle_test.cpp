#include "connect_fixture.h"
#include "harness/case_names.h"
#include "shell/power_cycle_dialog.h"
#include "shell/power_cycle_wait_window.h"
#include <QLabel>
#include <QTest>

using harness::settle;

namespace {

struct PowerCycleCase {
    const char* name;
    QRadioButton* legacy_connect::Tq52Dialog::*task;
    quint8 mode_before; // the mode that does not fit the task
    QString message;
    bool dtr_before_dialog;
    QString window;
    qint16 receive_mode;
};
void PrintTo(const PowerCycleCase& c, std::ostream* os) { *os << c.name; }

const PowerCycleCase cases[] = {
    {"CommunicationTask", &legacy_connect::Tq52Dialog::Option2, 0,
     QStringLiteral("   您的模块是在设置模式，程序选择了通信模式。您重新给模块上电后按“确定”"), false,
     QStringLiteral("Form8"), 5},
    {"IdentityAddressTask", &legacy_connect::Tq52Dialog::Option1, 1,
     QStringLiteral("   您的模块是在通信模式，程序选择了设置模式。您重新给模块上电后按“确定”"), true,
     QStringLiteral("Form1"), 1},
};

} // namespace

class PowerCycle : public ConnectTest, public ::testing::WithParamInterface<PowerCycleCase> {
protected:
    // The module restarts in the mode that fits the task.
    void power_cycle_module(int restart_ms)
    {
        module->mode = GetParam().mode_before == 0 ? 1 : 0;
        module->power_cycle(restart_ms);
    }
    void expect_window_opened(qint64 restart_report_time)
    {
        const PowerCycleCase& c = GetParam();
        auto* w = form(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shell::shared.receive_mode, c.receive_mode);
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(form("Form11"), nullptr);
        EXPECT_EQ(dialogs.boxes().back().text, works);
        // After the restart the communication task asks the modes without a version read.
        const std::vector<QByteArray> after = frames_since(restart_report_time);
        if (c.window == QStringLiteral("Form8"))
            EXPECT_EQ(after, (std::vector<QByteArray>{"D7 F8 03", "D7 F9 03"}));
        else
            EXPECT_TRUE(after.empty());
    }
};

TEST_P(PowerCycle, ReportAfterOkClosesTheWaitWindowAndOpensTheTasksWindow)
{
    const PowerCycleCase& c = GetParam();
    module->mode = c.mode_before;
    shell::shared.short_length_frames = true;
    qint64 report_time = 0;
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        auto* d = static_cast<shell::PowerCycleDialog*>(f);
        EXPECT_EQ(d->Label1->text(), c.message);
        EXPECT_EQ(line.dtr(), c.dtr_before_dialog);
        power_cycle_module(2000);
        report_time = now() + 2000;
        advance(700);
        click(d->OKButton);
    });
    dialogs.on_modal("Form11", [&](platform::Form*) {
        EXPECT_EQ(shell::shared.receive_mode, 10);
        EXPECT_LT(now(), report_time);
    });
    const qint64 t = confirm(c.task);
    advance(6000);
    ASSERT_TRUE(modal_shown("Form11"));
    expect_window_opened(report_time);
    // The reconnect reads no version: the earlier connect's length form stays.
    EXPECT_TRUE(shell::shared.short_length_frames);
    EXPECT_EQ(time_of("D7 FE", t), t + 100);
}

TEST_P(PowerCycle, ReportThatArrivesWhileTheCountDownIsOpenIsReadAfterOk)
{
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        power_cycle_module(1500);
        advance(4000);
        // The report waits; nothing took it for the start of a status answer.
        EXPECT_TRUE(line.is_open());
        EXPECT_FALSE(main()->Timer5->Enabled());
        EXPECT_EQ(shell::shared.receive_mode, 9);
        click(static_cast<shell::PowerCycleDialog*>(f)->OKButton);
    });
    module->mode = GetParam().mode_before;
    confirm(GetParam().task);
    advance(100 + 10);
    const qint64 closed = now();
    advance(3000);
    // The module had already said it was initialised: no wait window.
    EXPECT_FALSE(modal_shown("Form11"));
    expect_window_opened(closed);
}

INSTANTIATE_TEST_SUITE_P(Tasks, PowerCycle, ::testing::ValuesIn(cases), harness::row_name);

TEST_F(ConnectTest, CancelInTheCountDownGivesTheDialogBackWithThePortOpen)
{
    module->mode = 0;
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        advance(2000);
        click(static_cast<shell::PowerCycleDialog*>(f)->CancelButton);
    });
    confirm();
    advance(3000);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(shell::shared.receive_mode, 9);
    EXPECT_FALSE(main()->Timer3->Enabled());
    EXPECT_FALSE(modal_shown("Form11"));
    // The dialog can start again at once.
    module->mode = 1;
    confirm();
    advance(3000);
    EXPECT_NE(form("Form8"), nullptr);
}

TEST_F(ConnectTest, NobodyAnsweringTheCountDownEndsTheProgram)
{
    module->mode = 0;
    const qint64 t = confirm();
    advance(60000);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_EQ(now(), t + 100 + module->reply_delay_ms + 45000);
}

TEST_F(ConnectTest, WaitWindowStaysForOtherReportsAndItsHiddenButtonAsksAgain)
{
    module->mode = 0;
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        module->mode = 1;
        module->status = 2; // restarts powered but not yet logged on
        module->power_cycle(1000);
        click(static_cast<shell::PowerCycleDialog*>(f)->OKButton);
    });
    qint64 pressed = 0;
    dialogs.on_modal("Form11", [&](platform::Form* f) {
        auto* w = static_cast<shell::PowerCycleWaitWindow*>(f);
        advance(3000);
        EXPECT_FALSE(w->isUnloaded());
        module->status = 1;
        w->Command2->setFocus();
        QTest::keyClick(w->Command2, Qt::Key_Tab);
        pressed = now();
        QTest::keyClick(w->Command1, Qt::Key_Space);
    });
    confirm();
    advance(20000);
    // main.Timer2 fired once before: the query goes out 5 s after the press,
    // the answer is read as the restart report and its watchdog is stopped.
    EXPECT_EQ(time_of("D7 FE", pressed), pressed + 5000);
    EXPECT_FALSE(box_shown(question));
    EXPECT_NE(form("Form8"), nullptr);
}
