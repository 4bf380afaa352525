/*
 * Keeps virtual time and a queue of callbacks keyed by (due, id), with dueOf_ mapping each id back
 * to its due time so cancel can find its entry. advance and runUntil step through the queue with
 * fireNext. fireNext moves time up to each event's due moment and runs the event inside a
 * ProgramScope, then settles. Once halted, nothing fires and time stops moving.
 */
#include "virtual_clock.h"
#include <QCoreApplication>

namespace harness {

void settle()
{
    if (program_depth != 0)
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

quint64 VirtualClock::schedule(qint64 delayMs, std::function<void()> fn)
{
    const quint64 id = nextId_++;
    // Negative delays count as zero, so an event is never due before now.
    const qint64 due = now_ + qMax<qint64>(0, delayMs);
    queue_.emplace(std::make_pair(due, id), std::move(fn));
    dueOf_.emplace(id, due);
    return id;
}

void VirtualClock::cancel(quint64 id)
{
    const auto it = dueOf_.find(id);
    if (it == dueOf_.end())
        return;
    queue_.erase({it->second, id});
    dueOf_.erase(it);
}

bool VirtualClock::fireNext(qint64 until)
{
    if (halted_ || queue_.empty() || queue_.begin()->first.first > until)
        return false;
    auto node = queue_.extract(queue_.begin());
    dueOf_.erase(node.key().second);
    // An event that fell due during a hold fires late; qMax keeps time from going back to its due
    // moment.
    now_ = qMax(now_, node.key().first);
    {
        ProgramScope scope;
        node.mapped()();
    }
    settle();
    return true;
}

void VirtualClock::hold(qint64 ms)
{
    if (on_pause)
        on_pause();
    if (!halted_)
        now_ += qMax<qint64>(0, ms);
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = now_ + ms;
    while (fireNext(target)) {
    }
    if (!halted_)
        now_ = qMax(now_, target);
    settle();
}

bool VirtualClock::runUntil(const std::function<bool()>& done, qint64 limitMs)
{
    const qint64 limit = now_ + limitMs;
    while (!done()) {
        if (!fireNext(limit)) {
            if (done())
                return true;
            if (!halted_)
                now_ = qMax(now_, limit);
            return false;
        }
    }
    return true;
}

} // namespace harness
