#pragma once
// The codes of the TQ53's settings in the D7 command family and the lengths
// of its replies. The status report (FD), the version (EC) and the baud rate
// (F2, the code in place of the sub-code) are as in d7_codes.h; the other
// codes mean other settings than the TQ52's.
#include "d7_codes.h"

namespace protocol::d7::tq53_codes {

constexpr quint8 sms_password = 0xF1; // four bytes
constexpr quint8 server_port = 0xF3;  // five ASCII digits
constexpr quint8 net_protocol = 0xF4; // 80 TCP, 00 UDP (a reply: not 0 TCP)
constexpr quint8 server_ip = 0xF5;    // four octets, two BCD bytes each

// The protocol byte of a write.
constexpr quint8 tcp = 0x80;
constexpr quint8 udp = 0x00;

// The payload lengths of the replies; each but the status report, the version
// and the baud rate begins with a byte that is not shown.
inline constexpr ReplyLength reply_lengths[] = {
    {code::status, 1}, {code::version, 11}, {sms_password, 5}, {server_port, 6},
    {net_protocol, 2}, {server_ip, 9},      {code::baud, 1},
};

} // namespace protocol::d7::tq53_codes
