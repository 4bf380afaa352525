#pragma once
// Reply handlers on byte tables for the engines' tests and fuzz targets: a D7
// table of every reply code and payload length that the modules send, a
// handler of the preamble family's connect replies on the preamble reader,
// and the tables of the four preamble windows' handlers on the preamble
// engine. Each records the replies it completes.
#include "protocol/d7_engine.h"
#include "protocol/preamble_engine.h"
#include <QByteArray>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace protocol_test {

struct Reply {
    quint8 code;
    QByteArray payload;
    bool operator==(const Reply&) const = default;
};
inline void PrintTo(const Reply& r, std::ostream* os)
{
    *os << std::hex << int(r.code) << ':' << r.payload.toHex().constData();
}

// The identity-address result as the sample handlers read it: the result
// address_follows leads on to the four address bytes in address_state, the
// other results the module sends are recorded, any other value is dropped.
protocol::Outcome identity_result(const QByteArray& b, qint16 address_state,
                                  const std::function<protocol::Outcome(const QByteArray&)>& record);

// Every TQ52 reply (protocol::d7::tq52_reply_table), the password reply F1 (5
// bytes) and the domain-name reply B1 (a length byte, then that many
// characters). FD and the F4 result accept only the values the module sends
// (others are dropped in place); F4 03 is followed by the four address bytes
// and recorded with its result byte first.
protocol::d7::D7Table d7_reply_table(std::vector<Reply>& got, std::function<void(const Reply&)> on_reply = {});
// The parse states that the table uses.
bool d7_state_in_range(qint16 state);
// One reply of every code, in the form the module sends it.
std::vector<std::pair<QByteArray, Reply>> every_d7_reply();

// The connect replies of the preamble family: sync_preamble, a code of
// protocol::preamble::connect_reply_lengths and its payload. An unknown code
// is dropped and the next byte is read as a code.
class PreambleHandler {
public:
    void run(protocol::ReplyInput& in);
    static bool state_in_range(qint16 state);
    std::vector<Reply> got;

private:
    quint8 code_ = 0;
};
// One reply of every code.
std::vector<std::pair<QByteArray, Reply>> every_preamble_reply();

// The table of the handler of receive_mode 15 to 18 (mode 15 and 18: their
// parameter halves). FD and the F4 result accept only the values the module
// sends (others are dropped in place); F4 03 is followed by the four address
// bytes, D4 01 by four and eight bytes, D4 02 by four; each is recorded whole,
// its first byte included. An F2 read up to its length records what it read.
protocol::preamble::PreambleTable preamble_mode_table(int mode, std::vector<Reply>& got,
                                                      std::function<void(const Reply&)> on_reply = {});
// The parse states that the four tables use.
bool preamble_mode_state_in_range(qint16 state);
// One reply of every code the mode's handler takes, in the form the module
// sends it, with the two-unit codes in each of their forms.
std::vector<std::pair<QByteArray, Reply>> every_preamble_mode_reply(int mode);
// The reply table of a receive mode.
std::span<const protocol::preamble::ReplyCode> preamble_replies(int mode);

} // namespace protocol_test
