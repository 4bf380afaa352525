#include "block_cut.h"
#include "shell/shared.h"

namespace tq52e {

using shell::shared;

WorkMode found_work_mode()
{
    const bool format = shared.module_transmission[0] != 0;
    if (shared.module_work_mode[0] == 0)
        return format ? WorkMode::passive_format : WorkMode::passive_transparent;
    return format ? WorkMode::active_format : WorkMode::active_transparent;
}

namespace {

// The head's length, the closing bytes after the data, and where the sender
// stands (-1: nowhere).
struct Layout {
    qsizetype head;
    qsizetype tail;
    qsizetype sender;
};

Layout layout_of(WorkMode mode)
{
    switch (mode) {
    case WorkMode::active_format: // D7 01 s0 s1 L1 L2
        return {6, 0, 2};
    case WorkMode::passive_transparent: // 21 a0 a1 L1 L2 ... 0D
        return {5, 1, -1};
    case WorkMode::passive_format: // 21 a0 a1 L1 L2 D7 01 s0 s1 l1 l2 ... 0D
        return {11, 1, 7};
    case WorkMode::active_transparent:
        break;
    }
    return {0, 0, -1};
}

} // namespace

BlockCut cut_block(WorkMode mode, qsizetype size)
{
    const Layout l = layout_of(mode);
    BlockCut c;
    c.from = qMin(l.head, size);
    c.to = qMax(c.from, size - l.tail);
    if (l.sender >= 0) {
        c.has_sender = true;
        c.sender = qMin(l.sender, size);
        c.sender_end = qMin(l.sender + 2, size);
    }
    return c;
}

} // namespace tq52e
