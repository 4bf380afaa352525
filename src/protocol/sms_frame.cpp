/*
 * Builds an outgoing short-message frame; a phone longer than six bytes is cut to six, and a
 * shorter one is not padded.
 */
#include "sms_frame.h"
#include "frames.h"

namespace protocol::sms {

QByteArray sms_data_frame(quint8 type, const QByteArray& phone, const QByteArray& body)
{
    QByteArray f;
    f.reserve(head_length + body.size());
    f.append(char(type)).append(char(marker)).append(phone.left(phone_length));
    f.append(length_field(quint16(body.size()), false)).append(body);
    return f;
}

} // namespace protocol::sms
