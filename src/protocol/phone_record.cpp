/*
 * Builds and checks the records of the address-to-phone table. A record holds the sync preamble,
 * the phone_table code, an operation, four address bytes, a six-byte number and a CRC taken low
 * byte first over the bytes before it. Read requests use the same opening, and the entry texts are
 * read from fixed positions.
 */
#include "phone_record.h"
#include "crc16.h"
#include "frames.h"
#include "hex_text.h"
#include "tq31e_codes.h"

namespace protocol::preamble {

namespace {
// Where the parts of a record stand.
constexpr int address_at = 10;
constexpr int number_at = 14;
constexpr int number_length = 6;
} // namespace

QByteArray phone_record(quint8 operation, quint8 addr_hi, quint8 addr_lo, quint8 extra_hi, quint8 extra_lo,
                        const QByteArray& number)
{
    QByteArray r = sync_preamble();
    r.append(char(code::phone_table)).append(char(operation));
    r.append(char(addr_hi)).append(char(addr_lo)).append(char(extra_hi)).append(char(extra_lo));
    // The number is cut to six bytes or padded with zero bytes up to six.
    r.append(number.leftJustified(number_length, '\0', true));
    return r + crc16_low_first(r, phone_record_crc_at);
}

bool phone_record_valid(const QByteArray& record)
{
    // Run over a whole record, its CRC included, this CRC gives 0 when the record is intact.
    return record.size() == phone_record_length && calc_crc16(record, phone_record_length) == 0;
}

QByteArray phone_read_request(quint8 index_hi, quint8 index_lo)
{
    QByteArray r = sync_preamble();
    r.append(char(code::phone_table)).append(char(phone_request::read));
    // The two index bytes are written twice.
    r.append(char(index_hi)).append(char(index_lo)).append(char(index_hi)).append(char(index_lo));
    return r;
}

QString phone_entry_address(const QByteArray& record)
{
    return to_hex_colon_text(QByteArrayView(record).sliced(address_at, 2));
}

QString phone_entry_number(const QByteArray& record)
{
    // The first number byte loses its leading zero and the rest give two digits each: 01 38 00 12
    // 34 56 give "13800123456".
    QString s = QString::number(quint8(record.at(number_at)), 16).toUpper();
    for (int i = number_at + 1; i < number_at + number_length; ++i)
        s += byte_to_hex(quint8(record.at(i)));
    return s;
}

} // namespace protocol::preamble
