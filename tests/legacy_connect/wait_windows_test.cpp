/*
 * Drives the identity wait window (Form10), the power-cycle wait window (Form11) and the
 * power-cycle countdown dialog on the harness's virtual clock. Each test registers an on_modal
 * callback that runs while the window is shown modal. The callback advances time, inspects labels,
 * then unloads the window or clicks a button so that show_modal can return. Box answers are queued
 * with answer_next before the box appears. Time moves only through advance and settle, so every
 * count and timestamp checked is exact.
 */
#include "harness/contrast.h"
#include "harness/program.h"
#include "shell/identity_wait_window.h"
#include "shell/power_cycle_dialog.h"
#include "shell/power_cycle_wait_window.h"
#include "shell/windows.h"
#include "platform/geometry.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace harness;
using platform::Answer;

class WaitWindows : public ProgramTest {
protected:
    // The windows wait on the module over the open port, as their openers
    // show them.
    void SetUp() override
    {
        start_to_welcome();
        main()->MSComm1.setPortOpen(true);
    }
};

TEST_F(WaitWindows, Form10ProgressRowRestartsAfterThirty)
{
    dialogs.on_modal("Form10", [&](platform::Form* f) {
        auto* w = static_cast<shell::IdentityWaitWindow*>(f);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("正在与数据中心联系......请稍候"));
        EXPECT_EQ(w->Label1->text(), QString());
        int longest = 0;
        // Sixty-one ticks of 500 ms cover two full rows of thirty and the first mark of a third.
        // The expected count is (tick-1)%30+1, so tick 30 gives 30 marks and ticks 31 and 61 each
        // give 1.
        for (int tick = 1; tick <= 61; ++tick) {
            advance(500);
            longest = qMax(longest, int(w->Label1->text().size()));
            const int expected = (tick - 1) % 30 + 1;
            ASSERT_EQ(w->Label1->text(), QString(expected, QLatin1Char('>'))) << "tick " << tick;
        }
        // The row never grows past thirty before it starts again.
        EXPECT_EQ(longest, 30);
        w->unload();
    });
    shell::show_modal("Form10");
    // Unloading after 30.5 s stays well inside the window's term, so no box appears.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// All thirty marks show inside the window as it is sized, clear of its
// edges, each apart from the next.
TEST_F(WaitWindows, Form10ShowsAllThirtyMarksInsideItsWindow)
{
    dialogs.on_modal("Form10", [&](platform::Form* f) {
        auto* w = static_cast<shell::IdentityWaitWindow*>(f);
        // The mark check below is made against exactly this size, converted through
        // platform::twips.
        EXPECT_EQ(w->size(), QSize(platform::twips(3465), platform::twips(465)));
        advance(30 * 500);
        ASSERT_EQ(w->Label1->text(), QString(30, QLatin1Char('>')));
        const QImage shot = w->grab().toImage();
        // ink_columns yields one span of inked columns per mark. Thirty spans means no two marks
        // run together, and the first and last spans must keep at least four and five pixels from
        // the edges.
        const auto marks = harness::ink_columns(shot);
        ASSERT_EQ(marks.size(), 30u);
        EXPECT_GE(marks.front().first, 4);
        EXPECT_LE(marks.back().second, shot.width() - 5);
        w->unload();
    });
    shell::show_modal("Form10");
}

TEST_F(WaitWindows, Form10GivesUpAfter90Seconds)
{
    const qint64 opened = now();
    shell::show_modal("Form10");
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const Box& box = dialogs.boxes()[0];
    // With no handler the window waits its whole term: the box is recorded exactly 90000 ms after
    // show_modal began, and by the time it returns the window is gone.
    EXPECT_EQ(box.time - opened, 90000);
    EXPECT_EQ(box.text, QStringLiteral("连接超时，可能是网络忙。请少后再试"));
    EXPECT_EQ(box.title, QStringLiteral("网络出错！"));
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(form("Form10"), nullptr);
}

TEST_F(WaitWindows, Form10UnloadedByTheAnswerWhileItsTimeOutBoxIsOpen)
{
    // This runs while the time-out box is still open. It unloads Form10 itself and lets 600 ms
    // pass, so the window's own close after the box meets a window already unloaded. Still only
    // one box shows.
    dialogs.answer_next([&](const Box&) {
        shell::unload_window("Form10");
        advance(600);
        return Answer::Ok;
    });
    shell::show_modal("Form10");
    settle();
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(form("Form10"), nullptr);
}

