#pragma once
// A user's script for the real program: steps that run in order from the
// event loop, each once its condition holds. A step's action may open a
// message box or a modal window; the script goes on beneath it, in that
// window's own event loop, as a user's hand does.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace production {

class Driver : public QObject {
    Q_OBJECT
public:
    Driver();

    // When ready() holds, act() runs.
    void then(const QString& what, std::function<bool()> ready, std::function<void()> act = {});
    // Every step's action has begun (an action that opens a modal window is
    // still running under it).
    bool finished() const { return begun_ == steps_.size(); }
    // Ends the script: no step is polled and no queued action runs, so a
    // failed test's leftovers cannot act on a program being torn down.
    void stop();
    // The step the script waits for, for a failure message.
    QString waiting_for() const;

private:
    void poll();

    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;  // the step whose condition is awaited
    size_t begun_ = 0; // the steps whose action has begun
    bool stopped_ = false;
    QTimer poll_;
};

// Runs the event loop until done() holds and every nested loop begun inside
// has ended, for at most timeout_ms; then every open box and modal window is
// closed so that the nested loops end and the test can report. Returns
// whether done() held.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 10000);

} // namespace production
