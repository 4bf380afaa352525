#include "timer.h"
#include "clock.h"

namespace platform {

Timer::Timer(QObject* parent, int interval, bool enabled) : QObject(parent), interval_(interval)
{
    setEnabled(enabled);
}

Timer::~Timer() { disarm(); }

void Timer::setInterval(int ms)
{
    interval_ = ms;
    arm();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    arm();
}

void Timer::arm()
{
    disarm();
    if (enabled_ && interval_ > 0)
        pending_ = clock().schedule(interval_, [this] { fire(); });
}

void Timer::disarm()
{
    if (pending_) {
        clock().cancel(pending_);
        pending_ = 0;
    }
}

void Timer::fire()
{
    pending_ = 0;
    // The next tick is due one interval after this one, even when the tick
    // handler opens a modal window and runs for a while.
    arm();
    if (onTick)
        onTick();
}

void stopTimersOf(QObject* obj)
{
    for (Timer* t : obj->findChildren<Timer*>())
        t->setEnabled(false);
}

} // namespace platform
