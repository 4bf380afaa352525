#include "driver.h"
#include "platform/form.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>

namespace production {

Driver::Driver()
{
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &Driver::poll);
    poll_.start();
}

void Driver::then(const QString& what, std::function<bool()> ready, std::function<void()> act)
{
    steps_.push_back({what, std::move(ready), std::move(act)});
}

void Driver::stop()
{
    stopped_ = true;
    poll_.stop();
}

QString Driver::waiting_for() const
{
    if (finished())
        return {};
    return steps_[begun_].what;
}

void Driver::poll()
{
    // A step waits until the action before it has begun.
    if (next_ == steps_.size() || next_ > begun_ || !steps_[next_].ready())
        return;
    std::function<void()> act = steps_[next_++].act;
    if (!act) {
        ++begun_;
        return;
    }
    // From a timer of its own: an action that opens a modal window must not
    // hold up the polling, which goes on inside that window's loop. The step
    // counts as done once its action has begun, not when it is queued, so a
    // wait for the script's end never returns before the last action ran.
    QTimer::singleShot(0, this, [this, act = std::move(act)] {
        if (stopped_)
            return;
        ++begun_;
        act();
    });
}

namespace {
// Ends what holds a nested loop: boxes and other dialogs are rejected, modal
// windows of the program unloaded.
void close_modals()
{
    while (QWidget* w = QApplication::activeModalWidget()) {
        if (auto* form = qobject_cast<platform::Form*>(w))
            form->unload();
        else if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
        if (QApplication::activeModalWidget() == w)
            w->hide();
    }
}
} // namespace

bool wait_until(const std::function<bool()>& done, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    bool met = done();
    if (met)
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!met && done()) {
            met = true;
            loop.quit();
        }
        // Nested loops that outlast the wait are ended by force.
        if (clock.elapsed() > timeout_ms) {
            loop.quit();
            close_modals();
        }
    });
    poll.start();
    loop.exec();
    return met;
}

} // namespace production
