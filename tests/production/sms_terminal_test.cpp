// The short-message terminal on the real port, clock and boxes: reached from
// the welcome page through the power-saving modules' dialog, a Chinese
// message sent with its pause and a message received; a burst of messages
// past 64 KB; and a send after the line has hung up.
#include "production_fixture.h"
#include "texts.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "tq31e/sms_terminal_window.h"
#include "protocol/sms_frame.h"
#include "platform/text.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

using namespace production;

namespace {

using Terminal = tq31e::SmsTerminalWindow;
using preamble_connect::PreambleModeDialog;

// Looks the terminal up by the form name TQ31E at each call instead of keeping a pointer, so each
// wait below checks the result before using it.
Terminal* terminal() { return platform::findForm<Terminal>(QStringLiteral("TQ31E")); }

} // namespace

class SmsTerminalTest : public ProductionTest {
protected:
    // The welcome page's TQ31E/TQ52E entry, 连接, and once the handshake has
    // offered the tasks, TQ31通信测试 and 进入.
    void script_open_terminal()
    {
        // Label6 on the welcome page opens Form14, and its Command1[0] starts the connection; the
        // module's notice that follows is answered on the next line.
        script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"),
                           [] { form<PreambleModeDialog>(QStringLiteral("Form14"))->Command1[0]->click(); });
        script_answer(QStringLiteral("请确认您的模块信号指示灯"));
        driver.then(
            QStringLiteral("the short-message task offered"),
            [] {
                auto* f = form<PreambleModeDialog>(QStringLiteral("Form14"));
                // The step waits until Option5 is enabled, which is how the dialog shows that the
                // handshake has offered the task.
                return f && f->Option5->isEnabled();
            },
            [] {
                auto* f = form<PreambleModeDialog>(QStringLiteral("Form14"));
                QTest::mouseClick(f->Option5, Qt::LeftButton);
                f->Command1[2]->click();
            });
    }
};

