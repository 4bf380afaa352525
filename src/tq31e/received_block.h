#pragma once
// Where the sender's number and the message lie in a block of bytes that the
// terminal gathered, by the module's work mode and transmission:
//   active format:       type, 01, phone (6), length (2), message, stamp (6)
//   active transparent:  the data
//   passive format:      "!", address (2), length (2), then the active
//                        format block, then 0D
//   passive transparent: "!", address (2), length (2), data, 0D
// The length fields are not read: the message is what lies between the head
// and the tail. A block too short for its layout gives what it holds.
#include <QByteArray>

namespace tq31e {

struct BlockCut {
    // Format blocks carry a sender; its phone bytes (fewer when cut short).
    bool has_sender = false;
    QByteArray phone;
    // The message's first and last byte index; last < first when empty.
    qsizetype first = 0;
    qsizetype last = -1;
};

BlockCut cut_block(const QByteArray& block, bool active, bool format);

} // namespace tq31e
