// Streams format and transparent data through the TQ52 communication window
// and reports the cost per KB for stream sizes from 10 KB to 1 MB. The
// source area keeps every frame's log line, so the cost per KB stays flat
// only if appending to it never copies what it already holds.
#include "harness/program.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq52_windows/form8.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program with the communication window open in one work mode, on the
// virtual clock, with nothing at the far end of the line.
struct Program {
    harness::VirtualClock clock;
    harness::MemoryLine line{clock};
    harness::ScriptedDialogs dialogs{clock};
    QTemporaryDir db;
    std::unique_ptr<shell::MainWindow> window;

    explicit Program(qint16 mode)
    {
        harness::wire_program(clock, dialogs);
        window = std::make_unique<shell::MainWindow>(line, QStringList{db.path()});
        window->show();
        clock.advance(100);
        window->MSComm1.setPortOpen(true);
        shell::set_receive_mode(mode);
        shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
    }
    ~Program()
    {
        window.reset();
        harness::unwire_program();
    }
};

constexpr int frame_data = 1000;

QByteArray format_frame(int n)
{
    QByteArray f = QByteArray::fromHex("D7011234");
    f.append(char(n >> 8)).append(char(n & 0xFF));
    f.append(QByteArray(n, char(0x5A)));
    return f;
}

void report(benchmark::State& state, qint64 kb)
{
    state.SetBytesProcessed(state.iterations() * kb * 1024);
    state.counters["per_KB"] = benchmark::Counter(double(kb), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Format data frames of 1000 bytes, each shown in the receive area and
// logged in the source area.
void BM_FormatStream(benchmark::State& state)
{
    const qint64 kb = state.range(0);
    const QByteArray frame = format_frame(frame_data);
    const qint64 frames = kb * 1024 / frame_data;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>(5);
        p->line.inject(frame); // the first frame lays the areas out
        state.ResumeTiming();
        for (qint64 i = 0; i < frames; ++i)
            p->line.inject(frame);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    report(state, kb);
}

// Transparent data in bursts of 1 KB, each shown once the line has been
// quiet for 100 ms; the bytes arrive in chunks of 64 as a port delivers them.
void BM_TransparentStream(benchmark::State& state)
{
    const qint64 kb = state.range(0);
    const QByteArray chunk(64, char(0x41));
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>(6);
        p->line.inject(chunk); // the first block lays the areas out
        p->clock.advance(100);
        state.ResumeTiming();
        for (qint64 k = 0; k < kb; ++k) {
            for (int c = 0; c < 1024 / 64; ++c)
                p->line.inject(chunk);
            p->clock.advance(100);
        }
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    report(state, kb);
}

} // namespace

BENCHMARK(BM_FormatStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransparentStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
