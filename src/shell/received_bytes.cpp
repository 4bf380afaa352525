/*
 * Stores incoming bytes in 64 KB blocks: append fills the last block and opens a new one only when
 * it is full, so stored bytes never move. blockAt finds the block holding an offset, and mid and
 * hex_colon_pieces read through it one block at a time.
 */
#include "received_bytes.h"

namespace shell {

namespace {
constexpr qsizetype block_size = 65536;
} // namespace

void ReceivedBytes::append(const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        if (blocks_.empty() || blocks_.back().size() == block_size) {
            blocks_.emplace_back();
            blocks_.back().reserve(block_size);
        }
        QByteArray& last = blocks_.back();
        // Takes the smaller of what remains and what still fits: 70000 bytes into an empty store
        // fill one block with 65536, then start a second with 4464.
        const qsizetype take = qMin(bytes.size() - at, block_size - last.size());
        last.append(bytes.constData() + at, take);
        at += take;
    }
    size_ += bytes.size();
}

QByteArray ReceivedBytes::blockAt(qsizetype from) const
{
    for (const QByteArray& b : blocks_) {
        if (from < b.size())
            return from == 0 ? b : b.sliced(from);
        from -= b.size();
    }
    return {};
}

widgets::TextPieces hex_colon_pieces(const ReceivedBytes& bytes, qsizetype from, qsizetype to)
{
    const qsizetype end = to < 0 ? bytes.size() : qMin(to, bytes.size());
    // Each call yields the rest of one block, cut at end, and advances at by its length; once at
    // reaches end the piece is empty.
    return [bytes, at = from, end](qsizetype) mutable {
        widgets::TextPiece piece{{}, at < end ? bytes.blockAt(at) : QByteArray()};
        if (piece.hex.size() > end - at)
            piece.hex.truncate(end - at);
        at += piece.hex.size();
        return piece;
    };
}

QByteArray ReceivedBytes::mid(qsizetype from, qsizetype n) const
{
    QByteArray out;
    while (out.size() < n) {
        const QByteArray block = blockAt(from);
        if (block.isEmpty())
            break;
        out += block.left(n - out.size());
        from += block.size();
    }
    return out;
}

} // namespace shell
