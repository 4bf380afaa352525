#pragma once
#include "clock.h"
#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace platform {

// Wall-clock time on Qt's event loop: each scheduled call is a single-shot QTimer.
class RealClock : public Clock {
public:
    RealClock();
    ~RealClock() override;
    qint64 nowMs() const override;
    quint64 schedule(qint64 delayMs, std::function<void()> fn) override;
    void cancel(quint64 id) override;

protected:
    void hold(qint64 ms) override;

private:
    QElapsedTimer elapsed_;
    QHash<quint64, QTimer*> pending_;
    quint64 nextId_ = 1;
};

} // namespace platform
