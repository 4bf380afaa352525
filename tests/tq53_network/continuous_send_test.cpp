// The continuous network send (Form7): the first send 100 ms after "开始",
// then one per interval read anew at each send, the count, the sends'
// targets while socket events go on under the modal dialog, and the end of a
// run at a send that cannot go out.
#include "network_fixture.h"
#include "harness/case_names.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq53/continuous_send_dialog.h"
#include <QLabel>
#include <QProgressBar>

namespace tq53_test {
namespace {

using Tab = tq53::NetworkTab;
using Dialog = tq53::ContinuousSendDialog;

class ContinuousSendTest : public NetworkTabTest {
protected:
    void open_with_clients(int n)
    {
        open_tab();
        listen_tcp();
        for (int i = 0; i < n; ++i)
            connect_client();
    }
    // Runs the dialog: the script acts while it is open, then "停止".
    void run_dialog(const std::function<void(Dialog*)>& script)
    {
        dialogs.on_modal(QStringLiteral("Form7"), [&, script](platform::Form* f) {
            auto* d = static_cast<Dialog*>(f);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("服务器端--连续发送数据"));
            script(d);
            click(d->Command1[Dialog::stop_button]);
        });
        click(tab->Command3[Tab::continuous_button]);
        EXPECT_EQ(form(QStringLiteral("Form7")), nullptr);
    }
    // Sends that have reached the client so far, 16 bytes each.
    // The sends that reached the client: waits (within the bound) until the
    // expected number has come, then a little longer for any that should not.
    int sends_at(QTcpSocket* c, int expected)
    {
        wait_for([&] {
            received_[c] += c->readAll();
            return received_[c].size() >= expected * 16;
        });
        let_run(30);
        received_[c] += c->readAll();
        return int(received_[c].size() / 16);
    }
    std::map<QTcpSocket*, QByteArray> received_;
};

TEST_F(ContinuousSendTest, FirstSendAfter100msThenAtTheIntervalReadAtEachSend)
{
    open_with_clients(2);
    choose(1);
    run_dialog([&](Dialog* d) {
        EXPECT_EQ(d->Text1->text(), QStringLiteral("3000"));
        EXPECT_EQ(d->Label2->text(), QStringLiteral("0"));
        click(d->Command1[Dialog::start_button]);
        EXPECT_FALSE(d->Command1[Dialog::start_button]->isEnabled());
        advance(99);
        EXPECT_EQ(sends_at(clients[1].get(), 0), 0);
        advance(1);
        EXPECT_EQ(sends_at(clients[1].get(), 1), 1);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("1"));
        advance(2999);
        EXPECT_EQ(sends_at(clients[1].get(), 1), 1);
        // The new interval counts from the next send on.
        d->Text1->setText(QStringLiteral("500"));
        advance(1);
        EXPECT_EQ(sends_at(clients[1].get(), 2), 2);
        advance(500);
        EXPECT_EQ(sends_at(clients[1].get(), 3), 3);
        advance(1000);
        EXPECT_EQ(sends_at(clients[1].get(), 5), 5);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("5"));
        EXPECT_EQ(sends_at(clients[0].get(), 0), 0);
        // No animation and no box.
        EXPECT_EQ(tab->ProgressBar2->value(), 1);
        EXPECT_FALSE(tab->Timer7->Enabled());
    });
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(received_[clients[1].get()], QByteArray("0123456789ABCDEF").repeated(5));
}

TEST_F(ContinuousSendTest, IntervalZeroSendsOnceAndTheNextOpeningStartsAfresh)
{
    open_with_clients(1);
    choose(0);
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("0"));
        click(d->Command1[Dialog::start_button]);
        advance(100);
        advance(10000);
        EXPECT_EQ(sends_at(clients[0].get(), 1), 1);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("1"));
    });
    // The lock has come meanwhile; choosing the entry again lifts it.
    EXPECT_FALSE(tab->Command3[Tab::continuous_button]->isEnabled());
    choose(0);
    run_dialog([&](Dialog* d) {
        EXPECT_EQ(d->Text1->text(), QStringLiteral("3000"));
        EXPECT_EQ(d->Label2->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->Command1[Dialog::start_button]->isEnabled());
    });
}

