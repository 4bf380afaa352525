// The TQ53 test window on the production back ends against termbench-modsim
// --tq53: from the welcome page through Form4 to Form2, the module's answers
// under a box, data under the continuous-send dialog, a line that hangs up
// under it, a reply half read when the tab changes, and the server test's
// boxes with a client's data coming under one.
#include "production_fixture.h"
#include "texts.h"
#include "legacy_connect/tq53_dialog.h"
#include "shell/shared.h"
#include "harness/free_port.h"
#include "tq53/network_tab.h"
#include "tq53/serial_continuous_send_dialog.h"
#include "tq53/tq53_test_window.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpSocket>
#include <QTabBar>
#include <QTest>

using namespace production;
using Window = tq53::Tq53TestWindow;

namespace {

// Looks Form2 up again on every call, so it returns null once the window has closed, which the
// wait at the end of the second test relies on.
Window* test_window() { return platform::findForm<Window>(QStringLiteral("Form2")); }

// Has no null check, so it is only called while Form2 is open.
QString label(int i) { return test_window()->Label1.at(i)->text(); }

void click_tab(int tab)
{
    // Clicks the centre of the tab's rectangle with the mouse, so the change arrives as a user's
    // click would rather than through setting the index directly; tabs count from 0.
    QTabBar* bar = test_window()->SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

} // namespace

using Tq53ProductionTest = ProductionTest;

TEST_F(Tq53ProductionTest, WelcomePageToForm2AndTheModuleAnswersUnderABox)
{
    start_module({QStringLiteral("--tq53")});
    start_program();
    script_open_tq53(&legacy_connect::Tq53Dialog::Option2);
    // The condition is always true, so the read-back is clicked as soon as the steps before it are
    // done.
    driver.then(
        QStringLiteral("the read-back"), [] { return true; },
        [] { test_window()->Command1[Window::read_back_button]->click(); });
    // The IP label is the last sign of the read-back; once it shows, the module's reply opens the
    // status box that the next step waits for.
    driver.then(
        QStringLiteral("every label read back"),
        [] { return label(Window::ip_label) == QStringLiteral("192.168.1.20"); },
        [this] { command(QStringLiteral("send D7FD01")); });
    // Under the status box, a reply still reaches its label.
    driver.then(
        QStringLiteral("the status box"),
        [] { return open_box(QStringLiteral("模块初始化已经完成，您可以接收和发射数据了")) != nullptr; },
        [this] { command(QStringLiteral("send D7F3033036303030")); });
    // The box stays open until the port label has changed, which proves that the reply was handled
    // beneath it.
    driver.then(
        QStringLiteral("the port label under the box"),
        [] { return label(Window::port_label) == QStringLiteral("6000"); },
        [] { press(open_box(QStringLiteral("模块初始化已经完成")), QMessageBox::Ok); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();
    Window* f = test_window();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(label(Window::version_label), QStringLiteral("TQ53-V1.00A"));
    EXPECT_EQ(label(Window::password_label), QStringLiteral("12:34:56:78:"));
    EXPECT_EQ(label(Window::protocol_label), QStringLiteral("TCP协议"));
    EXPECT_EQ(label(Window::rate_label), QStringLiteral("9600bps"));
    EXPECT_TRUE(main()->MSComm1.DTREnable());
    EXPECT_EQ(shell::shared.receive_mode, 2);
}

TEST_F(Tq53ProductionTest, DataShowUnderTheContinuousSendAndAHangUpUnderItEndsTheRun)
{
    start_module({QStringLiteral("--tq53")});
    start_program();
    script_open_tq53(&legacy_connect::Tq53Dialog::Option3);
    driver.then(
        QStringLiteral("the continuous-send dialog"), [] { return true; },
        [] { test_window()->Command2[Window::continuous_button]->click(); });
    // The fields are filled only once Form6 is shown and active, and the module's two bytes are
    // sent right after the run starts.
    driver.then(
        QStringLiteral("Form6, active"),
        [] {
            auto* d = form(QStringLiteral("Form6"));
            return d && d->isVisible() && d->isActiveWindow();
        },
        [this] {
            auto* d = form<tq53::SerialContinuousSendDialog>(QStringLiteral("Form6"));
            d->Text1->setText(QStringLiteral("100"));
            d->Command1[0]->click();
            command(QStringLiteral("send 4F4B"));
        });
    driver.then(
        QStringLiteral("the module's data under Form6"),
        [] {
            // Each byte shows as two hex digits and a colon, so 0x4F 0x4B gives "4F:4B:" and the
            // line ends with a newline; at least three sends must have gone out before the
            // hang-up.
            return test_window()->receive_text_area()->toPlainText() == QStringLiteral("4F:4B:\n") &&
                   shell::shared.send_count >= 3;
        },
        [this] { command(QStringLiteral("hangup")); });
    // Answers the single port-error box that the hang-up raises.
    script_answer(port_error_title);
    // The run ends with the port: its timer stops and the count keeps the
    // sends that went out before.
    qint32 count_at_end = -1;
    driver.then(
        QStringLiteral("the run ended"),
        [] {
            auto* d = form<tq53::SerialContinuousSendDialog>(QStringLiteral("Form6"));
            // A disabled Timer1 is the sign that the run ended with the port.
            return d && !d->Timer1->Enabled();
        },
        [&count_at_end] {
            auto* d = form<tq53::SerialContinuousSendDialog>(QStringLiteral("Form6"));
            // Saved so that the checks below can prove no send went out after the hang-up.
            count_at_end = shell::shared.send_count;
            EXPECT_EQ(d->Label2->text(), QString::number(count_at_end));
            EXPECT_TRUE(d->Command1[0]->isEnabled());
            d->Command1[1]->click();
        });
    // The last step's click must have closed Form6 before this wait succeeds.
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !form(QStringLiteral("Form6")); }))
        << driver.waiting_for().toStdString();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_GE(count_at_end, 3);
    EXPECT_EQ(shell::shared.send_count, count_at_end);
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    // The window goes on without its port: a single send says that the port
    // is closed and writes nothing, and the exit closes it.
    Window* f = test_window();
    // Asserted because the next step captures the raw pointer.
    ASSERT_NE(f, nullptr);
    driver.then(
        QStringLiteral("a single send"), [] { return true; }, [f] { f->Command2[Window::single_button]->click(); });
    script_answer(port_closed);
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(watcher.boxes().back().text, port_closed);
    EXPECT_TRUE(f->Command2[Window::single_button]->isEnabled());
    // Tab 1 sets receive mode 2; the test then moves to tab 2 before the exit button.
    click_tab(1);
    EXPECT_EQ(shell::shared.receive_mode, 2);
    click_tab(2);
    f->Command2[Window::exit_button]->click();
    EXPECT_TRUE(wait_until([] { return !test_window(); }));
}

