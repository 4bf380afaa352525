#pragma once
// A TQ53 of the D7 command family as the TQ53 test window asks it: its
// version, and the settings that the window writes (short-message password,
// server port, protocol, server IP address, baud rate), stored when written
// and answered to each read. In the serial data test it takes whatever the
// PC sends and delivers data to the PC on request.
#include "module.h"
#include <QByteArray>

namespace modsim {

class Tq53 : public Module {
public:
    explicit Tq53(Environment& env);

    // The version text, sent as 11 characters (cut or padded with spaces).
    QByteArray version = "TQ53-V1.00A";
    struct Settings {
        QByteArray password = QByteArray::fromHex("12345678");          // four bytes
        QByteArray port = "02020";                                      // five ASCII digits
        quint8 protocol = 0x80;                                         // 80 TCP, 00 UDP
        QByteArray server_ip = QByteArray::fromHex("0192016800010020"); // 192.168.1.20, BCD
        quint8 baud_code = 6;
    } settings;
    // The code of a read that the module never answers (0: it answers all).
    quint8 silent_code = 0;

    // Sends data to the PC, as the module does with what reaches it from the
    // network, after delay_ms.
    void deliver(const QByteArray& data, int delay_ms = 0) { send_unasked(data, delay_ms); }

private:
    // D7, the code, the sub-code of the command answered, the values.
    void answer(quint8 code, quint8 sub_code, const QByteArray& values);
};

} // namespace modsim
