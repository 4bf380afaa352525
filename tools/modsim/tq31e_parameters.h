#pragma once
// What a simulated TQ31E keeps beyond the connect handshake: the parameters
// that the parameter window writes and reads back, and its address-to-phone
// table.
#include <QByteArray>
#include <map>

namespace modsim {

// Answered to each read in the layout sync_preamble, code, the request's
// sub-code, the values; a write is acknowledged the same way with the write's
// sub-code. Work mode, transmission and version are the connect section's.
struct Tq31eParameters {
    QByteArray restart_time = QByteArray::fromHex("000000C8"); // units of 5 ms
    quint8 password_required = 1;
    QByteArray sms_password = QByteArray::fromHex("12345678");
    QByteArray passive_address = QByteArray::fromHex("0001");
    quint8 transparent_method = 1; // 0 method 2
    QByteArray receiver_number = QByteArray::fromHex("013800138000");
    QByteArray address_settings = QByteArray::fromHex("01020A00"); // start, length, group maximum, type
    quint8 power_saving = 1;
    QByteArray wake_delays = QByteArray::fromHex("00020019"); // units of 0.4 s
    quint8 wake_mode = 0;
    quint8 baud_code = 6;
    // A code whose reads the module never answers (0: it answers them all).
    quint8 silent_code = 0;
};

// The table by index; an entry's address is its index. A write stores the
// number at the index of its address (six bytes of FF erase it); a read of an
// index without entry returns FF in the six number bytes.
struct Tq31ePhoneTable {
    std::map<quint16, QByteArray> entries;
    // The entry that goes out with its CRC high byte first (-1: none).
    int bad_crc_index = -1;
    // Writes are answered with this address instead of the one written (-1:
    // the address written).
    int answer_address = -1;
};

} // namespace modsim
