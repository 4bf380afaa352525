#pragma once
// Where the data and the sender's address stand in a received block, by the
// module's work mode: the block holds the head bytes of what the module sent
// (D7 01 and the sender's address and length; or "!", the module's address
// and the length, in passive format also the inner D7 01 head) and, in
// passive mode, the answer's closing 0D, all of which the display cuts away.
#include <QtGlobal>

namespace tq52e {

enum class WorkMode { active_transparent, active_format, passive_transparent, passive_format };

// The work mode that the connect handshake found: any transmission but 0
// counts as format.
WorkMode found_work_mode();

// Byte positions in a block: the data from..to, the sender's address
// sender..sender_end (empty when the mode has none). A block too short for
// its cut gives what it holds, or nothing.
struct BlockCut {
    qsizetype from = 0;
    qsizetype to = 0;
    qsizetype sender = 0;
    qsizetype sender_end = 0;
    bool has_sender = false;
};
BlockCut cut_block(WorkMode mode, qsizetype size);

} // namespace tq52e
