#pragma once
// The program's one serial-port control. It keeps the receive buffer and raises
// a receive event (CommEvent 2) when new bytes bring the waiting count up to
// the receive threshold; a threshold of 0 raises nothing. Input returns at
// most InputLen bytes (0 = everything waiting).
#include "serial_backend.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

// A failed open, thrown by setPortOpen(true).
class CommError : public std::runtime_error {
public:
    CommError(int code, const QString& reason)
        : std::runtime_error(reason.toStdString()), code_(code), reason_(reason) {}
    int code() const { return code_; }
    QString reason() const { return reason_; }

private:
    int code_;
    QString reason_;
};

enum : int { comEvReceive = 2, comEvOther = 0 };

class CommPort {
public:
    explicit CommPort(SerialBackend& backend);
    ~CommPort();

    int CommPortNumber() const { return port_; }
    void setCommPort(int n) { port_ = n; }

    QString Settings() const { return settings_; }
    void setSettings(const QString& s);
    // The rate of a settings text such as "9600,n,8,1" (0 when not a number).
    static int baudOf(const QString& settings);

    bool PortOpen() const { return open_; }
    void setPortOpen(bool open);

    bool DTREnable() const { return dtr_; }
    void setDTREnable(bool on);

    int RThreshold() const { return threshold_; }
    void setRThreshold(int n) { threshold_ = n; }
    int InputLen() const { return inputLen_; }
    void setInputLen(int n) { inputLen_ = n; }

    int InBufferCount() const { return int(buffer_.size()); }
    QByteArray Input();
    // Everything waiting at once: what reading Input until nothing waits
    // would gather.
    QByteArray InputAll();
    // Writes are dropped while the port is closed.
    void Output(const QByteArray& bytes);
    // A text goes out in code page 936.
    void OutputText(const QString& text);

    int CommEvent() const { return event_; }
    std::function<void()> OnComm;

    // Back-end side: bytes arrived, or a port event other than a receive.
    void deliver(const QByteArray& bytes);
    void raiseOtherEvent(int code);

private:
    void raise(int event);

    SerialBackend& backend_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    bool open_ = false;
    bool dtr_ = false;
    int threshold_ = 0;
    int inputLen_ = 0;
    QByteArray buffer_;
    int event_ = 0;
};

} // namespace platform
