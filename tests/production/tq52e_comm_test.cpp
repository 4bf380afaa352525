// The TQ52E communication window on the real back ends: from the welcome page
// through the work-mode dialog of the power-saving modules to Form16, a format
// send written after its pause and answered D7 FA by termbench-modsim on a
// pseudo-terminal, a line that hangs up under the open window, the window
// given back when the calculator over it is left, and 发送数据 pressed twice by
// Space.
#include "production_fixture.h"
#include "texts.h"
#include "harness/keys.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "tq52e/tq52e_comm_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

using namespace production;
using preamble_connect::PreambleModeDialog;
using tq52e::Tq52eCommWindow;

namespace {

Tq52eCommWindow* comm_window() { return platform::findForm<Tq52eCommWindow>(QStringLiteral("Form16")); }

QString frame_log()
{
    Tq52eCommWindow* w = comm_window();
    return w ? w->area(Tq52eCommWindow::source_text)->toPlainText() : QString();
}

} // namespace

class Tq52eCommProduction : public ProductionTest {
protected:
    // Script: the welcome page's power-saving entry, 连接 and its notice, and
    // 进入 with the communication task once the handshake has offered it.
    void script_open_form16()
    {
        script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"),
                           [] { form<PreambleModeDialog>(QStringLiteral("Form14"))->Command1[0]->click(); });
        script_answer(QStringLiteral("请确认您的模块信号指示灯"));
        driver.then(
            QStringLiteral("the communication task offered"),
            [] {
                auto* d = form<PreambleModeDialog>(QStringLiteral("Form14"));
                return d && d->Option2->isChecked() && d->Command1[2]->isEnabled();
            },
            [] { form<PreambleModeDialog>(QStringLiteral("Form14"))->Command1[2]->click(); });
    }
    // Script: Form16 from the welcome page against a simulated TQ52E, and 参数刷新
    // once it shows.
    void start_and_refresh()
    {
        start_module({QStringLiteral("--tq52e")});
        start_program();
        script_open_form16();
        driver.then(
            QStringLiteral("the communication window"), [] { return comm_window() && comm_window()->isVisible(); },
            [] { comm_window()->Command1[Tq52eCommWindow::refresh_button]->click(); });
    }
};

TEST_F(Tq52eCommProduction, FormatSendFromTheWelcomePageIsAnsweredSent)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_open_form16();
    qint64 paused_ms = 0;
    driver.then(
        QStringLiteral("the communication window"), [] { return comm_window() && comm_window()->isVisible(); },
        [&paused_ms] {
            Tq52eCommWindow* w = comm_window();
            w->box(Tq52eCommWindow::receiver_box)->setText(QStringLiteral("12:34:"));
            w->send_area()->setPlainText(QStringLiteral("41:42:"));
            QElapsedTimer t;
            t.start();
            w->Command1[Tq52eCommWindow::send_button]->click();
            paused_ms = t.elapsed();
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && frame_log().contains(QStringLiteral("接收  D7:FA:")); }))
        << driver.waiting_for().toStdString() << " / " << frame_log().toStdString();
    EXPECT_EQ(frame_log(), QStringLiteral("发射  D7:01:12:34:00:02:41:42:\n接收  D7:FA:\n"));
    EXPECT_GE(paused_ms, 2000);
    EXPECT_TRUE(module_sent(QStringLiteral("D7FA")));
    EXPECT_EQ(shell::shared.receive_mode, 15);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
}

