// The frame start and command frames of the preamble family, apart from the
// D7 family's frames: an edition without the power-saving models links none
// of it.
#include "frames.h"

namespace protocol {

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

} // namespace protocol
