// The server under load: many clients, a long stream, and no descriptors
// left for an accept.
#include "network_fixture.h"
#include <QDir>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <algorithm>
#include <set>
#include <sys/resource.h>

namespace tq53_test {
namespace {

// The process's open descriptors, without the one that lists them.
QStringList descriptors()
{
    QStringList out;
    const QDir dir(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        out << fd + QStringLiteral(" ") + QFile::symLinkTarget(dir.filePath(fd));
    return out;
}
// The process's open sockets: the server's and its clients'. Other
// descriptors (the event notifiers of threads Qt starts when it needs them)
// may come and go on their own.
int open_sockets()
{
    const QStringList all = descriptors();
    return int(
        std::count_if(all.begin(), all.end(), [](const QString& d) { return d.contains(QStringLiteral("socket:[")); }));
}
// The lowest descriptor number free while the listing holds one more: below
// it only the listing's own number is free once the listing is done.
int second_free_descriptor()
{
    std::set<int> used;
    for (const QString& d : descriptors())
        used.insert(d.section(QLatin1Char(' '), 0, 0).toInt());
    int n = 0;
    while (used.count(n))
        ++n;
    return n;
}

void delete_later_now() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class LoadTest : public NetworkTabTest {
protected:
    void SetUp() override
    {
        open_tab();
        listen_tcp();
        ASSERT_EQ(tab->started(), tq53::NetworkTab::Protocol::tcp);
        // The window's first paint starts Qt's drawing threads, whose
        // descriptors stay: it comes before anything is counted.
        let_run(200);
    }
};

TEST_F(LoadTest, AThousandClientsAHundredAtOnceAreEachListedOnceAndLeaveNoSocketBehind)
{
    const int before = open_sockets();
    constexpr int groups = 10;
    constexpr int at_once = 100;
    std::set<quint16> client_ports;
    for (int g = 0; g < groups; ++g) {
        std::vector<std::unique_ptr<QTcpSocket>> group;
        for (int i = 0; i < at_once; ++i) {
            group.push_back(std::make_unique<QTcpSocket>());
            group.back()->setProxy(QNetworkProxy::NoProxy);
            group.back()->connectToHost(QHostAddress::LocalHost, port);
        }
        ASSERT_TRUE(wait_for([&] { return tab->List1->count() == (g + 1) * at_once; }, 20000)) << tab->List1->count();
        for (auto& c : group) {
            client_ports.insert(c->localPort());
            c->disconnectFromHost();
        }
        ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 0; }, 20000));
        group.clear();
        delete_later_now();
    }
    const QStringList listed = entries();
    ASSERT_EQ(listed.size(), groups * at_once);
    std::set<quint16> listed_ports;
    for (int n = 0; n < listed.size(); ++n) {
        const QStringList fields = listed[n].split(QLatin1Char(':'));
        ASSERT_EQ(fields.size(), 4) << listed[n].toStdString();
        EXPECT_EQ(fields[0], QString::number(n));
        EXPECT_EQ(fields[1], QStringLiteral("127.0.0.1"));
        listed_ports.insert(fields[2].toUShort());
    }
    EXPECT_EQ(listed_ports, client_ports);
    let_run(50);
    delete_later_now();
    EXPECT_EQ(open_sockets(), before) << descriptors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LoadTest, AMegabyteStreamIsShownAsItsHexText)
{
    QByteArray payload(1 << 20, Qt::Uninitialized);
    QRandomGenerator rng(53);
    for (auto& b : payload)
        b = char(rng.bounded(256));
    QTcpSocket* c = connect_client();
    c->write(payload);
    qsizetype shown = 0;
    ASSERT_TRUE(wait_for(
        [&] {
            shown = 0;
            const QStringList lines = received().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (qsizetype i = 1; i < lines.size(); i += 2)
                shown += lines[i].size() / 3;
            return shown >= payload.size();
        },
        30000))
        << shown;
    const QStringList lines = received().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString data;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i], QStringLiteral("127.0.0.1: "));
        data += lines[i + 1];
    }
    EXPECT_TRUE(data == protocol::to_hex_colon_text(payload));
}

// With no descriptor left the accept fails; the program goes on, and the
// client is accepted once a descriptor is free again.
TEST_F(LoadTest, NoDescriptorLeftForAnAcceptIsSurvivedAndRetried)
{
    // A first client, accepted while descriptors are free. (It also lets the
    // sanitizers learn the server's types before they are short of
    // descriptors themselves.)
    QTcpSocket first;
    first.setProxy(QNetworkProxy::NoProxy);
    first.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // Descriptor numbers stop below the limit: one is left free.
    tight.rlim_cur = rlim_t(second_free_descriptor());
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The client's own socket takes the last descriptor.
    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.connectToHost(QHostAddress::LocalHost, port);
    let_run(300);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(client.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(tab->List1->count(), 1);
    EXPECT_TRUE(dialogs.boxes().empty());

    advance(1000);
    ASSERT_TRUE(wait_for([&] { return tab->List1->count() == 2; }));
    EXPECT_EQ(entries().last(), QStringLiteral("1:127.0.0.1:%1:").arg(client.localPort()));
}

} // namespace
} // namespace tq53_test