TEST_F(Tq52eCommProduction, LineHangingUpUnderTheWindowClosesThePortOnce)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_open_form16();
    driver.then(
        QStringLiteral("the communication window"), [] { return comm_window() && comm_window()->isVisible(); },
        [this] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    // A send on the closed port says so at once, without the pause: nothing
    // is logged.
    QElapsedTimer t;
    qint64 box_after_ms = -1;
    driver.then(
        QStringLiteral("a send after the box"),
        [this] { return !QApplication::activeModalWidget() && !main()->MSComm1.PortOpen(); },
        [&t] {
            Tq52eCommWindow* w = comm_window();
            w->box(Tq52eCommWindow::receiver_box)->setText(QStringLiteral("12:34:"));
            w->send_area()->setPlainText(QStringLiteral("41:"));
            t.start();
            w->Command1[Tq52eCommWindow::send_button]->click();
        });
    driver.then(
        QStringLiteral("the box that says the port is closed"), [] { return open_box(port_closed) != nullptr; },
        [&] {
            box_after_ms = t.elapsed();
            press(open_box(port_closed), QMessageBox::Ok);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_LT(box_after_ms, 1000);
    EXPECT_TRUE(frame_log().isEmpty());
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes_saying(port_closed), 1);
    EXPECT_TRUE(comm_window()->Command1[Tq52eCommWindow::send_button]->isEnabled());
}

TEST_F(Tq52eCommProduction, StatusBoxOfTheReadBackLetsDataThroughBeneathIt)
{
    start_and_refresh();
    // While the read-back runs, the module reports itself ready.
    driver.then(
        QStringLiteral("the read-back running"), [] { return shell::shared.param_read_active; },
        [this] { command(QStringLiteral("send 1F2F3F4F5F6F7F8FFD01")); });
    const QString ready = QStringLiteral("模块初始化已经完成，您可以接收和发射数据了");
    // Under the box the read-back ends, and an answer that arrives then is
    // data.
    driver.then(
        QStringLiteral("the status box, the read-back ended beneath it"),
        [ready] { return open_box(ready) != nullptr && !shell::shared.param_read_active; },
        [this] { command(QStringLiteral("send D7FA")); });
    driver.then(
        QStringLiteral("the answer logged beneath the box"),
        [ready] { return open_box(ready) && frame_log().contains(QStringLiteral("接收  D7:FA:")); },
        [ready] { press(open_box(ready), QMessageBox::Ok); });
    // The module answers every query: the read-back ends beneath the box
    // after its last answer.
    ASSERT_TRUE(wait_until([&] { return driver.finished(); }, 20000))
        << driver.waiting_for().toStdString() << " / " << frame_log().toStdString();
    EXPECT_EQ(frame_log(), QStringLiteral("接收  D7:FA:\n"));
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_EQ(watcher.boxes().size(), 2u); // the connect notice and the status box
    EXPECT_TRUE(comm_window()->Command1[Tq52eCommWindow::refresh_button]->isEnabled());
}

TEST_F(Tq52eCommProduction, RefreshReadsTheModulesParametersIntoTheLabels)
{
    start_and_refresh();
    const auto label = [](int i) { return comm_window()->Label1[size_t(i)]->text(); };
    ASSERT_TRUE(wait_until(
        [&] { return driver.finished() && !shell::shared.param_read_active && label(5) != QStringLiteral("********"); },
        20000))
        << driver.waiting_for().toStdString() << " / " << label(0).toStdString();
    // The identity read (F4 03) is answered with both address pairs.
    EXPECT_TRUE(module_sent(QStringLiteral("1F2F3F4F5F6F7F8FF40300010203")));
    EXPECT_EQ(label(0), QStringLiteral("00:01:"));
    EXPECT_EQ(label(3), QStringLiteral("300秒"));
    EXPECT_EQ(comm_window()->Label5->text(), QStringLiteral("有省电"));
    EXPECT_EQ(label(4), QStringLiteral("主动方式"));
    EXPECT_EQ(label(5), QStringLiteral("格式传输"));
    EXPECT_TRUE(comm_window()->Command1[Tq52eCommWindow::refresh_button]->isEnabled());
}

// The calculator opened over the window and left by keyboard (Tab to 退出,
// Space) gives the window back, active, with the focus in its send area.
TEST_F(Tq52eCommProduction, LeavingTheCalculatorGivesTheWindowBack)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_open_form16();
    const auto send_area = [] { return comm_window()->send_area(); };
    script_calculator_over(QStringLiteral("Form16"), send_area);
    EXPECT_TRUE(window_given_back(QStringLiteral("Form16"), send_area))
        << driver.waiting_for().toStdString() << ", the focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

// The same after the user has walked once round the window by Tab: the focus
// comes back in the send area, not on the window's first control.
TEST_F(Tq52eCommProduction, LeavingTheCalculatorAfterATabRoundGivesTheSendAreaBack)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_open_form16();
    const auto send_area = [] { return comm_window()->send_area(); };
    script_calculator_over(QStringLiteral("Form16"), send_area, Qt::Key_Tab);
    EXPECT_TRUE(window_given_back(QStringLiteral("Form16"), send_area))
        << driver.waiting_for().toStdString() << ", the focus on " << harness::widget_text(QApplication::focusWidget());
}

// 发送数据 greys itself through its pause: the window holds the focus, so that
// Space again, with a digit typed between, sends again and leaves the window
// open, the boxes as they were.
TEST_F(Tq52eCommProduction, SpaceTwiceOnSendDataSendsTwiceAndLeavesTheWindowOpen)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_open_form16();
    QWidget* focus_after_first = nullptr;
    driver.then(
        QStringLiteral("the communication window, active"),
        [] { return comm_window() && comm_window()->isVisible() && !QApplication::activeModalWidget(); },
        [&focus_after_first] {
            Tq52eCommWindow* w = comm_window();
            w->box(Tq52eCommWindow::receiver_box)->setText(QStringLiteral("12:34:"));
            w->send_area()->setPlainText(QStringLiteral("41:42:"));
            harness::focus_by_tab(w->Command1[Tq52eCommWindow::send_button]);
            harness::press_key(Qt::Key_Space);
            focus_after_first = QApplication::focusWidget();
            harness::press_key(Qt::Key_5);
            harness::press_key(Qt::Key_Space);
        });
    const QString sent = QStringLiteral("发射  D7:01:12:34:00:02:41:42:\n");
    const QString answered = QStringLiteral("接收  D7:FA:\n");
    ASSERT_TRUE(wait_until([&] { return driver.finished() && frame_log().count(answered) == 2; }))
        << driver.waiting_for().toStdString() << " / " << frame_log().toStdString();
    ASSERT_NE(comm_window(), nullptr);
    EXPECT_EQ(focus_after_first, comm_window()->Command1[Tq52eCommWindow::send_button]);
    EXPECT_EQ(frame_log().count(sent), 2);
    EXPECT_EQ(comm_window()->box(Tq52eCommWindow::receiver_box)->text(), QStringLiteral("12:34:"));
    EXPECT_EQ(comm_window()->send_area()->toPlainText(), QStringLiteral("41:42:"));
}
