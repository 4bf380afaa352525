#pragma once
// A TQ52 of the D7 command family as far as the program asks it.
#include "module.h"
#include <QByteArray>

namespace modsim {

class Tq52 : public Module {
public:
    explicit Tq52(Environment& env);

    // Status report: 1 logged on to the network, other values not.
    quint8 status = 1;
    // 0 setting mode, other values communication mode.
    quint8 mode = 1;

    // ---- Settings (tq52_settings.cpp) ----
    // Every setting that the settings window writes, answered to each read in
    // the layout D7, code, an uninterpreted 00, the values.
    struct Settings {
        QByteArray identity = QByteArray::fromHex("00010203"); // two address pairs
        QByteArray target = QByteArray::fromHex("0000");       // project, site
        QByteArray passive_address = "00";                     // two characters
        quint16 heartbeat = 750;                               // units of 0.4 s
        quint8 work_mode = 0x80;                               // 0 passive
        quint8 transmission = 0x80;                            // 0 transparent
        quint8 method = 0x80;                                  // 0 method 2
        QByteArray address_rules = QByteArray::fromHex("01040A00"); // start, length, max, type
        quint8 baud_code = 6;
        QByteArray version = "TQ52V2.10AB";                    // 11 characters
    } settings;
    // The answer to an identity-address write: FA set, FC failed, 08 taken by
    // another module, 0A not on the network, 03 the address as to a read. A
    // forced write always sets it.
    quint8 identity_write_result = 0xFA;
    // The code of a read that the module never answers (0: it answers all).
    quint8 silent_code = 0;

private:
    void add_settings_rules();
    // Answers a read with the stored values unless that code stays silent.
    void answer(quint8 code, const QByteArray& values, bool with_pad = true);
};

} // namespace modsim