TEST_F(SmsTerminalTest, ChineseMessageGoesOutAfterThePauseAndOneComesIn)
{
    start_module({QStringLiteral("--tq31e")});
    start_program();
    script_open_terminal();
    QElapsedTimer held;
    qint64 held_ms = 0;
    // Besides the terminal itself, the condition waits until no modal box is open over the
    // program.
    driver.then(
        QStringLiteral("the terminal"), [] { return terminal() && !QApplication::activeModalWidget(); },
        [&] {
            Terminal* t = terminal();
            t->send_area()->setPlainText(QStringLiteral("你好"));
            t->box(Terminal::receiver_box)->setText(QStringLiteral("13800138000"));
            // The click returns only after the send and its pause, so the time it took, checked
            // against 2,000 ms below, measures the pause.
            held.start();
            t->Command1[Terminal::send_button]->click();
            held_ms = held.elapsed();
        });
    // The incoming message goes out only after the simulated module has answered D7 FA, so the log
    // holds the send and its answer before the received frame.
    driver.then(
        QStringLiteral("the module's send result"), [this] { return module_sent(QStringLiteral("D7FA")); },
        [this] { command(QStringLiteral("send D701013900139000000A 4E16754C 261214203000")); });
    // On failure the message names the step the driver was still waiting for.
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && terminal() &&
               terminal()->area(Terminal::receive_text)->toPlainText() == QStringLiteral("世界\n");
    })) << driver.waiting_for().toStdString();
    Terminal* t = terminal();
    EXPECT_GE(held_ms, 2000);
    EXPECT_EQ(shell::shared.receive_mode, 18);
    EXPECT_TRUE(main()->MSComm1.DTREnable());
    EXPECT_EQ(t->box(Terminal::sender_box)->text(), QStringLiteral("13900139000"));
    const QString log = t->area(Terminal::log_text)->toPlainText();
    // The logged send carries the receiver's number and the length 04, the four UTF-16 bytes of
    // 你好, ahead of the text.
    EXPECT_TRUE(log.startsWith(QStringLiteral("发射  D7:01:01:38:00:13:80:00:00:04:4F:60:59:7D:\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("接收  D7:FA:\n"))) << log.toStdString();
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：接收短信"));
}

// 2,000 messages from one sender with no pause, 76,000 bytes: the first
// 64 KB show as a part while the rest comes, and in the end every message
// shows once, in order, after the sender's number.
TEST_F(SmsTerminalTest, BurstPast64KBShowsEveryMessageOnce)
{
    start_module({QStringLiteral("--tq31e")});
    start_program();
    script_open_terminal();
    // The number is zero-padded to four digits, so text(7) is 第0007条短信：你好 and every text has
    // eleven characters, 22 bytes in UTF-16.
    const auto text = [](int i) { return QStringLiteral("第%1条短信：你好").arg(i, 4, 10, QLatin1Char('0')); };
    QByteArray burst;
    for (int i = 1; i <= 2000; ++i)
        burst += protocol::sms::sms_data_frame(protocol::sms::type_wide, QByteArray::fromHex("013912345678"),
                                               platform::toUtf16Be(text(i)) + QByteArray::fromHex("261214203000"));
    // Each frame is 38 bytes: 22 of text, 6 trailing and 10 of the frame's own, so 2,000 frames
    // make 76,000, past 65,536.
    ASSERT_EQ(burst.size(), 76000);
    driver.then(
        QStringLiteral("the terminal"), [] { return terminal() && !QApplication::activeModalWidget(); },
        [&] { command(QStringLiteral("send ") + QString::fromLatin1(burst.toHex().toUpper())); });
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && terminal() &&
               terminal()->area(Terminal::receive_text)->toPlainText().endsWith(text(2000) + QStringLiteral("\n"));
    })) << driver.waiting_for().toStdString();
    Terminal* t = terminal();
    EXPECT_EQ(t->box(Terminal::sender_box)->text(), QStringLiteral("13912345678"));
    const QString area = t->area(Terminal::receive_text)->toPlainText();
    qsizetype from = 0;
    // Each text is searched for after the end of the one before, so a missing or out-of-order
    // message fails with its number.
    for (int i = 1; i <= 2000; ++i) {
        const qsizetype at = area.indexOf(text(i), from);
        ASSERT_GE(at, 0) << "message " << i;
        from = at + text(i).size();
    }
    // The part after the number is the same in every text, so this count catches a message shown
    // twice.
    EXPECT_EQ(area.count(QStringLiteral("条短信：你好")), 2000);
    // 76,000 bytes less one 10-byte header and one 6-byte trailer, at two bytes a character, give
    // 37,992, plus one newline: 37,993.
    EXPECT_EQ(area.size(), (76000 - 10 - 6) / 2 + 1);
    EXPECT_EQ(shell::shared.rx_hex_text, QString());
}

TEST_F(SmsTerminalTest, SendAfterTheLineHungUpLogsNothing)
{
    start_module({QStringLiteral("--tq31e")});
    start_program();
    script_open_terminal();
    driver.then(
        QStringLiteral("the terminal"), [] { return terminal() && !QApplication::activeModalWidget(); },
        [this] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    driver.then(
        QStringLiteral("a send after the box"),
        [this] { return !QApplication::activeModalWidget() && !main()->MSComm1.PortOpen(); },
        [] {
            Terminal* t = terminal();
            t->send_area()->setPlainText(QStringLiteral("你好"));
            t->box(Terminal::receiver_box)->setText(QStringLiteral("13800138000"));
            t->Command1[Terminal::send_button]->click();
        });
    // The send on the closed port raises a box saying 串口没有打开, which this answers.
    script_answer(QStringLiteral("串口没有打开"));
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    // Nothing is logged for a send refused on the closed port, and the send button is enabled
    // again afterwards.
    EXPECT_EQ(terminal()->area(Terminal::log_text)->toPlainText(), QString());
    EXPECT_TRUE(terminal()->Command1[Terminal::send_button]->isEnabled());
}
