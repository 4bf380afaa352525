// termbench-classic's server test on the real back ends: from the welcome
// page through Form4 to the network tab, a loopback client chosen and sent to
// continuously from Form7; the client leaves, and the run ends with one real
// box, under which no tick comes.
#include "production_fixture.h"
#include "classic/profile.h"
#include "classic/wiring.h"
#include "harness/free_port.h"
#include "shell/shared.h"
#include "tq53/continuous_send_dialog.h"
#include "tq53/network_tab.h"
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>

using namespace production;
using Dialog = tq53::ContinuousSendDialog;
using Tab = tq53::NetworkTab;

namespace {

Tab* tab() { return Tab::of(platform::findForm(QStringLiteral("Form2"))); }
Dialog* form7() { return platform::findForm<Dialog>(QStringLiteral("Form7")); }

} // namespace

class ClassicServerTest : public ProductionTest {
protected:
    ClassicServerTest() : ProductionTest({classic::wire, classic::main_window}) {}
};

TEST_F(ClassicServerTest, ContinuousSendToAClientThatLeavesEndsWithOneBox)
{
    const quint16 port = harness::free_port();
    ASSERT_NE(port, 0);
    start_program();
    script_open_tq53(&legacy_connect::Tq53Dialog::Option1);
    driver.then(
        QStringLiteral("the server test's tab"), [] { return tab() && tab()->Combo3->count() > 0; },
        [port] {
            tab()->Combo3->setEditText(QStringLiteral("127.0.0.1"));
            tab()->Text7->setText(QString::number(port));
            tab()->Command4->click();
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();
    ASSERT_EQ(tab()->started(), Tab::Protocol::tcp);

    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(wait_until([&] { return tab()->List1->count() == 1; }));

    const int interval_ms = 100;
    const QString gone = QStringLiteral("客户端0的连接已经断开，数据没有发出");
    QByteArray received;
    qint32 count_at_box = -1;
    QElapsedTimer under_box;
    driver.then(
        QStringLiteral("the client chosen and 连续发射"), [] { return true; },
        [] {
            QListWidget* list = tab()->List1;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            tab()->Command3[Tab::continuous_button]->click();
        });
    driver.then(
        QStringLiteral("Form7, active"), [] { return form7() && form7()->isVisible() && form7()->isActiveWindow(); },
        [] {
            EXPECT_EQ(form7()->windowTitle(), QStringLiteral("服务器端--连续发送数据"));
            form7()->Text1->setText(QString::number(interval_ms));
            form7()->Command1[Dialog::start_button]->click();
        });
    driver.then(
        QStringLiteral("two sends at the client"),
        [&] {
            received += client.readAll();
            return received.size() >= 32;
        },
        [&] { client.close(); });
    driver.then(
        QStringLiteral("the box of the lost client"), [gone] { return open_box(gone) != nullptr; },
        [&] {
            count_at_box = shell::shared.send_count;
            under_box.start();
        });
    // Several intervals pass under the box: the timer stays off, no second
    // box comes and the count stands.
    driver.then(
        QStringLiteral("five intervals under the box"), [&] { return under_box.elapsed() >= 5 * interval_ms; },
        [&, gone] {
            EXPECT_FALSE(form7()->Timer1->Enabled());
            EXPECT_EQ(watcher.boxes_titled(QStringLiteral("系统提示")), 1);
            EXPECT_EQ(shell::shared.send_count, count_at_box);
            press(open_box(gone), QMessageBox::Ok);
            under_box.restart();
        });
    driver.then(
        QStringLiteral("five intervals after the box"),
        [&, gone] { return !open_box(gone) && under_box.elapsed() >= 5 * interval_ms; },
        [] { form7()->Command1[Dialog::stop_button]->click(); });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !form7(); })) << driver.waiting_for().toStdString();

    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("系统提示")), 1);
    EXPECT_TRUE(watcher.windows_shown().contains(QStringLiteral("Form7")));
    // The count stood from the failed send on: it holds the sends that the
    // client's socket took, which the client read but for those still on
    // their way when it left.
    EXPECT_GE(count_at_box, 2);
    EXPECT_GE(count_at_box, received.size() / 16);
    EXPECT_EQ(shell::shared.send_count, count_at_box);
}
