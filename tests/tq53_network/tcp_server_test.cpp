// The TCP server: clients numbered as they connect and never renumbered, the
// client list, received data under their header, and clients that go away.
#include "network_fixture.h"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tq53_test {
namespace {

// SetUp starts TCP and asserts it. entry_of gives the entry the list should show for a client:
// number n, loopback, then the client's own local port, which is the port the server sees.
class TcpServerTest : public NetworkTabTest {
protected:
    void SetUp() override
    {
        open_tab();
        listen_tcp();
        ASSERT_EQ(tab->started(), tq53::NetworkTab::Protocol::tcp);
    }
    QString entry_of(QTcpSocket* c, int n) const
    {
        return QStringLiteral("%1:127.0.0.1:%2:").arg(n).arg(c->localPort());
    }
};

TEST_F(TcpServerTest, ClientsAreNumberedInTheOrderTheyConnectAndNumbersAreNotUsedAgain)
{
    // The three clients are numbered 0, 1 and 2 in connect order.
    QTcpSocket* c0 = connect_client();
    QTcpSocket* c1 = connect_client();
    QTcpSocket* c2 = connect_client();
    EXPECT_EQ(entries(), (QStringList{entry_of(c0, 0), entry_of(c1, 1), entry_of(c2, 2)}));
    EXPECT_EQ(tab->Winsock1->openCount(), 3);

    c0->disconnectFromHost();
    ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 2; }));
    // Closing client 0 leaves its entry listed and marks only its slot closed.
    EXPECT_EQ(tab->List1->count(), 3);
    EXPECT_FALSE(tab->Winsock1->isOpen(0));

    QTcpSocket* c3 = connect_client();
    // The new client gets number 3; the freed number 0 is not used again.
    EXPECT_EQ(entries().last(), entry_of(c3, 3));
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(TcpServerTest, DataShowsUnderTheClientsAddressInHexOrText)
{
    QTcpSocket* c = connect_client();
    c->write("123");
    ASSERT_TRUE(wait_for([&] { return received().size() > 0; }));
    // Each reception is a header line of the sender's address and ": ", then its data line. In
    // hex, "123" becomes "31:32:33:".
    EXPECT_EQ(received(), QStringLiteral("127.0.0.1: \n31:32:33:\n"));

    click(tab->Option4[tq53::NetworkTab::text_format]);
    c->write("123");
    // Each reception adds two lines, so 4 lines means the second write has been shown, now as
    // text.
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 4; }));
    EXPECT_EQ(received(), QStringLiteral("127.0.0.1: \n31:32:33:\n127.0.0.1: \n123\n"));

    // Code page 936 text.
    c->write(QByteArray("\xD6\xD0\xCE\xC4"));
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 6; }));
    EXPECT_TRUE(received().endsWith(QStringLiteral("127.0.0.1: \n中文\n")));
}

TEST_F(TcpServerTest, ClickingAnyCaptionEmptiesTheReceiveArea)
{
    QTcpSocket* c = connect_client();
    c->write("A");
    ASSERT_TRUE(wait_for([&] { return !received().isEmpty(); }));
    tab->Text6->setPlainText(QStringLiteral("30:"));
    // Activating the send caption empties the receive area but leaves the send area's "30:"
    // untouched.
    static_cast<platform::ActionLabel*>(tab->Label3[tq53::NetworkTab::send_caption])->activate();
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("30:"));
}

TEST_F(TcpServerTest, AClientThatSendsAndClosesAtOnceHasItsLastBytesShown)
{
    QTcpSocket* c = connect_client();
    c->write("last");
    c->disconnectFromHost();
    ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 0; }));
    // The bytes of a client that writes and closes at once are still shown: "last" appears as
    // 6C:61:73:74:.
    EXPECT_EQ(received(), QStringLiteral("127.0.0.1: \n6C:61:73:74:\n"));
}

TEST_F(TcpServerTest, AClientThatConnectsSendsAndClosesBeforeTheAcceptIsListedAndShown)
{
    // The client's whole life passes before the program's event loop runs.
    clients.push_back(std::make_unique<QTcpSocket>());
    QTcpSocket* c = clients.back().get();
    c->connectToHost(QHostAddress::LocalHost, port);
    // waitForConnected and waitForBytesWritten block the test alone, so the tab sees the
    // connection, data and close only when wait_for lets its events run.
    ASSERT_TRUE(c->waitForConnected(5000));
    c->write("hi");
    ASSERT_TRUE(c->waitForBytesWritten(5000));
    const quint16 client_port = c->localPort();
    c->disconnectFromHost();
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1 && tab->Winsock1->openCount() == 0; }));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("0:127.0.0.1:%1:").arg(client_port)});
    EXPECT_EQ(received(), QStringLiteral("127.0.0.1: \n68:69:\n"));
    QTcpSocket* next = connect_client();
    // The closed client took number 0, so the next client is numbered 1.
    EXPECT_EQ(entries().last(), entry_of(next, 1));
}

TEST_F(TcpServerTest, AClientThatResetsRightAfterConnectingIsListedWithItsAddressAndPort)
{
    // Connected and reset before the program's event loop has run once.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    sockaddr_in self{};
    socklen_t length = sizeof self;
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&self), &length), 0);
    // SO_LINGER with a zero timeout makes close() reset the connection instead of closing it in
    // order.
    const linger reset{1, 0};
    ASSERT_EQ(setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    ::close(fd);

    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1 && tab->Winsock1->openCount() == 0; }));
    // The port read by getsockname before the reset must still appear in the entry, with no box
    // shown.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("0:127.0.0.1:%1:").arg(ntohs(self.sin_port))});
    EXPECT_TRUE(dialogs.boxes().empty());
    QTcpSocket* next = connect_client();
    EXPECT_EQ(entries().last(), entry_of(next, 1));
}

TEST_F(TcpServerTest, AResetLeavesTheEntryAndASendToItSendsNothing)
{
    QTcpSocket* c0 = connect_client();
    QTcpSocket* c1 = connect_client();
    const linger reset{1, 0};
    // The same zero linger makes abort() reset c0's connection.
    ASSERT_EQ(setsockopt(int(c0->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    c0->abort();
    ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 1; }));
    EXPECT_EQ(tab->List1->count(), 2);
    EXPECT_TRUE(dialogs.boxes().empty());

    choose(0);
    single_send();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    // The send to the reset client 0 is refused with a box, and c1 gets nothing in its place.
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("客户端0的连接已经断开，数据没有发出"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    let_run();
    EXPECT_EQ(c1->bytesAvailable(), 0);
}

} // namespace
} // namespace tq53_test
