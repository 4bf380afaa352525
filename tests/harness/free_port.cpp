#include "free_port.h"
#include <QTcpSocket>
#include <QUdpSocket>

namespace harness {

quint16 free_port()
{
    for (int tries = 0; tries < 50; ++tries) {
        QTcpSocket t;
        QUdpSocket u;
        if (!t.bind(QHostAddress::AnyIPv4, 0))
            continue;
        const quint16 p = t.localPort();
        if (u.bind(QHostAddress::AnyIPv4, p))
            return p;
    }
    return 0;
}

} // namespace harness
