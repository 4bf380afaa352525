#pragma once
// What the serial-port control needs of a real or simulated line.
#include "port_fault.h"
#include <QByteArray>
#include <QString>

namespace platform {

class CommPort;

// Why an open failed: 8002 no such port, 8005 port already in use, any other
// code with the kind of failure.
struct OpenError {
    int code = 0;
    PortFault fault;
};

class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    // The port that received bytes and failures go to (CommPort's back-end
    // side).
    void attach(CommPort* port) { port_ = port; }

    // Returns an error with code 0 on success.
    virtual OpenError open(int portNumber, int baud, bool dtr) = 0;
    virtual void close() = 0;
    // Moves the open line to the rate; false, with how the device refused
    // it, when it does (the line keeps its rate).
    virtual bool setBaud(int baud, PortFault& refusal) = 0;
    virtual void setDtr(bool on) = 0;
    // False when the bytes could not go out (the device failed).
    virtual bool write(const QByteArray& bytes) = 0;
    // Receive events are due outside a receive event (the threshold went
    // down): the back end calls the port's raiseIfDue from its event loop,
    // once, however often it is asked before.
    virtual void raiseLater() = 0;

protected:
    CommPort* port_ = nullptr;
};

} // namespace platform
