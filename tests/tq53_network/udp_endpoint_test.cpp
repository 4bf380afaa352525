// The UDP endpoint: peers listed and recorded once, every datagram shown
// under its peer, on every local address.
#include "network_fixture.h"
#include <algorithm>
#include <map>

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

// Another start of the program with the same database file empties the
// registry under a running tab: a peer this opening knows is still known,
// listed once and recorded no more; a new peer gets its one row.
TEST_F(UdpEndpointTest, APeerGetsOneRowWhenNewAndNoneWhenKnown)
{
    QUdpSocket* known = new_peer();
    send_from(known, "1");
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 2; }));
    EXPECT_EQ(registry_rows(), 1);

    main()->db.deleteAllRows(QStringLiteral("控件资料"));
    for (int i = 0; i < 20; ++i)
        send_from(known, QByteArray::number(i));
    QUdpSocket* fresh = new_peer();
    for (int i = 0; i < 20; ++i)
        send_from(fresh, QByteArray::number(i));
    ASSERT_TRUE(wait_for([&] { return received().count('\n') == 82; }));
    EXPECT_EQ(entries(), (QStringList{peer_of(known), peer_of(fresh)}));
    EXPECT_EQ(registry_rows(), 1);
    EXPECT_TRUE(main()->db.lookup(QStringLiteral("控件资料"), QStringLiteral("IP地址"), peer_of(known)).isEmpty());
    EXPECT_EQ(main()->db.lookup(QStringLiteral("控件资料"), QStringLiteral("IP地址"), peer_of(fresh)).size(), 1);
}

// Peers that send more at once than one read takes: the tab reads them over
// several turns, in batches of at most batch_datagrams datagrams or the one
// that reaches batch_bytes, and shows every datagram under its own header,
// in the order its peer sent them, as hex or as text.
TEST_F(UdpEndpointTest, DatagramsKeepTheirHeadersAndOrderAcrossReads)
{
    using platform::UdpEndpoint;
    // The system's buffer holds all that is sent here, so that none is lost.
    QUdpSocket* socket = tab->Winsock2->findChild<QUdpSocket*>();
    ASSERT_NE(socket, nullptr);
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
    std::vector<size_t> batch_sizes;
    qsizetype oversized_batches = 0;
    auto show = tab->Winsock2->onDatagrams;
    tab->Winsock2->onDatagrams = [&](const std::vector<UdpEndpoint::Datagram>& batch) {
        batch_sizes.push_back(batch.size());
        qsizetype before_last = 0;
        for (size_t i = 0; i + 1 < batch.size(); ++i)
            before_last += batch[i].bytes.size();
        if (before_last >= UdpEndpoint::batch_bytes)
            ++oversized_batches;
        show(batch);
    };
    const struct {
        const char* name;
        int format;
        qsizetype size; // bytes of every third datagram; the others are short or empty
        int per_peer;
    } cases[] = {
        {"many short datagrams, hex", tq53::NetworkTab::hex_format, 12, 200},
        {"many short datagrams, text", tq53::NetworkTab::text_format, 12, 200},
        {"large datagrams, hex", tq53::NetworkTab::hex_format, 40000, 12},
    };
    std::vector<QUdpSocket*> senders = {new_peer(), new_peer(), new_peer(), new_peer()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tab->Option4[size_t(c.format)]->click();
        tab->Text5->clear();
        batch_sizes.clear();
        oversized_batches = 0;
        // Each datagram names its peer and number ("p<peer>#<number>"), the
        // first of every three filled up to the case's size, every third
        // empty.
        std::map<QString, QStringList> sent_by; // per header, the data lines in turn
        for (int k = 0; k < c.per_peer; ++k)
            for (size_t p = 0; p < senders.size(); ++p) {
                QByteArray d = "p" + QByteArray::number(qulonglong(p)) + '#' + QByteArray::number(k);
                if (k % 3 == 0)
                    d = d.leftJustified(c.size, '.');
                else if (k % 3 == 2)
                    d.clear();
                send_from(senders[p], d);
                const bool hex = c.format == tq53::NetworkTab::hex_format;
                sent_by[peer_of(senders[p])] << (hex ? protocol::to_hex_colon_text(d) : QString::fromLatin1(d));
            }
        const qsizetype lines = 2 * c.per_peer * qsizetype(senders.size());
        ASSERT_TRUE(wait_for([&] { return received().count(QLatin1Char(10)) >= lines; }, 20000))
            << received().count(QLatin1Char(10)) << " lines, batches: " << batch_sizes.size();
        QStringList shown = received().split('\n');
        ASSERT_EQ(shown.takeLast(), QString());
        ASSERT_EQ(shown.size(), lines);
        std::map<QString, QStringList> shown_by;
        for (qsizetype i = 0; i < shown.size(); i += 2)
            shown_by[shown[i]] << shown[i + 1];
        EXPECT_EQ(shown_by, sent_by);
        EXPECT_GT(batch_sizes.size(), 1u);
        EXPECT_LE(*std::max_element(batch_sizes.begin(), batch_sizes.end()), UdpEndpoint::batch_datagrams);
        EXPECT_EQ(oversized_batches, 0);
    }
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
