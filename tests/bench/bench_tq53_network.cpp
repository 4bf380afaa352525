// Streams TCP data from a client on loopback into the TQ53 test window's
// network tab and reports the CPU time per KB received (per_KB, in ms) for
// streams of 10 KB, 100 KB and 1 MB, from the first byte written until the
// last one is shown in the receive area. Every receive event adds a header
// line and the bytes as hex text; the cost per KB stays flat only if adding
// them never copies what the area already holds.
//
// A UDP flood: 20 peers on loopback send 16-byte datagrams in turn, and the
// CPU time per datagram (per_datagram, in ms) is reported for 1000 and 10000
// datagrams, until the last is shown. Each datagram looks its peer up; the
// cost stays flat only if known peers are found without the database.
//
// Under load (BM_UdpFlood, BM_TcpClients): peers or clients on loopback, in
// threads of their own, send as fast as they can, 20 UDP peers for a few
// seconds or 8 TCP clients 25 MB each, while the program runs on Qt's event
// loop; once all that came is shown they report
//   block_ms       the longest time the event loop did not answer
//   shown, sent    datagrams shown in the receive area, and sent (UDP)
//   lost           datagrams sent that neither were shown nor were dropped by
//                  the system's receive buffer (UDP; must be 0)
//   disorder       datagrams shown before an earlier one of their peer (UDP)
//   seconds        wall time from the first byte until all is shown (TCP)
//   held_B_per_B   resident memory kept per byte received
//   chars          characters the receive area held (UDP)
//   cleared_MB     resident memory, as the program leaves it, once the area
//                  has been emptied and has given its text's memory back,
//                  above what it was before the flood (UDP)
//   release_block_ms  the longest time the event loop did not answer while
//                  it gave that memory back (UDP)
// with accessibility off (a11y:0) and on, with a listener that takes every
// notification's text (a11y:1).
//
// BM_ClearReceiveArea empties a receive area of 10^8, 4 * 10^8 and
// 2.2 * 10^9 characters (received as 1 KB datagrams) with accessibility on,
// by a click on a caption, and reports clear_ms and peak_MB (memory growth
// while it runs): both stay flat whatever the area holds. Then, once the
// area has given the text's memory back, cleared_MB is the resident memory
// above what it was before the area was filled, and release_block_ms the
// longest time the event loop did not answer meanwhile.
//
// The program runs on the real clock and Qt's event loop. The machine is
// shared: run with --benchmark_repetitions=5 and read the medians.
#include "live_run.h"
#include "harness/free_port.h"
#include "harness/program.h"
#include "harness/text_changes.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "widgets/text_area.h"
#include "shell/windows.h"
#include "platform/real_clock.h"
#include "tq53/network_tab.h"
#include "platform/action_label.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using bench::cpu_ms;

