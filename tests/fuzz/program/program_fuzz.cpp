#include "program_fuzz.h"
#include "finding.h"
#include "fuzz_input.h"
#include "fuzz_session.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/comm_port_counts.h"

namespace program_fuzz {

namespace {

// Port reads a receive event may make per byte it could read, and per event
// (nested ones under a box and the port's own repeats included).
constexpr quint64 reads_per_byte = 2;
constexpr quint64 reads_per_event = 4;

// Watches the port's receive events: each one, with the events nested in it
// under a box, makes a bounded number of reads for the bytes it could read.
class EventWatch {
public:
    explicit EventWatch(platform::CommPort& port) : port_(port)
    {
        inner_ = port.OnComm;
        port.OnComm = [this] { on_comm(); };
    }
    ~EventWatch() { port_.OnComm = inner_; }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

private:
    void on_comm()
    {
        if (depth_++ == 0) {
            start_ = platform::comm_port_counts();
            waiting_ = quint64(port_.InBufferCount());
        }
        // A copy: the handler may unload the window that set it.
        const std::function<void()> inner = inner_;
        inner();
        if (--depth_ == 0) {
            const platform::CommPortCounts& end = platform::comm_port_counts();
            const quint64 readable = waiting_ + (end.arrived - start_.arrived);
            const quint64 events = end.events - start_.events + 1;
            require(end.reads - start_.reads <= reads_per_byte * readable + reads_per_event * events,
                    "a receive event read the port more often than its bytes need");
        }
    }

    platform::CommPort& port_;
    std::function<void()> inner_;
    int depth_ = 0;
    platform::CommPortCounts start_;
    quint64 waiting_ = 0;
};

// What holds whenever the program is back at the top: every byte that
// arrived since `from` was read once, dropped by a close, or waits; and no
// handler in force leaves bytes that reach its threshold unread.
void check_settled(const platform::CommPort& port, const platform::CommPortCounts& from)
{
    const platform::CommPortCounts& c = platform::comm_port_counts();
    const quint64 waiting = quint64(port.InBufferCount());
    require(c.arrived - from.arrived == (c.read - from.read) + (c.dropped - from.dropped) + waiting,
            "the port's bytes do not add up: one read twice or lost");
    const bool handled = !shell::termbench_dispatch_table().value(shell::shared.receive_mode).isEmpty();
    require(!(port.PortOpen() && handled && port.RThreshold() > 0 && port.InBufferCount() >= port.RThreshold()),
            "bytes that reach the threshold wait unread");
}

void run_once(const ModeTarget& target, const uint8_t* data, size_t size)
{
    Session& s = Session::current();
    FuzzInput in(data, size);
    s.enter(target.window, target.open, in.byte() % target.variants);
    s.dialogs.use(&in);
    platform::CommPort& port = s.main->MSComm1;
    const platform::CommPortCounts from = platform::comm_port_counts();
    EventWatch watch(port);
    while (!in.empty() && s.usable()) {
        const uint8_t op = in.byte();
        switch (op % 4) {
        case 0:
            s.line.inject(in.chunk(in.byte()));
            break;
        case 1:
            s.line.trickle(in.chunk(in.byte()));
            break;
        case 2:
            s.clock.advance(8 * qint64(op / 4) * (op / 4));
            break;
        default:
            s.clock.advance(op / 4);
            break;
        }
        harness::settle();
        if (s.usable())
            check_settled(port, from);
    }
    if (s.usable()) {
        s.clock.advance(1000);
        check_settled(port, from);
    }
    s.dialogs.use(nullptr);
}

} // namespace

int run(const ModeTarget& target, const uint8_t* data, size_t size)
{
    // The first run fills the caches of fonts and styles that live as long as
    // the process, so that no run after it looks like a leak.
    static const bool warm = (run_once(target, nullptr, 0), true);
    (void)warm;
    run_once(target, data, size);
    return 0;
}

} // namespace program_fuzz
