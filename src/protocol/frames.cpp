/*
 * Builds whole frames for the D7 command family and its passive requests, and writes and reads the
 * data frames' length field, one byte or two bytes high first.
 */
#include "frames.h"
#include "d7_codes.h"

namespace protocol {

QByteArray d7_command_frame(quint8 code, quint8 sub_code, const QByteArray& data)
{
    QByteArray f;
    f.reserve(3 + data.size());
    f.append(char(d7::head)).append(char(code)).append(char(sub_code)).append(data);
    return f;
}

QByteArray d7_short_frame(quint8 code)
{
    QByteArray f;
    f.append(char(d7::head)).append(char(code));
    return f;
}

// A version text shorter than eight bytes counts as two-byte lengths.
bool one_byte_lengths(const QByteArray& version) { return version.size() > 7 && quint8(version.at(7)) < 'I'; }

// Length 300 gives 01 2C in two bytes; in one byte only 2C is written, the high byte is dropped.
QByteArray length_field(quint16 length, bool one_byte)
{
    QByteArray f;
    if (!one_byte)
        f.append(char(length / 256));
    f.append(char(length % 256));
    return f;
}

// Reads any number of bytes high first: 01 2C gives 300 and an empty field 0.
int length_value(const QByteArray& field)
{
    int n = 0;
    for (char c : field)
        n = n * 256 + quint8(c);
    return n;
}

QByteArray format_data_frame(quint8 addr_hi, quint8 addr_lo, const QByteArray& data, bool one_byte_length)
{
    QByteArray f;
    f.reserve(6 + data.size());
    f.append(char(d7::head)).append(char(d7::code::data)).append(char(addr_hi)).append(char(addr_lo));
    // The length written is the data size cut to 16 bits, in the form the caller chose.
    f.append(length_field(quint16(data.size()), one_byte_length)).append(data);
    return f;
}

QByteArray passive_write_frame(quint8 addr_hi, quint8 addr_lo, const QByteArray& body, bool one_byte_length)
{
    QByteArray f;
    f.reserve(7 + body.size());
    f.append(d7::passive::request).append(char(addr_hi)).append(char(addr_lo)).append(d7::passive::write);
    // An empty body gives a length field of 0 followed directly by CR.
    f.append(length_field(quint16(body.size()), one_byte_length)).append(body).append(d7::passive::end);
    return f;
}

QByteArray passive_read_frame(quint8 addr_hi, quint8 addr_lo)
{
    QByteArray f;
    f.append(d7::passive::request).append(char(addr_hi)).append(char(addr_lo)).append(d7::passive::read);
    f.append(d7::passive::end);
    return f;
}

} // namespace protocol
