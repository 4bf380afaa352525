#include "received_block.h"
#include "protocol/sms_frame.h"

namespace tq31e {

namespace {
namespace sms = protocol::sms;
// "!", the address and the length of a passive answer.
constexpr int passive_head = 5;
} // namespace

BlockCut cut_block(const QByteArray& block, bool active, bool format)
{
    const qsizetype n = block.size();
    BlockCut cut;
    if (!format) {
        cut.first = active ? 0 : passive_head;
        cut.last = active ? n - 1 : n - 2;
        return cut;
    }
    // The short message starts after the passive head, if any.
    const qsizetype at = active ? 0 : passive_head;
    const qsizetype tail = sms::stamp_length + (active ? 0 : 1);
    cut.has_sender = true;
    cut.phone = block.mid(qMin(n, at + 2), sms::phone_length);
    cut.first = at + sms::head_length;
    cut.last = n - 1 - tail;
    return cut;
}

} // namespace tq31e
