/*
 * Supplies the IPv4 table through a swappable source. localAddresses returns the source that
 * setLocalAddresses gave; when none was given, it returns a static reader over Qt's address list.
 * dottedIp formats one row.
 */
#include "local_addresses.h"
#include <QNetworkInterface>

namespace platform {

namespace {

// The IPv4 addresses of every interface that is up, interface by interface.
class QtAddressTable : public AddressTableSource {
public:
    Ipv4Table read() override
    {
        Ipv4Table table;
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            bool ipv4 = false;
            const quint32 host = a.toIPv4Address(&ipv4);
            // IPv6 entries are skipped. The value is split starting from its highest byte, so that
            // byte becomes the first number of the dotted form.
            if (ipv4 && a.protocol() == QAbstractSocket::IPv4Protocol)
                table.rows.append({quint8(host >> 24), quint8(host >> 16), quint8(host >> 8), quint8(host)});
        }
        return table;
    }
};

AddressTableSource* current = nullptr;

} // namespace

AddressTableSource& localAddresses()
{
    if (!current) {
        static QtAddressTable system;
        return system;
    }
    return *current;
}

// Passing nullptr restores the system reader; the source is never deleted here.
void setLocalAddresses(AddressTableSource* source) { current = source; }

QString dottedIp(const Ipv4Address& address)
{
    return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
}

} // namespace platform
