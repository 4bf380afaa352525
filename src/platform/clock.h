#pragma once
// Time source for every timer of the program. Production runs on Qt's event
// loop; the test harness substitutes a virtual clock that a test advances.
#include <QtGlobal>
#include <functional>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual qint64 nowMs() const = 0;
    // Runs fn once, delayMs from now. Returns an id for cancel().
    virtual quint64 schedule(qint64 delayMs, std::function<void()> fn) = 0;
    virtual void cancel(quint64 id) = 0;
    // Holds the program up for ms: no timer ticks and no event is handled
    // meanwhile; what falls due runs once it is over. The busy cursor shows
    // while the program is held.
    void pause(qint64 ms);

protected:
    // The hold itself.
    virtual void hold(qint64 ms) = 0;
};

// The clock in force; set once by the program's main or the test harness.
Clock& clock();
void setClock(Clock* c);

} // namespace platform
