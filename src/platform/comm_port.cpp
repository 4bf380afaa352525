#include "comm_port.h"
#include "text.h"
#include <utility>

namespace platform {

CommPort::CommPort(SerialBackend& backend) : backend_(backend) { backend_.attach(this); }

CommPort::~CommPort()
{
    if (open_)
        backend_.close();
    backend_.attach(nullptr);
}

int CommPort::baudOf(const QString& settings)
{
    return settings.section(QLatin1Char(','), 0, 0).toInt();
}

void CommPort::setSettings(const QString& s)
{
    settings_ = s;
    if (open_)
        backend_.setBaud(baudOf(s));
}

void CommPort::setPortOpen(bool open)
{
    if (open == open_) {
        if (open)
            throw CommError(8005, QStringLiteral("Port already open"));
        return;
    }
    if (open) {
        const OpenError err = backend_.open(port_, baudOf(settings_), dtr_);
        if (err.code != 0)
            throw CommError(err.code, err.reason);
        buffer_.clear();
        open_ = true;
    } else {
        open_ = false;
        backend_.close();
        buffer_.clear();
    }
}

void CommPort::setDTREnable(bool on)
{
    dtr_ = on;
    if (open_)
        backend_.setDtr(on);
}

QByteArray CommPort::Input()
{
    const int n = inputLen_ <= 0 ? int(buffer_.size()) : qMin(inputLen_, int(buffer_.size()));
    QByteArray out = buffer_.left(n);
    buffer_.remove(0, n);
    return out;
}

QByteArray CommPort::InputAll() { return std::exchange(buffer_, {}); }

void CommPort::Output(const QByteArray& bytes)
{
    if (open_)
        backend_.write(bytes);
}

void CommPort::OutputText(const QString& text) { Output(toCp936(text)); }

void CommPort::deliver(const QByteArray& bytes)
{
    if (!open_ || bytes.isEmpty())
        return;
    buffer_.append(bytes);
    if (threshold_ > 0 && buffer_.size() >= threshold_)
        raise(comEvReceive);
}

void CommPort::raiseOtherEvent(int code) { raise(code); }

void CommPort::raise(int event)
{
    event_ = event;
    if (OnComm)
        OnComm();
}

} // namespace platform
