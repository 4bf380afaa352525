/*
 * Measures the program on Qt's real event loop: process CPU time, resident memory read from
 * /proc/self, and how long the loop goes without answering. run_live puts a PaintWatch on each
 * watched area, feeds the stream to deliver from a zero-interval timer, and lets a BlockProbe's
 * ticks end the run. The run ends once the last byte is fed and every watch has seen a paint with
 * the full text, or when give_up_ms has passed. MemoryWatch trims the heap and resets the peak
 * when created, so all its figures are growth since then.
 */
#include "live_run.h"
#include "harness/resident_memory.h"
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <memory>

namespace bench {

namespace {

constexpr int read_size = 4096;
constexpr int probe_ms = 2;
constexpr qint64 give_up_ms = 180000;

// Returns the first number after key, in kB as the kernel writes it, so "VmHWM:\t 123456 kB" gives
// 123456; it returns 0 if the file can't be read or the key is absent.
qint64 status_kb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray k(key);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Resets the peak resident size (VmHWM) to the current one.
void reset_peak()
{
    // If the file can't be opened, VmHWM keeps its earlier peak and peak_growth_mb can overstate
    // growth.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Gives freed heap memory back, so that growth is measured from what the
// program really holds and not from what earlier runs left in the heap.
qint64 trimmed_rss_kb()
{
    malloc_trim(0);
    return harness::resident_kb();
}

// Notes when an area is painted holding its complete text.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const Watched& w) : w_(w)
    {
        // A scroll area's paint events go to its viewport, so the filter goes there.
        target_ = w.area;
        if (auto* s = qobject_cast<QAbstractScrollArea*>(w.area))
            target_ = s->viewport();
        target_->installEventFilter(this);
    }
    ~PaintWatch() override { target_->removeEventFilter(this); }
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A paint counts only once the area holds every expected character; returning false lets
        // the paint go on.
        if (e->type() == QEvent::Paint && w_.held_chars() >= w_.expected_chars)
            shown_ = true;
        return false;
    }

private:
    Watched w_;
    QWidget* target_;
    bool shown_ = false;
};

} // namespace

double cpu_ms()
{
    timespec t{};
    // This clock sums CPU time over every thread of the process.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The trim comes before the peak reset, so VmHWM starts from the trimmed size that start_kb_
// holds.
MemoryWatch::MemoryWatch() : start_kb_(trimmed_rss_kb()) { reset_peak(); }

double MemoryWatch::peak_growth_mb() const { return double(status_kb("VmHWM:") - start_kb_) / 1024.0; }

double MemoryWatch::held_mb() const { return double(trimmed_rss_kb() - start_kb_) / 1024.0; }

// Memory the heap freed but kept still counts here, unlike held_mb.
double MemoryWatch::resident_mb() const { return double(harness::resident_kb() - start_kb_) / 1024.0; }

struct BlockProbe::State {
    QTimer timer;
    QElapsedTimer wall;
    qint64 last_tick_ns = 0;
    qint64 worst_late_ns = 0;
};

BlockProbe::BlockProbe() : s_(std::make_unique<State>())
{
    s_->timer.setTimerType(Qt::PreciseTimer);
    s_->timer.setInterval(probe_ms);
    QObject::connect(&s_->timer, &QTimer::timeout, [this] {
        const qint64 now = s_->wall.nsecsElapsed();
        // Lateness is the gap between ticks minus the 2 ms interval: ticks at 10 ms and 27 ms give
        // 15 ms. The first gap is measured from the probe's creation.
        s_->worst_late_ns = qMax(s_->worst_late_ns, now - s_->last_tick_ns - probe_ms * 1000000LL);
        s_->last_tick_ns = now;
        if (onTick)
            onTick(now);
    });
    s_->wall.start();
    s_->timer.start();
}

BlockProbe::~BlockProbe() = default;

double BlockProbe::longest_block_ms() const { return double(s_->worst_late_ns) / 1e6; }

void run_loop_for(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

LiveFigures run_live(const std::function<void(const QByteArray&)>& deliver, const QByteArray& stream,
                     const std::vector<Watched>& watched)
{
    std::vector<std::unique_ptr<PaintWatch>> watches;
    for (const Watched& w : watched)
        watches.push_back(std::make_unique<PaintWatch>(w));

    LiveFigures fig;
    const MemoryWatch memory;
    QEventLoop loop;
    QElapsedTimer wall;
    qsizetype fed = 0;
    qint64 last_byte_ns = -1;

    QTimer feeder;
    feeder.setInterval(0);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        // For a 10000-byte stream the reads are 4096, 4096 and 1808 bytes; the last one stops the
        // feeder and notes its time.
        const qsizetype n = qMin<qsizetype>(read_size, stream.size() - fed);
        deliver(stream.mid(fed, n));
        fed += n;
        if (fed == stream.size()) {
            feeder.stop();
            last_byte_ns = wall.nsecsElapsed();
        }
    });

    const double cpu0 = cpu_ms();
    wall.start();
    feeder.start();
    // The probe starts after the feeder, and only its ticks can quit the loop.
    BlockProbe probe;
    probe.onTick = [&](qint64) {
        const qint64 now = wall.nsecsElapsed();
        const bool shown =
            last_byte_ns >= 0 && std::all_of(watches.begin(), watches.end(), [](const auto& w) { return w->shown(); });
        if (shown) {
            fig.last_byte_ms = double(now - last_byte_ns) / 1e6;
            loop.quit();
        } else if (now > give_up_ms * 1000000LL) {
            fig.timed_out = true;
            loop.quit();
        }
    };
    loop.exec();
    fig.cpu_ms = cpu_ms() - cpu0;
    fig.longest_block_ms = probe.longest_block_ms();
    fig.peak_growth_mb = memory.peak_growth_mb();
    fig.resident_mb = memory.resident_mb();
    fig.held_mb = memory.held_mb();
    return fig;
}

} // namespace bench