TEST_F(Tq53ProductionTest, AReplyHalfReadOnTheSettingsTabShowsAsDataOnTheTestTabAtOnce)
{
    start_module({QStringLiteral("--tq53")});
    start_program();
    script_open_tq53(&legacy_connect::Tq53Dialog::Option2);
    // The version answer's head and three of its eleven bytes.
    driver.then(
        QStringLiteral("the settings tab"), [] { return true; },
        [this] { command(QStringLiteral("send D7EC414243")); });
    // A non-zero parse state means the version reply's head and three bytes are held mid-parse;
    // the tab change comes at that point.
    driver.then(
        QStringLiteral("the reply half read"), [] { return shell::shared.parse_state != 0; }, [] { click_tab(2); });
    // No further byte is sent, so the tab change alone must show the held bytes 0x41 0x42 0x43 as
    // data.
    driver.then(QStringLiteral("the bytes that waited, shown without another byte"),
                [] { return test_window()->receive_text_area()->toPlainText() == QStringLiteral("41:42:43:\n"); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();
    // The test tab sets receive mode 3.
    EXPECT_EQ(shell::shared.receive_mode, 3);
}

TEST_F(Tq53ProductionTest, TheServerTestRefusesPortZeroAndShowsAClientsDataUnderItsBox)
{
    start_module({QStringLiteral("--tq53")});
    start_program();
    script_open_tq53(&legacy_connect::Tq53Dialog::Option1);
    // A port of 0 would only repeat the refusal case, so a real free port is required.
    const quint16 port = harness::free_port();
    ASSERT_NE(port, 0);
    // Looks the tab up again on each call instead of keeping a pointer.
    auto tab = [] { return tq53::NetworkTab::of(test_window()); };
    // Fills the address, port and protocol, then Command4 starts listening with them.
    auto listen_on = [tab](const QString& port_text) {
        tab()->Combo3->setEditText(QStringLiteral("127.0.0.1"));
        tab()->Text7->setText(port_text);
        tab()->Combo4->setEditText(tq53::NetworkTab::tcp_text);
        tab()->Command4->click();
    };
    const QString refusal = QStringLiteral("监听端口“0”不对");
    // The step waits until Combo3 has entries, the sign that the tab is ready.
    driver.then(
        QStringLiteral("the server test's tab"), [tab] { return tab() && tab()->Combo3->count() > 0; },
        [listen_on] { listen_on(QStringLiteral("0")); });
    script_answer(refusal);
    // The real port is tried only after the refusal box is gone.
    driver.then(
        QStringLiteral("the refusal answered"), [] { return !QApplication::activeModalWidget(); },
        [listen_on, port] { listen_on(QString::number(port)); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();
    ASSERT_EQ(tab()->started(), tq53::NetworkTab::Protocol::tcp);
    // The only box with this title so far is the refusal.
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("系统提示")), 1);

    // Client 0 connects and leaves; a send to it opens a box, under which
    // client 1 connects and its bytes show.
    QTcpSocket first;
    // Without a proxy the socket goes straight to the loopback listener.
    first.setProxy(QNetworkProxy::NoProxy);
    first.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(wait_until([&] { return tab()->List1->count() == 1; }));
    first.disconnectFromHost();
    // Slot 0 closing shows that the server has seen client 0 leave.
    ASSERT_TRUE(wait_until([&] { return !tab()->Winsock1->isOpen(0); }));

    QTcpSocket second;
    second.setProxy(QNetworkProxy::NoProxy);
    const QString gone = QStringLiteral("客户端0的连接已经断开");
    // Row 0 still lists the client that has left, so this send opens the lost-client box.
    driver.then(
        QStringLiteral("a send to client 0"), [] { return true; },
        [tab] {
            tab()->List1->setCurrentRow(0);
            tab()->Command3[tq53::NetworkTab::single_button]->click();
        });
    driver.then(
        QStringLiteral("the box of the lost client"), [gone] { return open_box(gone) != nullptr; },
        [&second, port] { second.connectToHost(QHostAddress::LocalHost, port); });
    driver.then(
        QStringLiteral("client 1 listed under the box"), [tab] { return tab()->List1->count() == 2; },
        [&second] { second.write("hi"); });
    driver.then(
        QStringLiteral("its bytes shown under the box"),
        [tab] {
            tab()->Text5->flush();
            // 'h' and 'i' arrive as 68 and 69, under a header line naming the client's address.
            return tab()->Text5->toPlainText() == QStringLiteral("127.0.0.1: \n68:69:\n");
        },
        [gone] {
            // The box is still open here, so the bytes were shown beneath it.
            EXPECT_NE(open_box(gone), nullptr);
            press(open_box(gone), QMessageBox::Ok);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    // The entry is the slot number, the address and the client's own local port, each followed by
    // a colon.
    EXPECT_EQ(tab()->List1->item(1)->text(), QStringLiteral("1:127.0.0.1:%1:").arg(second.localPort()));
    // Two boxes with this title: the refusal and the lost client.
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("系统提示")), 2);
}
