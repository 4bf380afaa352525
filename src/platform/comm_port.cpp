/*
 * Emulates a receive-event serial port over a SerialBackend. The backend hands arriving bytes to
 * deliver(), which buffers them while the port is open and raises OnComm for as long as the
 * threshold is met and the handler reads. Input and InputAll take bytes from the buffer, while
 * closing, reopening or a failure drops what waited. Counts of bytes arrived, read and dropped,
 * and of receive events, live in one file-wide counter that every port adds to.
 */
#include "comm_port.h"
#include "comm_port_counts.h"
#include "text.h"
#include <utility>

namespace platform {

namespace {
CommPortCounts counts;

// A closing or reopening port forgets what waited.
void drop(QByteArray& buffer)
{
    counts.dropped += quint64(buffer.size());
    buffer.clear();
}
} // namespace

const CommPortCounts& comm_port_counts() { return counts; }

CommPort::CommPort(SerialBackend& backend) : backend_(backend) { backend_.attach(this); }

CommPort::~CommPort()
{
    if (open_)
        backend_.close();
    backend_.attach(nullptr);
}

// "9600,n,8,1" gives 9600; text with no number before the first comma gives 0.
int CommPort::baudOf(const QString& settings) { return settings.section(QLatin1Char(','), 0, 0).toInt(); }

bool CommPort::setSettings(const QString& s)
{
    refusal_ = {};
    // A closed port only records the settings. An open one keeps its old settings when the backend
    // refuses the rate, and the reason is left in refusal_.
    if (open_ && !backend_.setBaud(baudOf(s), refusal_))
        return false;
    settings_ = s;
    return true;
}

void CommPort::setPortOpen(bool open)
{
    // Opening an open port throws error 8005; closing a closed one does nothing.
    if (open == open_) {
        if (open)
            throw CommError(8005, {});
        return;
    }
    if (open) {
        const OpenError err = backend_.open(port_, baudOf(settings_), dtr_);
        if (err.code != 0)
            throw CommError(err.code, err.fault);
        drop(buffer_);
        open_ = true;
    } else {
        open_ = false;
        backend_.close();
        drop(buffer_);
    }
}

void CommPort::setDTREnable(bool on)
{
    dtr_ = on;
    if (open_)
        backend_.setDtr(on);
}

void CommPort::setRThreshold(int n)
{
    const bool was_due = threshold_ > 0 && buffer_.size() >= threshold_;
    threshold_ = n;
    // Inside a receive event the event's own loop reads what is due; a
    // second call later finds nothing due and raises nothing.
    if (open_ && !was_due && n > 0 && buffer_.size() >= n)
        backend_.raiseLater();
}

QByteArray CommPort::Input()
{
    // An inputLen_ of 0 or less reads everything; an inputLen_ of 1 with five bytes waiting
    // returns one byte and leaves four.
    const int n = inputLen_ <= 0 ? int(buffer_.size()) : qMin(inputLen_, int(buffer_.size()));
    QByteArray out = buffer_.left(n);
    buffer_.remove(0, n);
    consumed_ += quint64(n);
    counts.read += quint64(n);
    ++counts.reads;
    return out;
}

QByteArray CommPort::InputAll()
{
    consumed_ += quint64(buffer_.size());
    counts.read += quint64(buffer_.size());
    ++counts.reads;
    return std::exchange(buffer_, {});
}

bool CommPort::Output(const QByteArray& bytes) { return open_ && backend_.write(bytes); }

bool CommPort::OutputText(const QString& text) { return Output(toCp936(text)); }

void CommPort::deliver(const QByteArray& bytes)
{
    receive(bytes);
    raiseIfDue();
}

void CommPort::receive(const QByteArray& bytes)
{
    if (!open_)
        return;
    buffer_.append(bytes);
    counts.arrived += quint64(bytes.size());
}

void CommPort::raiseIfDue()
{
    // Every pass reads at least one byte or ends the loop, so it cannot spin.
    while (open_ && threshold_ > 0 && buffer_.size() >= threshold_) {
        const quint64 before = consumed_;
        raise(comEvReceive);
        if (consumed_ == before)
            return;
    }
}

void CommPort::raiseOtherEvent(int code) { raise(code); }

// A fault on a closed port is ignored. Otherwise the port closes and its bytes are dropped before
// OnFailure is told.
void CommPort::fail(const PortFault& fault)
{
    if (!open_)
        return;
    open_ = false;
    backend_.close();
    drop(buffer_);
    if (OnFailure)
        OnFailure(fault);
}

void CommPort::raise(int event)
{
    event_ = event;
    // Only receive events are counted, not the events raised through raiseOtherEvent.
    if (event == comEvReceive)
        ++counts.events;
    if (OnComm)
        OnComm();
}

} // namespace platform
