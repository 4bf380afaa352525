/*
 * Builds command frames as single byte arrays for the D7 family and for the preamble family.
 */
#include "frames.h"

namespace shell {

QByteArray d7_command_frame(quint8 code, quint8 sub_code, const QByteArray& data)
{
    QByteArray f;
    // Code 0x01, sub-code 0x02 and one data byte 0x10 give the four bytes D7 01 02 10.
    f.reserve(3 + data.size());
    f.append(char(d7_head)).append(char(code)).append(char(sub_code)).append(data);
    return f;
}

QByteArray d7_short_frame(quint8 code)
{
    QByteArray f;
    f.append(char(d7_head)).append(char(code));
    return f;
}

const QByteArray& sync_preamble()
{
    static const QByteArray s = QByteArray::fromHex("1F2F3F4F5F6F7F8F");
    return s;
}

QByteArray preamble_command_frame(quint8 code, quint8 sub_code, const QByteArray& data)
{
    QByteArray f = sync_preamble();
    f.append(char(code)).append(char(sub_code)).append(data);
    return f;
}

} // namespace shell
