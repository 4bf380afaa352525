#pragma once
// The receive side of the serial port as a reply engine sees it. The program
// puts its port behind it; tests and fuzz targets put a table of bytes.
#include <QByteArray>

namespace protocol {

class Port {
public:
    virtual ~Port() = default;
    // How many received bytes wait to be read.
    virtual int bytes_waiting() const = 0;
    // Reads the next n bytes; an engine asks only for bytes that wait.
    virtual QByteArray read(int n) = 0;
    // The receive threshold and the read length, always set together: the
    // next receive event comes once n bytes wait, and a read takes n.
    virtual void set_read_length(int n) = 0;
};

} // namespace protocol
