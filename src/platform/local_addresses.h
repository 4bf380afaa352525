#pragma once
// The PC's IPv4 address table: every address as its four bytes in network
// order (the first byte is the first number of the dotted form), in the order
// in which the system reports them. Production reads it from Qt's list of
// network interfaces; tests put a table of their own in its place.
#include <QList>
#include <array>

namespace platform {

using Ipv4Address = std::array<quint8, 4>;

struct Ipv4Table {
    QList<Ipv4Address> rows;
    // False when the system failed while listing: rows holds what came
    // before the failure.
    bool complete = true;
};

class AddressTableSource {
public:
    virtual ~AddressTableSource() = default;
    virtual Ipv4Table read() = 0;
};

// The source in force: Qt's interfaces unless a test has set another.
AddressTableSource& localAddresses();
void setLocalAddresses(AddressTableSource* source);

// The four bytes as decimal numbers without leading zeros, joined by ".".
QString dottedIp(const Ipv4Address& address);

} // namespace platform
