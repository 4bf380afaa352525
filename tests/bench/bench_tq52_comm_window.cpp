// Streams format and transparent data through the TQ52 communication window
// and the TQ52E communication window.
//
// BM_FormatStream and BM_TransparentStream (the TQ52's window) and
// BM_Tq52eFormatStream and BM_Tq52eTransparentStream (the TQ52E's, which
// gathers every kind of data into blocks that show once the line has been
// quiet for 200 ms) run on the virtual clock and report the cost per KB for
// stream sizes from 10 KB to 1 MB. The source area keeps every frame's log
// line, so the cost per KB stays flat only if appending to it never copies
// what it already holds.
//
// The BM_Live* benchmarks run the window on the real clock and Qt's real
// event loop (see live_run.h for how they measure) and report per run:
//   per_KB        CPU time per KB from the first byte until the data are shown
//   block_ms      the longest time the event loop did not answer
//   last_byte_ms  from the last byte's arrival until it is shown (painted)
//   peak_MB       peak resident memory above the start of the run
//   peak_x_text   peak_MB over the shown text's size (two bytes a character)
//   held_B_per_B  resident memory kept once shown, per byte received (freed
//                 heap given back first)
//   resident_MB   resident memory once shown above the start, as the program
//                 leaves it: freed memory it keeps from the system counts
// BM_LiveTransparent runs with accessibility off and on (a11y:1, a listener
// that takes every notification's text).
// The machine is shared: run with --benchmark_repetitions=5 and read the
// medians.
#include "live_run.h"
#include "harness/program.h"
#include "harness/text_changes.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include "tq52e/tq52e_comm_window.h"
#include "platform/real_clock.h"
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

    // On the real clock the program's timers run in wall time on Qt's event
    // loop; the virtual clock then only serves the line.
    platform::RealClock real_clock;

    // The TQ52's window in receive mode 4, 5 or 6.
    explicit Program(qint16 mode, bool live = false)
    {
        start(live);
        shell::set_receive_mode(mode);
        shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
        if (live)
            bench::run_loop_for(100);
    }
    // The TQ52E's window, for a module in active work mode with this
    // transmission (0 transparent, 1 format).
    static std::unique_ptr<Program> tq52e(quint8 transmission)
    {
        auto p = std::unique_ptr<Program>(new Program);
        p->start(false);
        shell::shared.module_work_mode[0] = 1;
        shell::shared.module_transmission[0] = transmission;
        shell::show_child(QStringLiteral("Form16"), 0, 0, 8205, 11820);
        return p;
    }
    tq52::Tq52CommWindow* tq52_comm_window() const
    {
        return platform::findForm<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
    }
    ~Program()
    {
        window.reset();
        harness::unwire_program();
    }

