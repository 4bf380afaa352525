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
//
// A block that grows too long before the line is quiet is shown in parts:
// the first part holds the head, later parts carry on its message, and only
// the last part ends with the tail.
#include <QByteArray>

namespace tq31e {

struct BlockLayout {
    bool active = true;
    bool format = true;
};

// Which piece of a block a cut is for.
struct BlockPart {
    // The block began in a part shown before: no head here.
    bool continues = false;
    // The line has been quiet: the block's tail is here.
    bool ends = true;
};

struct BlockCut {
    // Format blocks carry a sender; its phone bytes (fewer when cut short).
    bool has_sender = false;
    QByteArray phone;
    // The message's first and last byte index; last < first when empty.
    qsizetype first = 0;
    qsizetype last = -1;
};

BlockCut cut_block(const QByteArray& block, BlockLayout layout, BlockPart part = {});

// How many of the n bytes gathered of a block that has not ended to show
// now: all but the layout's tail (at least the last byte), which stays for
// the last part, and one byte fewer when that leaves an odd number of
// message bytes, so that no two-byte character is split between parts.
qsizetype shown_part_length(qsizetype n, BlockLayout layout, bool continues);

} // namespace tq31e
