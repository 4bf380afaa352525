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
// The program runs on the real clock and Qt's event loop. The machine is
// shared: run with --benchmark_repetitions=5 and read the medians.
#include "harness/free_port.h"
#include "harness/program.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "widgets/text_area.h"
#include "shell/windows.h"
#include "platform/real_clock.h"
#include "tq53/network_tab.h"
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

namespace {

double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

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
    shell::TextArea* area = program.tab->Text5;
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
    auto show = program.tab->Winsock2->onDatagram;
    program.tab->Winsock2->onDatagram = [&](const QHostAddress& a, quint16 p, const QByteArray& bytes) {
        ++received;
        show(a, p, bytes);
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
