// The line hangs up in the middle of a connect handshake, on the real line
// against termbench-modsim: under the TQ52's watchdog question, during its
// baud search, under its restart wait Form11, and as a mode switch of the
// power-saving dialog goes out, so that the failure reaches the program under
// the restart window Form19. The handshake ends with the real port-error box
// as its only report; an answer that would have written gets the closed-port
// box; the dialog comes back and its 取消 works.
#include "production_fixture.h"
#include "texts.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "preamble_connect/restart_window.h"
#include "shell/power_cycle_dialog.h"
#include "shell/shared.h"
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace production;

namespace {

legacy_connect::Tq52Dialog* tq52_dialog()
{
    return platform::findForm<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
}
preamble_connect::PreambleModeDialog* preamble_dialog()
{
    return platform::findForm<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
}

// A message box is the window the user answers now.
bool box_open() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

bool tq52_dialog_usable()
{
    auto* d = tq52_dialog();
    return d && d->isEnabled() && d->Command1[0]->isEnabled() && d->Command1[1]->isEnabled() && d->Frame1->isEnabled();
}

class ConnectHangUp : public ProductionTest {
protected:
    bool legacy_link_timers_off() const
    {
        for (platform::Timer* t :
             {main()->Timer2, main()->Timer3, main()->Timer4, main()->Timer5, main()->Timer6, main()->Timer7})
            if (t->Enabled())
                return false;
        return true;
    }
    bool preamble_link_timers_off() const
    {
        for (platform::Timer* t : {main()->Timer5, main()->Timer8, main()->Timer9, main()->Timer10, main()->Timer11})
            if (t->Enabled())
                return false;
        return true;
    }
    // The TQ52 dialog is back after the hang-up: its 取消 closes it and says
    // nothing.
    void script_cancel_tq52_dialog()
    {
        driver.then(
            QStringLiteral("the dialog back"),
            [] { return tq52_dialog_usable() && QApplication::activeModalWidget() == tq52_dialog(); },
            [] { tq52_dialog()->Command1[1]->click(); });
    }
    void expect_one_port_error_box(int closed_port_boxes)
    {
        EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
        EXPECT_EQ(watcher.boxes_saying(port_closed), closed_port_boxes);
        EXPECT_FALSE(main()->MSComm1.PortOpen());
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    }
};

} // namespace

