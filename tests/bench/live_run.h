#pragma once
// Measures the program on Qt's real event loop while bytes stream in.
//
// How: the program runs on the real clock (platform::RealClock), so its
// timers fire in wall time. A feeder timer hands the stream to the serial
// port in reads of 4096 bytes, one read per turn of the loop and with no
// pause between reads, as a port does that delivers a continuous stream as
// fast as it comes. A probe timer, due every 2 ms, records how late each of
// its ticks fires: its worst lateness is the longest time the loop was kept
// from answering anything (input, painting, accessibility queries). The run
// ends at the first probe tick after every watched area has been painted
// holding its complete text.
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

struct LiveFigures {
    double cpu_ms = 0;           // process CPU time from the first byte until shown
    double longest_block_ms = 0; // the probe's worst lateness
    double last_byte_ms = 0;     // from the last read until shown
    double peak_growth_mb = 0;   // peak resident memory during the run above the start
    double held_mb = 0;          // resident memory once shown above the start, freed heap given back
    double resident_mb = 0;      // the same as the program leaves it, nothing given back for it
    bool timed_out = false;
};

// A text area of the window: how many characters it holds now (cheap, it
// must not change what the area does) and how many it holds once shown.
struct Watched {
    QWidget* area;
    std::function<qsizetype()> held_chars;
    qsizetype expected_chars;
};

// Streams the bytes through deliver (the port's receive side) and measures.
LiveFigures run_live(const std::function<void(const QByteArray&)>& deliver, const QByteArray& stream,
                     const std::vector<Watched>& watched);

// Lets the real event loop run for ms milliseconds.
void run_loop_for(int ms);

// A timer due every 2 ms on the real event loop that records how late each
// tick fires: its worst lateness is the longest time the loop was kept from
// answering anything. onTick runs at every tick, with the wall time since
// the start.
class BlockProbe {
public:
    BlockProbe();
    ~BlockProbe();
    double longest_block_ms() const;
    std::function<void(qint64 elapsed_ns)> onTick;

private:
    struct State;
    std::unique_ptr<State> s_;
};

// Resident memory from its creation on: freed heap is given back first, so
// that what earlier runs left in the heap does not count.
class MemoryWatch {
public:
    MemoryWatch();
    // Peak growth since the start, in MB.
    double peak_growth_mb() const;
    // What is held now above the start, in MB, once freed heap is given back.
    double held_mb() const;
    // What is resident now above the start, in MB, as the program left it:
    // freed memory that the program keeps counts.
    double resident_mb() const;

private:
    qint64 start_kb_;
};

// The process's CPU time, in ms.
double cpu_ms();

} // namespace bench
