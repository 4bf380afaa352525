#pragma once
#include "serial_backend.h"
#include <QSerialPort>

namespace platform {

// The production line: COMn is the device named by the environment variable
// TERMBENCH_COMn when it is set, else /dev/ttyS(n-1).
class QtSerialBackend : public SerialBackend {
public:
    QtSerialBackend();
    static QString deviceFor(int portNumber);

    OpenError open(int portNumber, int baud, bool dtr) override;
    void close() override;
    void setBaud(int baud) override;
    void setDtr(bool on) override;
    void write(const QByteArray& bytes) override;

private:
    QSerialPort serial_;
};

} // namespace platform
