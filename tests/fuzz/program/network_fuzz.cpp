// The fuzz targets of the TQ53 test window's network tab, one per protocol
// (NETWORK_UDP 0 or 1): the program on the harness (virtual clock, boxes
// answered from the input) with the tab listening on loopback, and real
// sockets on loopback as its TCP clients or UDP peers, driven by the input.
//
// The input: steps, each one byte (op) and what it takes; k is op / 8:
//   op % 8 == 0  a new client connects (TCP) or a new peer appears (UDP), up
//                to four in a run
//   op % 8 == 1  client or peer k sends a chunk (length byte, bytes) at once
//   op % 8 == 2  client or peer k sends the chunk a byte at a time
//   op % 8 == 3  client k ends its connection: a close when k is even, a
//                reset when it is odd (TCP)
//   op % 8 == 4  the receive format: hex when k is even, text when odd
//   op % 8 == 5  the user chooses entry k of the client list and sends the
//                send area to it once
//   op % 8 == 6  the user clicks caption k (which empties the receive area)
//   op % 8 == 7  the clock moves on k * 10 ms
//
// What the sockets hand over is watched at the tab's callbacks. After every
// step, once what was sent has come, a run stops as a finding when
//   - a client's bytes did not reach the tab exactly as it sent them, or a
//     peer's datagram not whole, in order and with its sender;
//   - the client list is not one entry per client as it was accepted
//     ("n:address:port:") and per peer ("address:port"), in order;
//   - the receive area is not, since it was last emptied, a header line and
//     the bytes (as hex_colon_text, or as text on the PC's code page) for
//     every delivery in turn.
// Sends that never arrive within seconds are findings too.
#include "finding.h"
#include "fuzz_input.h"
#include "fuzz_session.h"
#include "harness/free_port.h"
#include "shell/windows.h"
#include "widgets/text_area.h"
#include "platform/action_label.h"
#include "platform/local_addresses.h"
#include "platform/text.h"
#include "protocol/hex_text.h"
#include "tq53/network_tab.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <map>
#include <memory>
#include <sys/socket.h>
#include <vector>

