// The UDP endpoint: peers listed and recorded once, every datagram shown
// under its peer, on every local address.
#include "network_fixture.h"

namespace tq53_test {
namespace {

class UdpEndpointTest : public NetworkTabTest {
protected:
    void SetUp() override
    {
        open_tab();
        listen_udp();
        ASSERT_EQ(tab->started(), tq53::NetworkTab::Protocol::udp);
    }
    static QString peer_of(QUdpSocket* p) { return QStringLiteral("127.0.0.1:%1").arg(p->localPort()); }
    void send_from(QUdpSocket* p, const QByteArray& bytes, const QString& to = QStringLiteral("127.0.0.1"))
    {
        ASSERT_EQ(p->writeDatagram(bytes, QHostAddress(to), port), bytes.size());
    }
};

TEST_F(UdpEndpointTest, APeerSendingTwiceIsListedAndRecordedOnce)
{
    QUdpSocket* p = new_peer();
    send_from(p, "123");
    send_from(p, "AB");
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 4; }));
    const QString peer = peer_of(p);
    EXPECT_EQ(entries(), QStringList{peer});
    EXPECT_EQ(registry_rows(), 1);
    EXPECT_EQ(main()->db.lookup(QStringLiteral("控件资料"), QStringLiteral("IP地址"), peer).size(), 1);
    EXPECT_EQ(received(), peer + "\n31:32:33:\n" + peer + "\n41:42:\n");
    EXPECT_FALSE(received().contains(QStringLiteral("::ffff:")));
}

TEST_F(UdpEndpointTest, ADatagramToAnotherLocalAddressIsReceived)
{
    QUdpSocket* p = new_peer();
    send_from(p, "x", QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 2; }));
    EXPECT_EQ(received(), peer_of(p) + "\n78:\n");
}

TEST_F(UdpEndpointTest, EmptyAndLargestDatagramsAreReadWhole)
{
    QUdpSocket* p = new_peer();
    QByteArray largest(platform::UdpEndpoint::max_datagram, '\0');
    for (qsizetype i = 0; i < largest.size(); ++i)
        largest[i] = char(i * 7);
    send_from(p, {});
    send_from(p, largest);
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 4; }));
    const QString peer = peer_of(p);
    EXPECT_EQ(received(), peer + "\n\n" + peer + "\n" + protocol::to_hex_colon_text(largest) + "\n");
}

TEST_F(UdpEndpointTest, FiveHundredPeersAreEachListedAndRecordedOnce)
{
    // In groups, so that the system's receive buffer never overflows.
    QStringList expected;
    for (int i = 0; i < 500; ++i) {
        QUdpSocket* p = new_peer();
        expected << peer_of(p);
        send_from(p, QByteArray::number(i));
        if (i % 50 == 49) {
            ASSERT_TRUE(wait_for([&] { return tab->List1->count() == i + 1; })) << tab->List1->count();
        }
    }
    let_run(50);
    QStringList listed = entries();
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(registry_rows(), 500);
}

TEST_F(UdpEndpointTest, TheRegistryIsEmptiedWhenTheWindowOpensSoAPeerOfAnEarlierOpeningIsListedAgain)
{
    QUdpSocket* p = new_peer();
    send_from(p, "1");
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));

    // The window closes and opens again; the same peer sends.
    click(tab->Command3[tq53::NetworkTab::exit_button]);
    EXPECT_EQ(form(QStringLiteral("Form2")), nullptr);
    open_window();
    EXPECT_EQ(registry_rows(), 0);
    listen_udp();
    send_from(p, "2");
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));
    EXPECT_EQ(entries(), QStringList{peer_of(p)});
    EXPECT_EQ(registry_rows(), 1);
}

} // namespace
} // namespace tq53_test
