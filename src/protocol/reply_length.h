#pragma once
// A table of reply lengths: the payload length that each reply code fixes.
#include <QtGlobal>
#include <span>

namespace protocol {

struct ReplyLength {
    quint8 code;
    int length;
};

// The payload length of the code in the table; 0 for a code it does not hold.
constexpr int reply_length(std::span<const ReplyLength> table, quint8 code)
{
    for (const ReplyLength& r : table)
        if (r.code == code)
            return r.length;
    return 0;
}

} // namespace protocol
