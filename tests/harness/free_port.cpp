#include "free_port.h"
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>

namespace harness {

namespace {

// The first port the system hands out on its own (to clients and to a bind
// on port 0); ports below it are taken only when asked for by number.
int first_ephemeral_port()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        const int first = range.readAll().simplified().split(' ').value(0).toInt();
        if (first > 12000)
            return first;
    }
    return 32768;
}

} // namespace

quint16 free_port()
{
    // Below the system's own range, so that the clients and peers of tests
    // running beside this one cannot take the port between this check and
    // the listen.
    const int low = 10000;
    const int high = first_ephemeral_port();
    for (int tries = 0; tries < 200; ++tries) {
        const auto p = quint16(QRandomGenerator::global()->bounded(low, high));
        QTcpSocket t;
        QUdpSocket u;
        if (t.bind(QHostAddress::AnyIPv4, p) && u.bind(QHostAddress::AnyIPv4, p))
            return p;
    }
    return 0;
}

} // namespace harness