bool run_until(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The program with the TQ53 test window open for the server test and its
// TCP server or UDP endpoint listening on loopback, on the real clock.
struct Program {
    harness::VirtualClock clock;
    harness::MemoryLine line{clock};
    harness::ScriptedDialogs dialogs{clock};
    platform::RealClock real_clock;
    QTemporaryDir db;
    std::unique_ptr<shell::MainWindow> window;
    tq53::NetworkTab* tab = nullptr;

    explicit Program(const QString& protocol = tq53::NetworkTab::tcp_text)
    {
        harness::wire_program(clock, dialogs);
        platform::setClock(&real_clock);
        window = std::make_unique<shell::MainWindow>(line, QStringList{db.path()});
        window->show();
        shell::shared.tq53_work_mode = 0;
        shell::show_child(QStringLiteral("Form2"), 0, 0, 8280, 11500);
        tab = tq53::NetworkTab::of(platform::findForm(QStringLiteral("Form2")));
        run_until([] { return false; }, 300);
        tab->Combo3->setEditText(QStringLiteral("127.0.0.1"));
        tab->Text7->setText(QString::number(harness::free_port()));
        tab->Combo4->setEditText(protocol);
        tab->Command4->click();
    }
    ~Program()
    {
        window.reset();
        harness::unwire_program();
    }
};

// Random bytes below 80 that end in FF FE FD FC, so that the area's text
// ends in that group only once all has been shown.
QByteArray stream_of(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator rng(53);
    for (auto& b : bytes)
        b = char(rng.bounded(0x80));
    bytes.replace(n - 4, 4, QByteArray::fromHex("FFFEFDFC"));
    return bytes;
}

void BM_TcpStream(benchmark::State& state)
{
    Program program;
    const QByteArray stream = stream_of(state.range(0));
    const QString end = QStringLiteral("FF:FE:FD:FC:\n");
    widgets::TextArea* area = program.tab->Text5;
    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.connectToHost(QHostAddress::LocalHost, program.tab->Winsock1->port());
    if (!run_until([&] { return program.tab->Winsock1->openCount() == 1; }, 5000)) {
        state.SkipWithError("no connection");
        return;
    }
    double total_ms = 0;
    for (auto _ : state) {
        area->clear();
        const double start = cpu_ms();
        client.write(stream);
        const bool shown = run_until(
            [&] {
                const qsizetype n = area->length();
                return !area->filling() && n >= end.size() && area->textRange(n - end.size(), n) == end;
            },
            60000);
        const double spent = cpu_ms() - start;
        if (!shown) {
            state.SkipWithError("not shown");
            return;
        }
        state.SetIterationTime(spent / 1e3);
        total_ms += spent;
    }
    state.counters["per_KB"] = total_ms / double(state.iterations()) / (double(stream.size()) / 1024);
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
}
BENCHMARK(BM_TcpStream)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UdpPeers(benchmark::State& state)
{
    constexpr int peer_count = 20;
    // Sent in groups, so that the system's receive buffer never overflows.
    constexpr int group = 50;
    Program program(tq53::NetworkTab::udp_text);
    const quint16 port = program.tab->Winsock2->port();
    if (program.tab->started() != tq53::NetworkTab::Protocol::udp) {
        state.SkipWithError("not listening");
        return;
    }
    std::vector<std::unique_ptr<QUdpSocket>> peers;
    for (int i = 0; i < peer_count; ++i) {
        peers.push_back(std::make_unique<QUdpSocket>());
        peers.back()->bind(QHostAddress::LocalHost, 0);
    }
    qint64 received = 0;
    auto show = program.tab->Winsock2->onDatagrams;
    program.tab->Winsock2->onDatagrams = [&](const std::vector<platform::UdpEndpoint::Datagram>& batch) {
        received += qint64(batch.size());
        show(batch);
    };
    const QByteArray payload("0123456789ABCDEF");
    const int datagrams = int(state.range(0));
    double total_ms = 0;
    for (auto _ : state) {
        program.tab->Text5->clear();
        const double start = cpu_ms();
        bool shown = true;
        for (int sent = 0; sent < datagrams && shown; sent += group) {
            const qint64 target = received + group;
            for (int i = 0; i < group; ++i)
                peers[size_t((sent + i) % peer_count)]->writeDatagram(payload, QHostAddress::LocalHost, port);
            shown = run_until([&] { return received >= target; }, 10000);
        }
        shown = shown && run_until([&] { return !program.tab->Text5->filling(); }, 10000);
        const double spent = cpu_ms() - start;
        if (!shown) {
            state.SkipWithError("datagrams lost");
            return;
        }
        state.SetIterationTime(spent / 1e3);
        total_ms += spent;
    }
    state.counters["per_datagram"] = total_ms / double(state.iterations()) / datagrams;
    state.counters["registry_rows"] = program.window->db.rowCount(QStringLiteral("控件资料"));
}
BENCHMARK(BM_UdpPeers)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Accessibility on, with a listener that keeps every notification of text,
// or off.
std::unique_ptr<harness::TextChanges> accessibility(bool on)
{
    return on ? std::make_unique<harness::TextChanges>(harness::TextChanges::Keep::counts) : nullptr;
}

sockaddr_in loopback_address(quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
}

// Threads of the benchmark that stand for peers or clients and send without
// pause; the program's event loop does nothing for them.
class Senders {
public:
    ~Senders() { join(); }
    void start(std::function<qint64()> send)
    {
        threads_.emplace_back([this, send] { sent_ += send(); });
    }
    void join()
    {
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
    }
    // What they sent, once joined.
    qint64 sent() const { return sent_; }

private:
    std::vector<std::thread> threads_;
    std::atomic<qint64> sent_{0};
};

// The UDP socket on the port in the system's table: the bytes waiting in its
// receive buffer and the datagrams that buffer has dropped.
struct UdpQueue {
    qint64 waiting = 0;
    qint64 drops = 0;
};

UdpQueue udp_queue(quint16 port)
{
    UdpQueue q;
    QFile f(QStringLiteral("/proc/net/udp"));
    if (!f.open(QIODevice::ReadOnly))
        return q;
    const QByteArray local = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 13 || !fields[1].endsWith(local))
            continue;
        q.waiting = fields[4].split(':').value(1).toLongLong(nullptr, 16);
        q.drops = fields.last().toLongLong();
    }
    return q;
}

