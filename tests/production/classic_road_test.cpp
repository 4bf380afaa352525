// termbench-classic on the real back ends: from the welcome page through the
// classic handshake to the communication window, a format send to an older
// module on a pseudo-terminal and its data back, then the module unplugged.
#include "production_fixture.h"
#include "texts.h"
#include "classic/profile.h"
#include "classic/wiring.h"
#include "tq52/tq52_comm_window.h"
#include <QApplication>
#include <QPushButton>

using namespace production;
using Window = tq52::Tq52CommWindow;

class ClassicRoadTest : public ProductionTest {
protected:
    ClassicRoadTest() : ProductionTest({classic::wire, classic::main_window}) {}
    static Window* f8() { return form<Window>(QStringLiteral("Form8")); }
};

TEST_F(ClassicRoadTest, WelcomePageToForm8AndAFormatSend)
{
    start_module({QStringLiteral("--one-byte-lengths")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(works);
    driver.then(
        QStringLiteral("the communication window"), [] { return f8() && !QApplication::activeModalWidget(); },
        [] {
            f8()->box(Window::receiver_box)->setText(QStringLiteral("12:34:"));
            f8()->send_area()->setPlainText(QStringLiteral("41:42:43:"));
            f8()->Command1[Window::send_button]->click();
        });
    driver.then(
        QStringLiteral("the module's answer"), [this] { return panel(2) == QStringLiteral("模块状态：发送成功"); },
        [this] { command(QStringLiteral("send D7015678023132")); });
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && f8() && !f8()->box(Window::sender_box)->text().isEmpty();
    })) << driver.waiting_for().toStdString();

    EXPECT_EQ(main()->windowTitle(), QStringLiteral("TQ52/TQ53 测试程序...R1010"));
    EXPECT_EQ(f8()->windowTitle(), QStringLiteral("TQ52-主动/格式传输"));
    // The handshake asked no version: the module wrote the status and the two
    // mode answers only.
    EXPECT_TRUE(module_sent(QStringLiteral("D7FD0101")));
    EXPECT_TRUE(module_sent(QStringLiteral("D7F80301")));
    EXPECT_TRUE(module_sent(QStringLiteral("D7F90301")));
    for (const QString& line : module_output)
        EXPECT_FALSE(line.startsWith(QStringLiteral("sent D7EC"))) << line.toStdString();
    EXPECT_EQ(f8()->area(Window::source_text)->toPlainText(),
              QStringLiteral("发射数据：  D7:01:12:34:03:41:42:43:\n接收命令：  D7:FA:\n"
                             "接收数据：  D7:01:56:78:31:32:\n"));
    EXPECT_EQ(f8()->box(Window::sender_box)->text(), QStringLiteral("56:78:"));
    EXPECT_EQ(f8()->area(Window::receive_text)->toPlainText(), QStringLiteral("31:32:"));

    // Unplugged: the port closes once, with the box, and the window stays.
    script_answer(port_error_title);
    command(QStringLiteral("hangup"));
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !main()->MSComm1.PortOpen(); }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_NE(f8(), nullptr);
}

// The calculator opened over the communication window and left by keyboard
// gives the window back, active, with the focus in its send area.
TEST_F(ClassicRoadTest, LeavingTheCalculatorGivesForm8Back)
{
    start_module({QStringLiteral("--one-byte-lengths")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(works);
    const auto send_area = [] { return f8()->send_area(); };
    script_calculator_over(QStringLiteral("Form8"), send_area);
    EXPECT_TRUE(window_given_back(QStringLiteral("Form8"), send_area))
        << driver.waiting_for().toStdString() << ", the focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

// The same after the user has walked once round the window by Shift+Tab: the
// focus comes back in the send area, not on the window's last control.
TEST_F(ClassicRoadTest, LeavingTheCalculatorAfterAShiftTabRoundGivesTheSendAreaBack)
{
    start_module({QStringLiteral("--one-byte-lengths")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(works);
    const auto send_area = [] { return f8()->send_area(); };
    script_calculator_over(QStringLiteral("Form8"), send_area, Qt::Key_Backtab);
    EXPECT_TRUE(window_given_back(QStringLiteral("Form8"), send_area))
        << driver.waiting_for().toStdString() << ", the focus on " << harness::widget_text(QApplication::focusWidget());
}
