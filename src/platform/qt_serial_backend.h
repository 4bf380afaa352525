#pragma once
#include "serial_backend.h"
#include <QSerialPort>
#include <optional>

namespace platform {

// The production line: COMn is the device named by the environment variable
// TERMBENCH_COMn when it is set, else /dev/ttyS(n-1).
//
// QSerialPort emits readyRead only when none of its slots is running, so a
// handler that opens a box inside that signal would hear nothing more until
// it returned. Received bytes therefore only go into the port's buffer inside
// the signal; the receive event is raised from a queued call, in whatever
// event loop runs next, a box's included.
//
// A device that fails (hung up, removed) keeps its descriptor readable and
// each read fails: QSerialPort then reports an error on every pass of the
// event loop. A read or write error is checked against the descriptor's
// state, and a hung-up or failed device closes the port. Failures are told by
// kind (system error numbers, QSerialPort's error codes), never by the
// system's English words.
class QtSerialBackend : public SerialBackend {
public:
    QtSerialBackend();
    static QString deviceFor(int portNumber);

    OpenError open(int portNumber, int baud, bool dtr) override;
    void close() override;
    bool setBaud(int baud, PortFault& refusal) override;
    void setDtr(bool on) override;
    bool write(const QByteArray& bytes) override;
    void raiseLater() override;

private:
    void onError(QSerialPort::SerialPortError error);
    // How the open device has hung up or failed; nothing while it works.
    std::optional<PortFault> failure() const;
    // The kind of failure QSerialPort reports without a system error number.
    static FaultKind kind_of(QSerialPort::SerialPortError error);

    QSerialPort serial_;
    QString device_;
    bool raiseQueued_ = false;
    bool failureQueued_ = false;
};

} // namespace platform
