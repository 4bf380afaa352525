// The continuous network send (Form7): the first send 100 ms after "开始",
// then one per interval read anew at each send, the count, and the sends'
// targets while socket events go on under the modal dialog.
#include "network_fixture.h"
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

TEST_F(ContinuousSendTest, ToAClosedClientNothingGoesOutNoBoxShowsAndTheCountGoesOn)
{
    open_with_clients(2);
    choose(0);
    clients[0]->disconnectFromHost();
    ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 1; }));
    run_dialog([&](Dialog* d) {
        d->Text1->setText(QStringLiteral("100"));
        click(d->Command1[Dialog::start_button]);
        advance(400);
        EXPECT_EQ(d->Label2->text(), QStringLiteral("4"));
        EXPECT_EQ(sends_at(clients[1].get(), 0), 0);
    });
    EXPECT_TRUE(dialogs.boxes().empty());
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
