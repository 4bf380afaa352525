#pragma once
// Bytes gathered as they arrive without moving what came before: they fill
// blocks of 64 KB, and a block, once full, stays where it is. A stream of
// any length grows at the cost of its bytes.
#include "widgets/text_pieces.h"
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace shell {

class ReceivedBytes {
public:
    void append(const QByteArray& bytes);
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    // The bytes from `from` to the end of the block that holds them (shared
    // when that is a whole block); empty past the end.
    QByteArray blockAt(qsizetype from) const;
    // n bytes from `from` on.
    QByteArray mid(qsizetype from, qsizetype n) const;

private:
    std::vector<QByteArray> blocks_;
    qsizetype size_ = 0;
};

// Received bytes from byte `from` on, up to byte `to` (the end when -1), as
// hex_colon_text, in pieces that share the bytes (nothing is converted until
// it is looked at).
widgets::TextPieces hex_colon_pieces(const ReceivedBytes& bytes, qsizetype from, qsizetype to = -1);

} // namespace shell
