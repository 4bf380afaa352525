#pragma once
// A TQ52 of the D7 command family as far as the program asks it.
#include "module.h"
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

    // The module is switched off: it hears nothing until it has restarted,
    // restart_ms later, and then reports D7 FD with its status alone. Change
    // mode or status before the restart to power it up in another state.
    void power_cycle(int restart_ms = 2000);

    // ---- Data traffic in communication mode (tq52_data.cpp) ----
    // Length fields of one byte (versions whose character 7 is below "I")
    // or of two bytes, high first.
    bool one_byte_lengths() const;
    // The address that passive requests must carry.
    quint16 passive_address = 0x0005;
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
