#pragma once
// The codes of the TQ54's settings in the D7 command family and the lengths
// of its replies; only the TQ54's own code includes them, so that an edition
// without the TQ54 carries none of them.
#include "d7_codes.h"

namespace protocol::d7 {

// The TQ54's settings: the same code bytes mean other settings than the
// TQ52's, and its reads carry the sub-code read below.
namespace tq54_codes {
constexpr quint8 domain = 0xB1;   // domain name: a length byte (1 to 64), then the characters
constexpr quint8 protocol = 0xF4; // 0 UDP, any other value TCP
constexpr quint8 port = 0xF3;     // five ASCII digits
constexpr quint8 read = 0x02;     // the sub-code of its reads
// The protocol values that its protocol write sends.
constexpr quint8 tcp = 0x80;
constexpr quint8 udp = 0x00;
// The most characters a domain name may have.
constexpr int domain_max = 64;
// The port's number of digits.
constexpr int port_digits = 5;
} // namespace tq54_codes

// The payload lengths of the TQ54's replies: the domain reply's first field
// is the uninterpreted byte and the length; the characters follow.
inline constexpr ReplyLength tq54_reply_lengths[] = {
    {code::status, 1},         {code::version, 11},     {tq54_codes::port, 1 + tq54_codes::port_digits},
    {tq54_codes::protocol, 2}, {tq54_codes::domain, 2}, {code::baud, 1},
};

} // namespace protocol::d7
