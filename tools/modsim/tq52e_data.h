#pragma once
// A TQ52E's data traffic in communication mode, by the work mode it reports:
// format sends answered D7 FA (D7 FC when sending fails, D7 FF off the
// network), passive requests to its passive-mode address answered "!" or "?",
// data kept for passive reads, and data sent to the PC. Lengths are two
// bytes, high first.
#include <QByteArray>
#include <deque>
#include <vector>

namespace modsim {

class PreambleModule;

class Tq52eData {
public:
    explicit Tq52eData(PreambleModule& module);

    // The address that passive requests must carry.
    QByteArray passive_address = QByteArray::fromHex("0001");
    // Format sends fail (D7 FC).
    bool send_fails = false;
    // The user data the module was given to send.
    std::vector<QByteArray> sent_data;
    // Data held for passive reads, oldest first, as a read returns them: a
    // format data frame from the sender in format transmission, the bare
    // data in transparent transmission.
    std::deque<QByteArray> held;

    // Keeps data from a sender for a passive read.
    void hold(quint16 sender, const QByteArray& data);
    // Sends a format data frame from a sender to the PC, after delay_ms.
    void deliver_format(quint16 sender, const QByteArray& data, int delay_ms = 0);
    // Sends transparent data to the PC, after delay_ms.
    void deliver_transparent(const QByteArray& data, int delay_ms = 0);

private:
    void answer_format_send(const QByteArray& frame);
    void answer_passive(const QByteArray& frame);

    PreambleModule& module_;
};

} // namespace modsim
