#include "received_block.h"
#include "protocol/sms_frame.h"

namespace tq31e {

namespace {

namespace sms = protocol::sms;
// "!", the address and the length of a passive answer.
constexpr int passive_head = 5;

// The bytes before the message: the passive head, then the short message's.
qsizetype head_length(BlockLayout layout)
{
    return (layout.active ? 0 : passive_head) + (layout.format ? sms::head_length : 0);
}

// The bytes after the message: the stamp, then the passive answer's 0D.
qsizetype tail_length(BlockLayout layout) { return (layout.format ? sms::stamp_length : 0) + (layout.active ? 0 : 1); }

} // namespace

BlockCut cut_block(const QByteArray& block, BlockLayout layout, BlockPart part)
{
    const qsizetype n = block.size();
    BlockCut cut;
    cut.first = part.continues ? 0 : head_length(layout);
    cut.last = n - 1 - (part.ends ? tail_length(layout) : 0);
    if (layout.format && !part.continues) {
        // The short message starts after the passive head, if any.
        const qsizetype at = layout.active ? 0 : passive_head;
        cut.has_sender = true;
        cut.phone = block.mid(qMin(n, at + 2), sms::phone_length);
    }
    return cut;
}

qsizetype shown_part_length(qsizetype n, BlockLayout layout, bool continues)
{
    const qsizetype first = continues ? 0 : head_length(layout);
    qsizetype shown = n - qMax<qsizetype>(tail_length(layout), 1);
    if (shown > first && (shown - first) % 2 != 0)
        --shown;
    return qMax<qsizetype>(shown, 0);
}

} // namespace tq31e
