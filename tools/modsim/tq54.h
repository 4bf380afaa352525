#pragma once
// A TQ54 of the D7 command family: it stores the domain name, protocol, port
// and baud rate that are written, acknowledges each write in the layout of
// the read of the same setting, and answers the reads (sub-code 02), the
// version query and the status query.
#include "module.h"
#include <QByteArray>

namespace modsim {

class Tq54 : public Module {
public:
    explicit Tq54(Environment& env);

    // Status report: 1 initialised, 2 and 3 communication faults.
    quint8 status = 1;
    // The version text, sent as 11 characters (cut or padded with spaces).
    QByteArray version = "TQ54-V1.0  ";
    // The settings, as their bytes are written.
    struct Settings {
        QByteArray domain = "tq54.example.net";
        quint8 protocol = 0x80;    // 0 UDP, other values TCP
        QByteArray port = "02020"; // five ASCII digits
        quint8 baud_code = 6;      // 9600 bit/s
    } settings;
    // Every frame of a write, in order.
    std::vector<QByteArray> writes;

private:
    void answer(quint8 code, const QByteArray& values);
};

} // namespace modsim
