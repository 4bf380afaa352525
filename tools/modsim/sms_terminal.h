#pragma once
// The TQ31E's short-message traffic in communication mode: messages the PC
// gives it to send (short message frames in format transmission, bare data
// in transparent transmission), answered in active mode with D7 and the send
// result; the passive requests "$" (read a kept message, the send status, a
// message to send) answered with "!" or "?"; and messages it receives for
// the PC, delivered unasked in active mode or kept for a passive read.
#include "preamble_module.h"
#include <QByteArray>
#include <deque>
#include <vector>

namespace modsim {

class SmsTerminal {
public:
    explicit SmsTerminal(PreambleModule& module);

    // The address that passive requests must carry (two bytes).
    QByteArray passive_address = QByteArray::fromHex("0000");
    // The answer to a short message in active format mode: FA sent, FC
    // failed, FF not on the network.
    quint8 send_result = 0xFA;
    // What the passive status check reports: 0 sent, 1 failed, 2 sending.
    quint8 send_state = 0;
    // The time stamp of the messages it receives, six BCD bytes.
    QByteArray stamp = QByteArray::fromHex("261214203000");

    // Messages kept for passive reads, oldest first, as a read returns them
    // after the length.
    std::deque<QByteArray> held;
    // What the PC gave it to send, as it came (inside a passive request:
    // the request's body).
    std::vector<QByteArray> sent;

    // A received short message as the module hands it on: type, 01, the
    // sender's phone bytes, the length, the message and the time stamp.
    QByteArray message_frame(quint8 type, const QByteArray& phone, const QByteArray& message) const;
    // Keeps a message for a passive read: its frame in format transmission,
    // the message alone in transparent transmission.
    void hold(quint8 type, const QByteArray& phone, const QByteArray& message);
    // Hands a message to the PC unasked (active mode) after delay_ms, in the
    // module's transmission.
    void deliver(quint8 type, const QByteArray& phone, const QByteArray& message, int delay_ms = 0);

private:
    bool format() const { return module_.transmission != 0; }
    void take_message(const QByteArray& frame);
    void answer_passive(const QByteArray& frame);

    PreambleModule& module_;
};

} // namespace modsim
