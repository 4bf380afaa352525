#pragma once
// The TQ52E's settings as its settings window writes and reads them: stored
// when written, answered when read (sync_preamble, the code, the sub-code of
// the request, the values). A write is acknowledged in the layout of the
// read, the identity address with its result byte, the baud rate with its
// code at the old rate before the module moves to the new one. The work
// mode, transmission and version are the module's own fields, answered by
// the rules of the connect handshake.
#include "module.h"
#include "protocol/preamble_codes.h"
#include <QByteArray>

namespace modsim {

class PreambleModule;

class Tq52eSettings {
public:
    Tq52eSettings(PreambleModule& module, Environment& env);

    QByteArray identity = QByteArray::fromHex("00010203"); // two address pairs
    QByteArray target = QByteArray::fromHex("0000");       // project, site
    QByteArray passive_address = "00";                     // two characters
    quint16 heartbeat = 300;                               // seconds
    quint8 restart_count = 5;
    quint8 power_saving = 1;                                    // 0 off
    quint8 wake_mode = 0;                                       // 0 mode 1, other values mode 2
    QByteArray wake_times = QByteArray::fromHex("00020019");    // data, idle time in 0.4 s
    quint8 method = 1;                                          // 0 sub-mode 2
    QByteArray address_rules = QByteArray::fromHex("01040A00"); // start, length, maximum, type
    // The answer to an identity-address write: FA set, FC failed, 08 taken by
    // another module, 0A not on the network, 03 the address as to a read. A
    // forced write always sets it.
    quint8 identity_write_result = protocol::preamble::identity::set;
    // The code of a read of this section that the module never answers
    // (0: it answers them all).
    quint8 silent_code = 0;
    // False: writes other than the identity address and the baud rate go
    // unanswered.
    bool acknowledge_writes = true;

private:
    void add_read_rules();
    void add_write_rules();
    // A write of code stores its data and is acknowledged as its read.
    void add_write(quint8 code, int data_length, std::function<void(const QByteArray& data)> store,
                   std::function<QByteArray()> values);
    void answer(quint8 code, quint8 sub_code, const QByteArray& values, bool is_read);

    PreambleModule& module_;
    Environment& env_;
};

} // namespace modsim
