#pragma once
// A window timer with the two properties the program's windows use:
// Interval (ms, 0 = never ticks) and Enabled. Setting either re-arms the
// countdown; the interval is kept across stop and start.
#include <QObject>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int interval = 0, bool enabled = false);
    ~Timer() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> onTick;

private:
    void arm();
    void disarm();
    void fire();

    int interval_ = 0;
    bool enabled_ = false;
    quint64 pending_ = 0;
};

// Stops every timer owned by obj and its children (a window that unloads).
void stopTimersOf(QObject* obj);

} // namespace platform