TEST_F(ContinuousSendTest, AnIntervalTextThatIsNoWholeNumberEndsTheRun)
{
    open_with_clients(1);
    choose(0);
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("abc"));
        click(d->Command1[Dialog::start_button]);
        advance(100);
        d->Text1->setText(QStringLiteral("100"));
        advance(1000);
        EXPECT_EQ(sends_at(clients[0].get(), 1), 1);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("1"));
    });
}

// A client that has gone, before the run or during it: the first send that
// cannot go out says so once, the run ends there, and the count keeps the
// sends that went out.
struct LostClientCase {
    const char* name;
    int sends_before_it_goes;
};
void PrintTo(const LostClientCase& c, std::ostream* os) { *os << c.name; }

class LostClientTest : public ContinuousSendTest, public ::testing::WithParamInterface<LostClientCase> {};

TEST_P(LostClientTest, TheFirstSendThatCannotGoOutEndsTheRunWithOneBox)
{
    const int before = GetParam().sends_before_it_goes;
    open_with_clients(2);
    choose(0);
    auto leave = [&] {
        clients[0]->disconnectFromHost();
        ASSERT_TRUE(wait_for([&] { return !tab->Winsock1->isOpen(0); }));
    };
    if (before == 0)
        leave();
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("200"));
        click(d->Command1[Dialog::start_button]);
        if (before > 0) {
            advance(100 + 200 * (before - 1));
            EXPECT_EQ(sends_at(clients[0].get(), before), before);
            leave();
        }
        // Time goes on under the box: no tick comes, so no second box.
        dialogs.answer_next([&](const harness::Box&) {
            EXPECT_FALSE(d->Timer1->Enabled());
            advance(1000);
            EXPECT_EQ(dialogs.boxes().size(), 1u);
            return platform::Answer::Ok;
        });
        advance(before == 0 ? 100 : 200);
        advance(3000);
        EXPECT_FALSE(d->Timer1->Enabled());
        EXPECT_EQ(d->Label2->text(), QString::number(before));
        EXPECT_EQ(shell::shared.send_count, before);
        EXPECT_FALSE(d->Command1[Dialog::start_button]->isEnabled());
    });
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const harness::Box& box = dialogs.boxes()[0];
    EXPECT_EQ(box.text, QStringLiteral("客户端0的连接已经断开，数据没有发出"));
    EXPECT_EQ(box.title, QStringLiteral("系统提示"));
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
    // Nothing went to the other client.
    EXPECT_EQ(sends_at(clients[1].get(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, LostClientTest,
                         ::testing::Values(LostClientCase{"GoneBeforeTheRun", 0},
                                           LostClientCase{"LeavesAfterTwoSends", 2}),
                         harness::row_name);

// A datagram the system will not take ends the run as well, with the single
// send's box.
TEST_F(ContinuousSendTest, ADatagramThatCannotGoOutEndsTheRunWithItsBox)
{
    open_tab();
    listen_udp();
    QUdpSocket* peer = new_peer();
    peer->writeDatagram("hello", QHostAddress::LocalHost, port);
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));
    choose(0);
    click(tab->Option3[Tab::text_format]);
    tab->Text6->setPlainText(QString(platform::UdpEndpoint::max_datagram + 1, QLatin1Char('x')));
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("200"));
        click(d->Command1[Dialog::start_button]);
        advance(3100);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("0"));
        EXPECT_FALSE(d->Timer1->Enabled());
    });
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("数据没有发出：数据太长，一个数据包最多65507字节"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("网络出错！"));
    let_run(50);
    EXPECT_FALSE(peer->hasPendingDatagrams());
}

TEST_F(ContinuousSendTest, SocketEventsGoOnUnderTheDialog)
{
    open_with_clients(1);
    choose(0);
    run_dialog([&](Dialog*) {
        QTcpSocket* late = connect_client();
        late->write("A");
        EXPECT_TRUE(wait_for([&] { return received().endsWith(QStringLiteral("41:\n")); }));
    });
    EXPECT_EQ(tab->List1->count(), 2);
}

TEST_F(ContinuousSendTest, WithoutAStartedServerTheSendsAreCountedAndGoNowhere)
{
    open_tab();
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("100"));
        click(d->Command1[Dialog::start_button]);
        advance(300);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("3"));
        EXPECT_EQ(shell::shared.send_count, 3);
    });
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
} // namespace tq53_test