TEST_F(WaitWindows, Form11ProgressAndExitEndsTheProgram)
{
    dialogs.on_modal("Form11", [&](platform::Form* f) {
        auto* w = static_cast<shell::PowerCycleWaitWindow*>(f);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("请稍候......................"));
        EXPECT_EQ(w->Label1->text(), QStringLiteral("      您已经重新启动了模块，初始化需要一点时间。请耐心等待"));
        // Form11 fills its row the same way: after 31 ticks of 500 ms the row has wrapped back to
        // one mark, and 29 more ticks give thirty again.
        advance(500 * 31);
        EXPECT_EQ(w->Label2->text(), QStringLiteral(">"));
        advance(500 * 29);
        EXPECT_EQ(w->Label2->text(), QString(30, QLatin1Char('>')));
        // Command2 ends the program, and show_modal then returns.
        click(w->Command2);
    });
    shell::show_modal("Form11");
    EXPECT_TRUE(dialogs.ended());
}

TEST_F(WaitWindows, Form11HiddenButtonReachedByKeyboardStartsTheStatusQueryTimer)
{
    dialogs.on_modal("Form11", [&](platform::Form* f) {
        auto* w = static_cast<shell::PowerCycleWaitWindow*>(f);
        // Below the window's visible area: no mouse reaches it.
        EXPECT_GE(w->Command1->geometry().top(), w->height());
        EXPECT_FALSE(main()->Timer2->Enabled());
        // Tab from Command2 moves focus to Command1 even though it lies off the visible area.
        // Space then presses it, which enables main's Timer2 without ending the program.
        w->Command2->setFocus();
        QTest::keyClick(w->Command2, Qt::Key_Tab);
        ASSERT_EQ(w->focusWidget(), w->Command1);
        QTest::keyClick(w->Command1, Qt::Key_Space);
        EXPECT_TRUE(main()->Timer2->Enabled());
        EXPECT_FALSE(dialogs.ended());
        w->unload();
    });
    shell::show_modal("Form11");
}

TEST_F(WaitWindows, DialogCountsDownFrom45AndEndsTheProgramAt45Seconds)
{
    // The dialog's first label is taken from shared.dialog_text, so it is set before the dialog
    // opens.
    shell::shared.dialog_text = QStringLiteral("   请重新上电");
    const qint64 opened = now();
    dialogs.on_modal("Dialog", [&](platform::Form* f) {
        auto* d = static_cast<shell::PowerCycleDialog*>(f);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("系统提示！！！"));
        EXPECT_EQ(d->Label1->text(), QStringLiteral("   请重新上电"));
        EXPECT_EQ(d->Label2->text(), QStringLiteral("   您还有 45 秒没有按“确定”或“取消”本程序将自动关闭"));
        // The count lags one second behind: the label reads 46 minus the whole seconds elapsed.
        // That gives 45 after the first second, 44 after the second and 2 at 44999 ms.
        advance(1000);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("   您还有 45 秒没有按“确定”或“取消”本程序将自动关闭"));
        advance(1000);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("   您还有 44 秒没有按“确定”或“取消”本程序将自动关闭"));
        advance(42999);
        EXPECT_FALSE(dialogs.ended());
        EXPECT_EQ(d->Label2->text(), QStringLiteral("   您还有 2 秒没有按“确定”或“取消”本程序将自动关闭"));
    });
    shell::show_modal("Dialog");
    EXPECT_TRUE(dialogs.ended());
    // At exactly 45000 ms the last tick shows 1 and ends the program; the dialog stays loaded, so
    // its label can still be read.
    EXPECT_EQ(now() - opened, 45000);
    auto* d = form<shell::PowerCycleDialog>("Dialog");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("   您还有 1 秒没有按“确定”或“取消”本程序将自动关闭"));
}

TEST_F(WaitWindows, DialogButtonsAnswerAndUnload)
{
    for (bool ok : {true, false}) {
        // dialog_ok starts at the opposite value, so the check below proves the click set it.
        // Three seconds of countdown pass first, and neither button ends the program.
        shell::shared.dialog_ok = !ok;
        dialogs.on_modal("Dialog", [&](platform::Form* f) {
            auto* d = static_cast<shell::PowerCycleDialog*>(f);
            advance(3000);
            click(ok ? d->OKButton : d->CancelButton);
        });
        shell::show_modal("Dialog");
        settle();
        EXPECT_EQ(shell::shared.dialog_ok, ok);
        EXPECT_EQ(form("Dialog"), nullptr);
        EXPECT_FALSE(dialogs.ended());
    }
}
