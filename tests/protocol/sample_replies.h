#pragma once
// Reply handlers on byte tables for the engines' tests and fuzz targets: a D7
// table of every reply code and payload length that the modules send, and a
// handler of the preamble family's connect replies on the preamble reader.
// Each records the replies it completes.
#include "protocol/d7_engine.h"
#include <QByteArray>
#include <functional>
#include <utility>
#include <vector>

namespace protocol_test {

struct Reply {
    quint8 code;
    QByteArray payload;
    bool operator==(const Reply&) const = default;
};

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

} // namespace protocol_test
