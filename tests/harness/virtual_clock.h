#pragma once
// A clock that only moves when a test advances it. Events due at the same
// moment fire in the order they were scheduled.
#include "platform/clock.h"
#include <functional>
#include <map>
#include <utility>

namespace harness {

// How deep the test is inside the program's own code (a timer's tick, a box
// or modal window answered by script). Widgets unloaded in there are deleted
// only once the test is back at the top, as an event loop would do.
inline int program_depth = 0;
struct ProgramScope {
    ProgramScope() { ++program_depth; }
    ~ProgramScope() { --program_depth; }
};
// Delivers posted events and deferred deletes when back at the top.
void settle();

class VirtualClock : public platform::Clock {
public:
    qint64 nowMs() const override { return now_; }
    quint64 schedule(qint64 delayMs, std::function<void()> fn) override;
    void cancel(quint64 id) override;
    // Runs while the program is held in a pause, for a test that looks at the
    // program then.
    std::function<void()> on_pause;

    // Fires every event due up to now + ms, then stands at now + ms.
    void advance(qint64 ms);
    // Fires events in order until done() holds; gives up (returning false)
    // once the clock would pass now + limitMs.
    bool runUntil(const std::function<bool()>& done, qint64 limitMs);
    // Stops firing anything (the program has ended).
    void halt() { halted_ = true; }
    bool halted() const { return halted_; }
    bool idle() const { return queue_.empty(); }

protected:
    // The clock moves on without firing anything; what fell due meanwhile
    // fires, late, at the next advance.
    void hold(qint64 ms) override;

private:
    bool fireNext(qint64 until);

    qint64 now_ = 0;
    quint64 nextId_ = 1;
    bool halted_ = false;
    // (due, id) -> event; ids grow, so ties fire in scheduling order.
    std::map<std::pair<qint64, quint64>, std::function<void()>> queue_;
    std::map<quint64, qint64> dueOf_;
};

} // namespace harness
