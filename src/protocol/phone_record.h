#pragma once
// The records of the TQ31E's address-to-phone table (phone_table_record), the
// table's read request and the texts an entry is shown by.
#include <QByteArray>
#include <QString>

namespace protocol::preamble {

// sync_preamble, D4, the operation, the address, two more bytes (a write
// repeats the address there), the six number bytes, and the CRC of those 20
// bytes low byte first.
QByteArray phone_record(quint8 operation, quint8 addr_hi, quint8 addr_lo, quint8 extra_hi, quint8 extra_lo,
                        const QByteArray& number);
// True when the 22 bytes carry the CRC of their first 20, low byte first.
bool phone_record_valid(const QByteArray& record);
// sync_preamble, D4, 01 and the index bytes twice.
QByteArray phone_read_request(quint8 index_hi, quint8 index_lo);

// An entry's address as hex_colon_text ("00:01:") and its number: the first
// byte in hexadecimal without a leading zero, then the five others as two
// digits each ("1" and ten zeros; twelve F for an empty entry).
QString phone_entry_address(const QByteArray& record);
QString phone_entry_number(const QByteArray& record);

} // namespace protocol::preamble
