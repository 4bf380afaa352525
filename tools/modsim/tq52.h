#pragma once
// A TQ52 of the D7 command family as far as the program asks it.
#include "module.h"
#include "protocol/d7_codes.h"
#include <QByteArray>
#include <deque>
#include <vector>

namespace modsim {

class Tq52 : public Module {
public:
    explicit Tq52(Environment& env);

    // ---- Connect handshake: status, modes, version and power cycle ----

    // Status report: 1 logged on to the network, other values not.
    quint8 status = 1;
    // 0 setting mode, other values communication mode.
    quint8 mode = 1;
    // Work mode: 0 passive, other values active.
    quint8 work_mode = 1;
    // Transmission: 0 transparent, other values format.
    quint8 transmission = 1;
    // The version text, sent as 11 characters (cut or padded with spaces).
    // Character 7 below "I" means one-byte length fields.
    QByteArray version = "TQ52-V1I001";
    // The version of an older module, whose data frames carry one-byte
    // lengths (the modules the classic edition serves).
    static inline const QByteArray older_version = "TQ52-V1H001";

    // The module is switched off: it hears nothing until it has restarted,
    // restart_ms later, and then reports D7 FD with its status alone. Change
    // mode or status before the restart to power it up in another state.
    void power_cycle(int restart_ms = 2000);

    // ---- Settings (tq52_settings.cpp) ----
    // Every setting that the settings window writes, answered to each read in
    // the layout D7, code, an uninterpreted 00, the values; work_mode,
    // transmission and version above are among them.
    struct Settings {
        QByteArray identity = QByteArray::fromHex("00010203");      // two address pairs
        QByteArray target = QByteArray::fromHex("0000");            // project, site
        QByteArray passive_address = "00";                          // two characters
        quint16 heartbeat = 750;                                    // units of 0.4 s
        quint8 method = 0x80;                                       // 0 method 2
        QByteArray address_rules = QByteArray::fromHex("01040A00"); // start, length, max, type
        quint8 baud_code = 6;
    } settings;
    // The answer to an identity-address write: FA set, FC failed, 08 taken by
    // another module, 0A not on the network, 03 the address as to a read. A
    // forced write always sets it.
    quint8 identity_write_result = protocol::d7::identity::set;
    // The code of a read of this section that the module never answers
    // (0: it answers them all).
    quint8 silent_code = 0;

private:
    void add_settings_rules();
    // Answers a read with the stored values unless that code stays silent.
    void answer(quint8 code, const QByteArray& values, bool with_pad = true);

public:
    // ---- Data traffic in communication mode (tq52_data.cpp) ----
    // Length fields of one byte (versions whose character 7 is below "I")
    // or of two bytes, high first.
    bool one_byte_lengths() const;
    // Passive requests must carry settings.passive_address.
    // Data held for the PC in passive mode, oldest first, as the format data
    // frames that a read returns.
    std::deque<QByteArray> held;
    // The user data the module was given to send (format, passive writes).
    std::vector<QByteArray> sent_data;
    // Keeps data from a sender for a passive read.
    void hold(quint16 sender, const QByteArray& data);
    // Sends a format data frame from a sender to the PC, after delay_ms.
    void deliver_format(quint16 sender, const QByteArray& data, int delay_ms = 0);
    // Sends transparent data to the PC, one chunk of bytes after delay_ms.
    void deliver_transparent(const QByteArray& data, int delay_ms = 0);
    // D7 01, a sender, the length in this module's form, the data.
    QByteArray format_frame(quint16 address, const QByteArray& data) const;

private:
    void add_data_rules();
    QByteArray length_bytes(int n) const;
    void answer_passive(const QByteArray& frame);
    // ---- end of data traffic ----
};

} // namespace modsim
