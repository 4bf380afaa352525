#pragma once
// The program's one serial-port control. It keeps the receive buffer and raises
// a receive event (CommEvent 2) when new bytes bring the waiting count up to
// the receive threshold; a threshold of 0 raises nothing. After each receive
// event, bytes that still reach the threshold raise another at once, as long
// as the handler read something: no byte waits for a later one, and a handler
// that leaves the bytes alone is not called again until more come. A
// threshold lowered so that the bytes already waiting reach it raises an
// event too, from the event loop once the code that lowered it has returned.
// Input returns at most InputLen bytes (0 = everything waiting). A device that
// fails under the open port closes it, once, and OnFailure tells how.
#include "serial_backend.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

// A failed open, thrown by setPortOpen(true).
class CommError : public std::runtime_error {
public:
    CommError(int code, const PortFault& fault)
        : std::runtime_error(QStringLiteral("port error %1 on %2").arg(code).arg(fault.device).toStdString()),
          code_(code),
          fault_(fault)
    {}
    int code() const { return code_; }
    const PortFault& fault() const { return fault_; }

private:
    int code_;
    PortFault fault_;
};

enum : int { comEvReceive = 2, comEvOther = 0 };
// The CommError code of a device that failed under the open port.
enum : int { comErrDeviceFailed = -2 };

class CommPort {
public:
    explicit CommPort(SerialBackend& backend);
    ~CommPort();

    int CommPortNumber() const { return port_; }
    void setCommPort(int n) { port_ = n; }

    QString Settings() const { return settings_; }
    // While the port is open the line's rate follows at once. False when the
    // device refuses the rate: the settings stay as they were and
    // settingsRefusal() gives how the device refused it.
    bool setSettings(const QString& s);
    PortFault settingsRefusal() const { return refusal_; }
    // The rate of a settings text such as "9600,n,8,1" (0 when not a number).
    static int baudOf(const QString& settings);

    bool PortOpen() const { return open_; }
    void setPortOpen(bool open);

    bool DTREnable() const { return dtr_; }
    void setDTREnable(bool on);

    int RThreshold() const { return threshold_; }
    void setRThreshold(int n);
    int InputLen() const { return inputLen_; }
    void setInputLen(int n) { inputLen_ = n; }

    int InBufferCount() const { return int(buffer_.size()); }
    QByteArray Input();
    // Everything waiting at once: what reading Input until nothing waits
    // would gather.
    QByteArray InputAll();
    // Writes are dropped while the port is closed. False when the bytes did
    // not go out (closed port, failed device).
    bool Output(const QByteArray& bytes);
    // A text goes out in code page 936.
    bool OutputText(const QString& text);

    int CommEvent() const { return event_; }
    std::function<void()> OnComm;
    // The port has been closed because its device failed; how it failed.
    std::function<void(const PortFault& fault)> OnFailure;

    // Back-end side. Bytes arrived: into the buffer and, when they reach the
    // threshold, a receive event now (deliver), or later from the back end's
    // own call of raiseIfDue (receive).
    void deliver(const QByteArray& bytes);
    void receive(const QByteArray& bytes);
    void raiseIfDue();
    // A port event other than a receive.
    void raiseOtherEvent(int code);
    // The device failed: the port closes and OnFailure runs, once.
    void fail(const PortFault& fault);

private:
    void raise(int event);

    SerialBackend& backend_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    PortFault refusal_;
    bool open_ = false;
    bool dtr_ = false;
    int threshold_ = 0;
    int inputLen_ = 0;
    QByteArray buffer_;
    // Bytes read by Input since the port was made: tells whether a handler
    // read anything.
    quint64 consumed_ = 0;
    int event_ = 0;
};

} // namespace platform