private:
    Program() = default;
    void start(bool live)
    {
        harness::wire_program(clock, dialogs);
        if (live)
            platform::setClock(&real_clock);
        window = std::make_unique<shell::MainWindow>(line, QStringList{db.path()});
        window->show();
        if (live)
            bench::run_loop_for(200);
        else
            clock.advance(100);
        window->MSComm1.setPortOpen(true);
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
    state.counters["per_KB"] =
        benchmark::Counter(double(kb), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// The TQ52E's window: format data frames of 1000 bytes, each a block of its
// own (the line quiet for 200 ms after it), shown in the receive area and
// logged in the source area.
void BM_Tq52eFormatStream(benchmark::State& state)
{
    const qint64 kb = state.range(0);
    const QByteArray frame = format_frame(frame_data);
    const qint64 frames = kb * 1024 / frame_data;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = Program::tq52e(1);
        p->line.inject(frame); // the first block lays the areas out
        p->clock.advance(200);
        state.ResumeTiming();
        for (qint64 i = 0; i < frames; ++i) {
            p->line.inject(frame);
            p->clock.advance(200);
        }
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    report(state, kb);
}

// The TQ52E's window: transparent data in blocks of 1 KB, arriving in chunks
// of 64, each block shown once the line has been quiet for 200 ms.
void BM_Tq52eTransparentStream(benchmark::State& state)
{
    const qint64 kb = state.range(0);
    const QByteArray chunk(64, char(0x41));
    for (auto _ : state) {
        state.PauseTiming();
        auto p = Program::tq52e(0);
        p->line.inject(chunk); // the first block lays the areas out
        p->clock.advance(200);
        state.ResumeTiming();
        for (qint64 k = 0; k < kb; ++k) {
            for (int c = 0; c < 1024 / 64; ++c)
                p->line.inject(chunk);
            p->clock.advance(200);
        }
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    report(state, kb);
}

bench::Watched watch(widgets::TextArea* area, qsizetype expected)
{
    return {area, [area] { return area->length(); }, expected};
}

// Bytes of every value, the same on every run.
QByteArray stream_bytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    quint32 x = 12345;
    for (qsizetype i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 24);
    }
    return b;
}

// Characters of one frame's log line: the prefix, D7:01:, the address, the
// two-byte length and the data, split once, two line ends.
constexpr qsizetype prefix_chars = 7;
qsizetype frame_log_chars(int data) { return prefix_chars + 18 + 3 * data + 2; }

void report_live(benchmark::State& state, const bench::LiveFigures& f, qint64 bytes, qsizetype shown_chars)
{
    if (f.timed_out)
        state.SkipWithError("the data were not shown in time");
    state.counters["per_KB"] = f.cpu_ms / (double(bytes) / 1024.0);
    state.counters["block_ms"] = f.longest_block_ms;
    state.counters["last_byte_ms"] = f.last_byte_ms;
    state.counters["peak_MB"] = f.peak_growth_mb;
    state.counters["peak_x_text"] = f.peak_growth_mb * 1024.0 * 1024.0 / (2.0 * double(shown_chars));
    state.counters["held_B_per_B"] = f.held_mb * 1024.0 * 1024.0 / double(bytes);
    state.counters["resident_MB"] = f.resident_mb;
}

// A continuous transparent stream, no pause of 100 ms in it: one block,
// shown in the receive area and logged once the line has been quiet.
void BM_LiveTransparent(benchmark::State& state)
{
    const qint64 bytes = state.range(0) * 1024;
    const QByteArray stream = stream_bytes(bytes);
    for (auto _ : state) {
        Program p(6, true);
        const auto listener =
            state.range(1) ? std::make_unique<harness::TextChanges>(harness::TextChanges::Keep::counts) : nullptr;
        tq52::Tq52CommWindow* f = p.tq52_comm_window();
        const qsizetype text = 3 * bytes;
        const bench::LiveFigures fig =
            bench::run_live([&p](const QByteArray& b) { p.line.inject(b); }, stream,
                            {watch(f->area(1), text + 1), watch(f->area(0), prefix_chars + text + 2)});
        report_live(state, fig, bytes, text);
    }
}

// Format frames back to back: each shown in the receive area and logged.
void BM_LiveFormat(benchmark::State& state)
{
    const int data = int(state.range(0));
    const qint64 frames = state.range(1) * 1024 / (data + 6);
    const QByteArray frame = format_frame(data);
    QByteArray stream;
    stream.reserve(frames * frame.size());
    for (qint64 i = 0; i < frames; ++i)
        stream += frame;
    for (auto _ : state) {
        Program p(5, true);
        tq52::Tq52CommWindow* f = p.tq52_comm_window();
        const qsizetype log = frames * frame_log_chars(data);
        const bench::LiveFigures fig = bench::run_live([&p](const QByteArray& b) { p.line.inject(b); }, stream,
                                                       {watch(f->area(1), 3 * data), watch(f->area(0), log)});
        report_live(state, fig, stream.size(), log);
    }
}

} // namespace

BENCHMARK(BM_FormatStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransparentStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tq52eFormatStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tq52eTransparentStream)->RangeMultiplier(10)->Range(10, 1000)->Arg(1024)->Unit(benchmark::kMillisecond);
// KB of one continuous block: 100 KB, 1 MiB, 4 MiB; accessibility off and on.
BENCHMARK(BM_LiveTransparent)
    ->ArgsProduct({{100, 1024, 4096}, {0, 1}})
    ->ArgNames({"KB", "a11y"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Data bytes a frame, KB of frames: 1 MiB of each size, and 10 MB of 1000-byte
// frames for the memory the log keeps (held_B_per_B).
BENCHMARK(BM_LiveFormat)
    ->Args({100, 1024})
    ->Args({1000, 1024})
    ->Args({1000, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