// The peers sending datagrams of `size` bytes to the port as fast as they
// can for `ms` milliseconds; each datagram starts with its running number
// at its peer. Returns the datagrams sent.
void udp_flood(Senders& senders, int peers, quint16 port, qsizetype size, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (int i = 0; i < peers; ++i)
        senders.start([port, size, end] {
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            const sockaddr_in from = loopback_address(0);
            ::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            const sockaddr_in to = loopback_address(port);
            QByteArray d(size, 'x');
            qint64 sent = 0;
            for (quint64 k = 0; std::chrono::steady_clock::now() < end; ++k) {
                memcpy(d.data(), &k, sizeof k);
                if (::sendto(fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr*>(&to),
                             sizeof to) == d.size())
                    ++sent;
            }
            ::close(fd);
            return sent;
        });
}

void BM_UdpFlood(benchmark::State& state)
{
    constexpr int peer_count = 20;
    constexpr int flood_ms = 5000;
    const qsizetype size = state.range(0);
    Program program(tq53::NetworkTab::udp_text);
    const quint16 port = program.tab->Winsock2->port();
    widgets::TextArea* area = program.tab->Text5;
    const auto listener = accessibility(state.range(1) != 0);
    if (program.tab->started() != tq53::NetworkTab::Protocol::udp || QAccessible::isActive() != bool(listener)) {
        state.SkipWithError("not listening, or accessibility not as asked");
        return;
    }
    // What the tab got, and the receive area's size once it is shown.
    qint64 shown = 0, shown_bytes = 0, disorder = 0, expected_chars = 0;
    std::map<quint16, quint64> last_number;
    auto show = program.tab->Winsock2->onDatagrams;
    program.tab->Winsock2->onDatagrams = [&](const std::vector<platform::UdpEndpoint::Datagram>& batch) {
        for (const platform::UdpEndpoint::Datagram& d : batch) {
            quint64 k = 0;
            memcpy(&k, d.bytes.constData(), sizeof k);
            const auto [it, first] = last_number.try_emplace(d.port, k);
            if (!first && k <= it->second)
                ++disorder;
            it->second = k;
            ++shown;
            shown_bytes += d.bytes.size();
            expected_chars += QStringLiteral("127.0.0.1:%1").arg(d.port).size() + 2 + 3 * d.bytes.size();
        }
        show(batch);
    };
    for (auto _ : state) {
        area->clear();
        shown = shown_bytes = disorder = expected_chars = 0;
        last_number.clear();
        const qint64 drops_before = udp_queue(port).drops;
        const bench::MemoryWatch memory;
        const bench::BlockProbe probe;
        Senders senders;
        udp_flood(senders, peer_count, port, size, flood_ms);
        run_until([] { return false; }, flood_ms);
        senders.join();
        const bool all_shown = run_until(
            [&] { return udp_queue(port).waiting == 0 && !area->filling() && area->length() == expected_chars; },
            120000);
        const double block_ms = probe.longest_block_ms();
        if (!all_shown) {
            state.SkipWithError("not all shown");
            return;
        }
        const qint64 dropped = udp_queue(port).drops - drops_before;
        state.counters["block_ms"] = block_ms;
        state.counters["sent"] = double(senders.sent());
        state.counters["shown"] = double(shown);
        state.counters["lost"] = double(senders.sent() - shown - dropped);
        state.counters["disorder"] = double(disorder);
        state.counters["held_B_per_B"] = memory.held_mb() * 1024.0 * 1024.0 / double(qMax<qint64>(1, shown_bytes));
        state.counters["notified_MB"] = listener ? double(listener->chars) * 2 / 1024.0 / 1024.0 : 0;
        state.counters["chars"] = double(area->length());
        const bench::BlockProbe release_probe;
        area->clear();
        if (!run_until([&] { return !area->releasing(); }, 120000)) {
            state.SkipWithError("the emptied text's memory was not given back");
            return;
        }
        state.counters["release_block_ms"] = release_probe.longest_block_ms();
        state.counters["cleared_MB"] = memory.resident_mb();
    }
}
BENCHMARK(BM_UdpFlood)
    ->ArgsProduct({{64, 1024}, {0, 1}})
    ->ArgNames({"bytes", "a11y"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_TcpClients(benchmark::State& state)
{
    constexpr int client_count = 8;
    constexpr qsizetype stream_size = 25 * 1000 * 1000;
    Program program;
    const quint16 port = program.tab->Winsock1->port();
    widgets::TextArea* area = program.tab->Text5;
    const auto listener = accessibility(state.range(0) != 0);
    if (QAccessible::isActive() != bool(listener)) {
        state.SkipWithError("accessibility not as asked");
        return;
    }
    const QByteArray stream = stream_of(stream_size);
    qint64 received = 0, expected_chars = 0;
    auto show = program.tab->Winsock1->onData;
    program.tab->Winsock1->onData = [&](int n, const QByteArray& bytes) {
        received += bytes.size();
        expected_chars += QStringLiteral("127.0.0.1: ").size() + 2 + 3 * bytes.size();
        show(n, bytes);
    };
    for (auto _ : state) {
        area->clear();
        received = expected_chars = 0;
        const bench::MemoryWatch memory;
        const bench::BlockProbe probe;
        QElapsedTimer wall;
        wall.start();
        Senders senders;
        for (int i = 0; i < client_count; ++i)
            senders.start([port, &stream] {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                const sockaddr_in to = loopback_address(port);
                qint64 sent = 0;
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
                    while (sent < stream.size()) {
                        const ssize_t n = ::write(fd, stream.constData() + sent, size_t(stream.size() - sent));
                        if (n <= 0)
                            break;
                        sent += n;
                    }
                ::close(fd);
                return sent;
            });
        const bool all_shown = run_until(
            [&] {
                return received == client_count * stream_size && !area->filling() && area->length() == expected_chars;
            },
            180000);
        const double seconds = double(wall.elapsed()) / 1e3;
        const double block_ms = probe.longest_block_ms();
        senders.join();
        if (!all_shown) {
            state.SkipWithError("not all shown");
            return;
        }
        state.counters["block_ms"] = block_ms;
        state.counters["seconds"] = seconds;
        state.counters["held_B_per_B"] = memory.held_mb() * 1024.0 * 1024.0 / double(received);
        state.counters["notified_MB"] = listener ? double(listener->chars) * 2 / 1024.0 / 1024.0 : 0;
    }
}
BENCHMARK(BM_TcpClients)->ArgName("a11y")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Fills the area with n characters as 1 KB datagrams from one peer show
// them: a header line, then the bytes as hex text. Each datagram's bytes are
// its own, as the socket delivers them.
void fill_as_datagrams(widgets::TextArea* area, qsizetype n)
{
    const QByteArray datagram = stream_of(1024);
    const QString header = QStringLiteral("127.0.0.1:40000\r\n");
    const QString between = QStringLiteral("\r\n") + header;
    area->appendAtEnd([&, chars = qsizetype(0), hex = false](qsizetype) mutable {
        widgets::TextPiece piece;
        if (chars < n) {
            if (hex)
                piece.hex = QByteArray(datagram.constData(), datagram.size());
            else
                piece.text = chars == 0 ? header : between;
            hex = !hex;
        }
        chars += piece.size();
        return piece;
    });
    area->flush();
}

void BM_ClearReceiveArea(benchmark::State& state)
{
    Program program;
    widgets::TextArea* area = program.tab->Text5;
    const harness::TextChanges listener(harness::TextChanges::Keep::counts);
    if (!QAccessible::isActive()) {
        state.SkipWithError("accessibility not on");
        return;
    }
    auto* caption = static_cast<platform::ActionLabel*>(program.tab->Label3[tq53::NetworkTab::receive_caption]);
    for (auto _ : state) {
        state.PauseTiming();
        const bench::MemoryWatch before_fill;
        fill_as_datagrams(area, state.range(0));
        run_until([] { return false; }, 100);
        const qint64 notified_before = listener.chars;
        const bench::MemoryWatch memory;
        state.ResumeTiming();
        QElapsedTimer wall;
        wall.start();
        caption->activate();
        const double clear_ms = double(wall.nsecsElapsed()) / 1e6;
        state.counters["clear_ms"] = clear_ms;
        state.counters["peak_MB"] = memory.peak_growth_mb();
        state.counters["notified_chars"] = double(listener.chars - notified_before);
        if (area->length() != 0)
            state.SkipWithError("not emptied");
        state.PauseTiming();
        const bench::BlockProbe release_probe;
        if (!run_until([&] { return !area->releasing(); }, 120000))
            state.SkipWithError("the emptied text's memory was not given back");
        state.counters["release_block_ms"] = release_probe.longest_block_ms();
        state.counters["cleared_MB"] = before_fill.resident_mb();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearReceiveArea)
    ->ArgName("chars")
    ->Arg(100'000'000)
    ->Arg(400'000'000)
    ->Arg(2'200'000'000) // past 2^31, as a long flood leaves it
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