namespace program_fuzz {

namespace {

using tq53::NetworkTab;

const QString loopback = QStringLiteral("127.0.0.1");
// Clients or peers a run makes at most.
constexpr size_t max_sockets = 4;
// The client list is opened afresh past this many entries, so that it and
// the registry stay small over millions of runs.
constexpr int max_entries = 48;
// How long what was sent on loopback may take to come, in wall time.
constexpr int arrival_ms = 5000;

// Only the loopback address, whatever the machine's interfaces.
class LoopbackOnly : public platform::AddressTableSource {
public:
    platform::Ipv4Table read() override
    {
        platform::Ipv4Table t;
        t.rows = {{127, 0, 0, 1}};
        return t;
    }
};

// Line ends as the receive area takes them: CR LF and a lone CR become "\n".
QString area_line_ends(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// What the receive area shows of one delivery.
QString shown(const QString& header, const QByteArray& bytes, bool hex)
{
    const QString body = hex ? protocol::to_hex_colon_text(bytes) : platform::fromCp936(bytes);
    return area_line_ends(header + QStringLiteral("\r\n") + body + QStringLiteral("\r\n"));
}

struct Client {
    std::unique_ptr<QTcpSocket> socket;
    int n = -1; // its connection's number, once accepted
    QByteArray sent;
};

struct Datagram {
    quint16 port;
    QByteArray bytes;
    bool operator==(const Datagram&) const = default;
};

// The tab of the window opened last, what its sockets handed over and what
// it should show.
struct Watch {
    QPointer<NetworkTab> tab;
    bool udp = false;
    std::map<int, quint16> accepted; // connection number: the client's port
    std::map<int, QByteArray> delivered;
    std::vector<Datagram> datagrams;
    QStringList entries;
    QString text; // the receive area since it was last emptied

    bool hex() const { return tab->Option4[NetworkTab::hex_format]->isChecked(); }

    // Puts itself between the tab's sockets and the tab.
    void attach(NetworkTab* t, bool on_udp)
    {
        *this = Watch{};
        tab = t;
        udp = on_udp;
        auto on_connect = tab->Winsock1->onConnect;
        tab->Winsock1->onConnect = [this, on_connect](int n, const QHostAddress& a, quint16 port) {
            require(!accepted.contains(n), "a connection number was given twice");
            accepted[n] = port;
            entries << QStringLiteral("%1:%2:%3:").arg(n).arg(loopback).arg(port);
            on_connect(n, a, port);
        };
        auto on_data = tab->Winsock1->onData;
        tab->Winsock1->onData = [this, on_data](int n, const QByteArray& bytes) {
            require(accepted.contains(n), "bytes came on a connection never accepted");
            delivered[n] += bytes;
            text += shown(loopback + QStringLiteral(": "), bytes, hex());
            on_data(n, bytes);
        };
        auto on_datagrams = tab->Winsock2->onDatagrams;
        tab->Winsock2->onDatagrams = [this, on_datagrams](const std::vector<platform::UdpEndpoint::Datagram>& batch) {
            for (const platform::UdpEndpoint::Datagram& d : batch) {
                const QString peer = QStringLiteral("%1:%2").arg(loopback).arg(d.port);
                if (!entries.contains(peer))
                    entries << peer;
                datagrams.push_back({d.port, d.bytes});
                text += shown(peer, d.bytes, hex());
            }
            on_datagrams(batch);
        };
    }
};

LoopbackOnly addresses;
Watch watch;
std::vector<Client> clients;
std::vector<std::unique_ptr<QUdpSocket>> peers;
// The datagrams the peers sent in this run, in turn, and how many the tab
// had got before it.
std::vector<Datagram> sent_datagrams;
size_t datagrams_before = 0;

// Runs Qt's event loop (and the program's deferred work) until done() holds;
// a finding after the bound.
void wait_for(const std::function<bool()>& done, const char* what)
{
    QDeadlineTimer deadline(arrival_ms);
    while (!done()) {
        require(!deadline.hasExpired(), what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        harness::settle();
    }
}

// Reads away what the tab sent to the clients and peers.
void drain()
{
    for (Client& c : clients)
        if (c.socket->isOpen())
            c.socket->readAll();
    for (const auto& p : peers)
        while (p->hasPendingDatagrams())
            p->receiveDatagram();
}

void click(QAbstractButton* b)
{
    if (b->isEnabled() && b->isVisible())
        b->click();
    harness::settle();
}

// Opens the tab's listening on a port free at this moment.
void listen(NetworkTab* tab, bool udp)
{
    for (int tries = 0; tries < 5 && tab->started() == NetworkTab::Protocol::none; ++tries) {
        tab->Combo3->setEditText(loopback);
        tab->Text7->setText(QString::number(harness::free_port()));
        tab->Combo4->setEditText(udp ? NetworkTab::udp_text : NetworkTab::tcp_text);
        click(tab->Command4);
    }
    require(tab->started() != NetworkTab::Protocol::none, "the tab could not start listening on loopback");
}

// Ends the sockets of the run before: the tab sees every connection end.
void end_sockets()
{
    for (Client& c : clients)
        c.socket->abort();
    clients.clear();
    peers.clear();
    sent_datagrams.clear();
    if (watch.tab)
        wait_for([] { return watch.tab->Winsock1->openCount() == 0; }, "a client's end was never seen");
}

void connect_client()
{
    if (clients.size() >= max_sockets)
        return;
    Client c;
    c.socket = std::make_unique<QTcpSocket>();
    c.socket->setProxy(QNetworkProxy::NoProxy);
    const size_t accepted = watch.accepted.size();
    c.socket->connectToHost(QHostAddress::LocalHost, quint16(watch.tab->net_port()));
    wait_for([&] { return watch.accepted.size() > accepted; }, "a client's connection was never accepted");
    wait_for([&] { return c.socket->state() == QAbstractSocket::ConnectedState; }, "a client never connected");
    // Connections come one at a time, so the newest number is this client's.
    c.n = watch.accepted.rbegin()->first;
    require(watch.accepted.rbegin()->second == c.socket->localPort(), "a client was accepted with another port");
    clients.push_back(std::move(c));
}

void new_peer()
{
    if (peers.size() >= max_sockets)
        return;
    auto p = std::make_unique<QUdpSocket>();
    require(p->bind(QHostAddress::LocalHost, 0), "no loopback port for a peer");
    peers.push_back(std::move(p));
}

void client_sends(Client& c, const QByteArray& bytes, bool bytewise)
{
    if (c.socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (bytewise) {
        for (char b : bytes) {
            c.socket->write(&b, 1);
            c.socket->flush();
            QCoreApplication::processEvents();
            harness::settle();
        }
    } else {
        c.socket->write(bytes);
        c.socket->flush();
    }
    c.sent += bytes;
    wait_for([&] { return watch.delivered[c.n].size() >= c.sent.size(); }, "a client's bytes never came");
}

void peer_sends(QUdpSocket& p, const QByteArray& bytes, bool bytewise)
{
    QList<QByteArray> datagrams;
    if (bytewise)
        for (char b : bytes)
            datagrams << QByteArray(1, b);
    else
        datagrams << bytes;
    for (const QByteArray& d : datagrams) {
        if (p.writeDatagram(d, QHostAddress::LocalHost, quint16(watch.tab->net_port())) == d.size())
            sent_datagrams.push_back({p.localPort(), d});
        QCoreApplication::processEvents();
        harness::settle();
    }
    wait_for([] { return watch.datagrams.size() - datagrams_before >= sent_datagrams.size(); },
             "a peer's datagram never came");
}

// Ends client k's connection, as a close or as a reset.
void end_client(Client& c, bool reset)
{
    if (c.socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (reset) {
        const linger now{1, 0};
        ::setsockopt(int(c.socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        c.socket->abort();
    } else {
        c.socket->disconnectFromHost();
    }
    wait_for([&] { return !watch.tab->Winsock1->isOpen(c.n); }, "a client's end was never seen");
}

void choose_and_send(int k)
{
    QListWidget* list = watch.tab->List1;
    if (list->count() > 0)
        list->setCurrentRow(k % list->count());
    harness::settle();
    click(watch.tab->Command3[NetworkTab::single_button]);
}

void click_caption(int k)
{
    const auto& captions = watch.tab->Label3;
    QLabel* label = captions[size_t(k) % captions.size()];
    if (!label)
        return;
    QTest::mouseClick(label, Qt::LeftButton);
    harness::settle();
    watch.text.clear();
}

// What the tab got against what the sockets sent, and what it shows.
void check(const Session& s)
{
    if (!s.usable() || !watch.tab)
        return;
    for (const Client& c : clients)
        require(watch.delivered[c.n] == c.sent, "a client's bytes reached the tab otherwise than it sent them");
    require(std::equal(watch.datagrams.begin() + qsizetype(datagrams_before), watch.datagrams.end(),
                       sent_datagrams.begin(), sent_datagrams.end()),
            "the peers' datagrams reached the tab otherwise than they were sent");
    QStringList listed;
    for (int i = 0; i < watch.tab->List1->count(); ++i)
        listed << watch.tab->List1->item(i)->text();
    require(listed == watch.entries, "the client list is not one entry per client and peer as they came");
    watch.tab->Text5->flush();
    require(watch.tab->Text5->toPlainText() == watch.text,
            "the receive area does not show each delivery as its header and its bytes");
}

void step(Session& s, FuzzInput& in)
{
    const uint8_t op = in.byte();
    const int k = op / 8;
    switch (op % 8) {
    case 0:
        watch.udp ? new_peer() : connect_client();
        break;
    case 1:
    case 2: {
        const QByteArray bytes = in.chunk(in.byte());
        if (watch.udp && !peers.empty())
            peer_sends(*peers[size_t(k) % peers.size()], bytes, op % 8 == 2);
        else if (!watch.udp && !clients.empty())
            client_sends(clients[size_t(k) % clients.size()], bytes, op % 8 == 2);
        break;
    }
    case 3:
        if (!watch.udp && !clients.empty())
            end_client(clients[size_t(k) % clients.size()], k % 2 == 1);
        break;
    case 4:
        click(watch.tab->Option4[k % 2 == 0 ? NetworkTab::hex_format : NetworkTab::text_format]);
        break;
    case 5:
        choose_and_send(k);
        break;
    case 6:
        click_caption(k);
        break;
    default:
        s.clock.advance(10 * qint64(k));
        break;
    }
    drain();
}

void run_once(const uint8_t* data, size_t size)
{
    end_sockets();
    Session& s = Session::current();
    FuzzInput in(data, size);
    const bool udp = NETWORK_UDP != 0;
    const bool worn = watch.tab && watch.tab->List1->count() > max_entries;
    const auto open = [](quint8) {
        shell::shared.tq53_work_mode = 0;
        shell::show_child(QStringLiteral("Form2"), 0, 0, 8280, 11500);
    };
    if (s.enter("Form2", open, 0, worn) || !watch.tab) {
        NetworkTab* tab = NetworkTab::of(platform::findForm(QStringLiteral("Form2")));
        require(tab != nullptr, "the TQ53 test window has no network tab");
        // Its load timer fills the address list.
        s.clock.advance(50);
        listen(tab, udp);
        watch.attach(tab, udp);
    }
    // Each run starts with the receive area empty and in hex.
    watch.tab->Text5->clear();
    watch.text.clear();
    click(watch.tab->Option4[NetworkTab::hex_format]);
    datagrams_before = watch.datagrams.size();

    s.dialogs.use(&in);
    // The window stays open unless the program closes it.
    while (!in.empty() && s.usable() && watch.tab) {
        step(s, in);
        check(s);
    }
    s.dialogs.use(nullptr);
}

} // namespace

} // namespace program_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first run fills the caches of fonts and styles that live as long as
    // the process, so that no run after it looks like a leak.
    static const bool warm =
        (platform::setLocalAddresses(&program_fuzz::addresses), program_fuzz::run_once(nullptr, 0), true);
    (void)warm;
    program_fuzz::run_once(data, size);
    return 0;
}