// The module answers too late: the watchdog's question is open when the line
// hangs up. The port-error box comes over the question; Yes to the question
// then says that the port is closed and starts no search.
TEST_F(ConnectHangUp, UnderTheWatchdogQuestionYesMeetsTheClosedPort)
{
    start_module({QStringLiteral("--reply-delay"), QStringLiteral("5000")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    driver.then(
        QStringLiteral("the question"), [] { return open_box(no_answer_question) != nullptr; },
        [this] { command(QStringLiteral("hangup")); });
    bool ended_under_the_box = false;
    driver.then(
        QStringLiteral("the port-error box over the question"), [] { return open_box(port_error_title) != nullptr; },
        [&] {
            // The handshake ended before the box said why.
            ended_under_the_box = legacy_link_timers_off() && tq52_dialog()->Frame1->isEnabled();
            press(open_box(port_error_title), QMessageBox::Ok);
        });
    script_answer(no_answer_question, QMessageBox::Yes);
    script_answer(port_closed);
    script_cancel_tq52_dialog();
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !tq52_dialog() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    EXPECT_TRUE(ended_under_the_box);
    expect_one_port_error_box(1);
    EXPECT_TRUE(legacy_link_timers_off());
    EXPECT_EQ(watcher.boxes().back().text, port_closed);
}

// Yes to the question starts the search; the line hangs up at its third
// rate. The search stops before the port-error box shows, and no failure
// message of the search follows.
TEST_F(ConnectHangUp, DuringTheBaudSearchEndsItAtOnce)
{
    start_module({QStringLiteral("--reply-delay"), QStringLiteral("8000")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(no_answer_question, QMessageBox::Yes);
    driver.then(
        QStringLiteral("the third rate"), [this] { return main()->Timer7->Enabled() && shell::shared.baud_step >= 4; },
        [this] { command(QStringLiteral("hangup")); });
    bool ended_under_the_box = false;
    driver.then(
        QStringLiteral("the port-error box"), [] { return open_box(port_error_title) != nullptr; },
        [&] {
            ended_under_the_box = legacy_link_timers_off() && tq52_dialog()->Frame1->isEnabled();
            press(open_box(port_error_title), QMessageBox::Ok);
        });
    script_cancel_tq52_dialog();
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !tq52_dialog() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    EXPECT_TRUE(ended_under_the_box);
    expect_one_port_error_box(0);
    EXPECT_EQ(watcher.boxes().size(), 3u); // the notice, the question, the port error
    EXPECT_EQ(shell::shared.baud_step, 4);
}

// After the count-down's 确定 the restart wait Form11 waits for the module's
// report; the line hangs up. Form11 goes, quietly, and the dialog comes back.
TEST_F(ConnectHangUp, UnderTheRestartWaitClosesIt)
{
    start_module();
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option1); // a module in communication mode
    driver.then(
        QStringLiteral("the count-down"),
        [] {
            auto* d = form<shell::PowerCycleDialog>(QStringLiteral("Dialog"));
            return d && d->isVisible();
        },
        [] { form<shell::PowerCycleDialog>(QStringLiteral("Dialog"))->OKButton->click(); });
    driver.then(
        QStringLiteral("the restart wait"),
        [] {
            auto* f = form(QStringLiteral("Form11"));
            return f && f->isVisible() && QApplication::activeModalWidget() == f;
        },
        [this] { command(QStringLiteral("hangup")); });
    bool closed_under_the_box = false;
    driver.then(
        QStringLiteral("the port-error box"), [] { return open_box(port_error_title) != nullptr; },
        [&] {
            closed_under_the_box = !form(QStringLiteral("Form11")) || form(QStringLiteral("Form11"))->isUnloaded();
            press(open_box(port_error_title), QMessageBox::Ok);
        });
    script_cancel_tq52_dialog();
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !tq52_dialog() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    EXPECT_TRUE(closed_under_the_box);
    expect_one_port_error_box(0);
    EXPECT_EQ(form(QStringLiteral("Form11")), nullptr);
    EXPECT_TRUE(legacy_link_timers_off());
    EXPECT_EQ(watcher.boxes().size(), 2u); // the notice, the port error
}

// The line dies just as a mode switch goes out: the failure reaches the
// program under the restart window. The port-error box shows over it, the
// restart's status query is called off, the dialog's 连接 comes back beneath,
// and the window counts on to its end.
TEST_F(ConnectHangUp, UnderTheRestartWindowTheCountDownGoesOn)
{
    start_module({QStringLiteral("--tq52e")});
    const QByteArray device = qgetenv("TERMBENCH_COM1");
    start_program();
    script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"),
                       [] { preamble_dialog()->Command1[0]->click(); });
    script_answer(QStringLiteral("请确认您的模块信号指示灯已经不在闪烁"));
    driver.then(
        QStringLiteral("the tasks offered"),
        [] {
            auto* d = preamble_dialog();
            return d && d->Option4->isEnabled() && d->Command1[2]->isEnabled() &&
                   QApplication::activeModalWidget() == d;
        },
        [this, device] {
            // The line is dead before the program hears of it: the event loop
            // runs no more until the option is released.
            const int watch = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            ASSERT_GE(watch, 0);
            command(QStringLiteral("hangup"));
            modsim.waitForBytesWritten(1000);
            pollfd p{watch, POLLIN, 0};
            bool dead = false;
            for (int i = 0; i < 500 && !dead; ++i)
                dead = ::poll(&p, 1, 10) > 0 && (p.revents & POLLHUP);
            ::close(watch);
            ASSERT_TRUE(dead) << "the simulator did not hang up";
            QTest::mouseClick(preamble_dialog()->Option4, Qt::LeftButton);
        });
    bool ended_under_the_box = false;
    driver.then(
        QStringLiteral("the port-error box over the restart window"),
        [] { return open_box(port_error_title) != nullptr; },
        [&] {
            auto* w = form<preamble_connect::RestartWindow>(QStringLiteral("Form19"));
            ended_under_the_box =
                w && w->isVisible() && preamble_link_timers_off() && preamble_dialog()->Command1[0]->isEnabled();
            press(open_box(port_error_title), QMessageBox::Ok);
        });
    driver.then(
        QStringLiteral("the count-down, on after the box"),
        [] {
            auto* w = form<preamble_connect::RestartWindow>(QStringLiteral("Form19"));
            return w && !box_open() && w->restart_seconds >= 1;
        },
        // Fifty seconds on: the next second ends the wait.
        [] { form<preamble_connect::RestartWindow>(QStringLiteral("Form19"))->restart_seconds = 50; });
    driver.then(
        QStringLiteral("the dialog in its connect state"),
        [] { return !form(QStringLiteral("Form19")) && !box_open(); }, [] { preamble_dialog()->Command1[1]->click(); });
    // The handshake's five mode queries alone take five seconds.
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !preamble_dialog(); }, 20000))
        << driver.waiting_for().toStdString();

    EXPECT_TRUE(ended_under_the_box);
    expect_one_port_error_box(0);
    EXPECT_TRUE(preamble_link_timers_off());
    EXPECT_EQ(watcher.windows_shown().count(QStringLiteral("Form19")), 1);
}
