/*
 * Holds the clock in force and implements RealClock on Qt timers. Each scheduled call gets its own
 * single-shot timer, kept in pending_ under an increasing id so that cancel and the destructor can
 * find it.
 */
#include "clock.h"
#include "real_clock.h"
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {
Clock* current = nullptr;
}

Clock& clock()
{
    // Until setClock is called, a static RealClock serves from the first call on.
    if (!current) {
        static RealClock fallback;
        current = &fallback;
    }
    return *current;
}

void setClock(Clock* c) { current = c; }

void Clock::pause(qint64 ms)
{
    // The override goes again however the hold ends.
    struct BusyCursor {
        // The cursor is touched only when a GUI application exists, so a console harness can pause
        // as well.
        const bool shown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        BusyCursor()
        {
            if (shown)
                QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        ~BusyCursor()
        {
            if (shown)
                QGuiApplication::restoreOverrideCursor();
        }
    } busy;
    hold(ms);
}

RealClock::RealClock() { elapsed_.start(); }

RealClock::~RealClock()
{
    for (QTimer* t : std::as_const(pending_))
        delete t;
}

qint64 RealClock::nowMs() const { return elapsed_.elapsed(); }

quint64 RealClock::schedule(qint64 delayMs, std::function<void()> fn)
{
    const quint64 id = nextId_++;
    auto* t = new QTimer;
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    // The timer leaves pending_ before fn runs, so a later cancel of that id does nothing. A
    // negative delay starts at 0.
    QObject::connect(t, &QTimer::timeout, [this, id, fn = std::move(fn)] {
        if (QTimer* done = pending_.take(id))
            done->deleteLater();
        fn();
    });
    pending_.insert(id, t);
    t->start(int(qMax<qint64>(0, delayMs)));
    return id;
}

void RealClock::cancel(quint64 id)
{
    if (QTimer* t = pending_.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

// The thread sleeps: the event loop does not run, bytes wait in the system's
// buffer and timers fire late.
void RealClock::hold(qint64 ms) { QThread::msleep(ulong(qMax<qint64>(0, ms))); }

} // namespace platform
