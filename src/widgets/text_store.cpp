/*
 * Keeps a text as a deque of pieces, each with its start position, and reads it back run by run.
 * append keeps a piece as it came or copies small ones into a Gathered byte buffer made of
 * character and hex segments. runAt finds a position by searching the pieces, then the segments,
 * and mid, indexOfLineEnd and at all read through it. insert and remove rewrite the pieces they
 * touch as one plain text piece and shift the starts after it. No empty piece is ever stored.
 */
#include "text_store.h"
#include "protocol/hex_text.h"
#include <algorithm>
#include <utility>

namespace widgets {

using protocol::hex_colon_char;

namespace {
// Pieces shorter than this that follow one another are gathered into one
// piece while it is shorter than gathered_size.
constexpr qsizetype small_piece = 1024;
constexpr qsizetype gathered_size = 65536;
} // namespace

void TextStore::Gathered::add(const TextPiece& piece, qsizetype at)
{
    const bool hex = !piece.hex.isEmpty();
    // Characters are copied as raw UTF-16 bytes, two per QChar, so n counts bytes for either kind.
    const char* from = hex ? piece.hex.constData() : reinterpret_cast<const char*>(piece.text.constData());
    const qsizetype n = hex ? piece.hex.size() : piece.text.size() * qsizetype(sizeof(QChar));
    // A piece of the last segment's kind carries it on.
    if (segments.empty() || segments.back().hex != hex) {
        // A character segment must start on an even byte to be read as QChars: after 5 hex bytes,
        // bytes becomes 6.
        if (!hex)
            bytes += bytes % 2;
        segments.push_back({at, quint32(bytes), hex});
    }
    // The QChars needed to hold every byte, rounded up: 6 bytes in use plus 3 new ones need 5.
    // Doubling the capacity spares a reallocation on every add.
    const qsizetype units = (bytes + n + 1) / 2;
    if (units > buffer.capacity())
        buffer.reserve(qMax(units, 2 * buffer.capacity()));
    buffer.resize(units);
    std::copy(from, from + n, reinterpret_cast<char*>(buffer.data()) + bytes);
    bytes += n;
}

void TextStore::Gathered::close()
{
    buffer.squeeze();
    segments.shrink_to_fit();
}

QChar TextStore::Run::at(qsizetype k) const { return utf16 ? utf16[k] : QLatin1Char(hex_colon_char(hex, phase + k)); }

size_t TextStore::pieceOf(qsizetype i) const
{
    // Finds the last piece that starts at or before i. With starts 0, 10 and 25, i = 10 finds 25
    // and steps back to the piece at 10. Starts rise strictly because no piece is empty.
    const auto it =
        std::upper_bound(pieces_.begin(), pieces_.end(), i, [](qsizetype pos, const Piece& p) { return pos < p.at; });
    return size_t(it - pieces_.begin()) - 1;
}

TextStore::Run TextStore::runAt(qsizetype i) const
{
    if (i >= size_)
        return {};
    const Piece& p = pieces_[pieceOf(i)];
    const qsizetype k = i - p.at;
    if (!p.gathered) {
        if (!p.chars.hex.isEmpty())
            return {nullptr, reinterpret_cast<const uchar*>(p.chars.hex.constData()), k, p.size - k};
        return {p.chars.text.constData() + k, nullptr, 0, p.size - k};
    }
    const auto& segments = p.gathered->segments;
    // Finds the segment that holds k, the same way. A run ends where its segment ends, so text and
    // hex never share a run.
    const auto s = std::upper_bound(segments.begin(), segments.end(), k,
                                    [](qsizetype pos, const Gathered::Segment& g) { return pos < g.at; }) -
                   1;
    const qsizetype end = s + 1 == segments.end() ? p.size : (s + 1)->at;
    const char* bytes = reinterpret_cast<const char*>(p.gathered->buffer.constData()) + s->byte;
    if (s->hex)
        return {nullptr, reinterpret_cast<const uchar*>(bytes), k - s->at, end - k};
    return {reinterpret_cast<const QChar*>(bytes) + (k - s->at), nullptr, 0, end - k};
}

QString TextStore::mid(qsizetype from, qsizetype n) const
{
    from = qBound<qsizetype>(0, from, size_);
    n = qBound<qsizetype>(0, n, size_ - from);
    QString out(n, Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = from; i < from + n;) {
        const Run run = runAt(i);
        const qsizetype take = qMin(run.size, from + n - i);
        if (run.utf16)
            std::copy(run.utf16, run.utf16 + take, o);
        else
            for (qsizetype k = 0; k < take; ++k)
                o[k] = run.at(k);
        o += take;
        i += take;
    }
    return out;
}

qsizetype TextStore::indexOfLineEnd(qsizetype from) const
{
    for (qsizetype i = qMax<qsizetype>(0, from); i < size_;) {
        const Run run = runAt(i);
        if (run.utf16) { // hex text has no line ends
            const qsizetype k = QStringView(run.utf16, run.size).indexOf(u'\n');
            if (k >= 0)
                return i + k;
        }
        i += run.size;
    }
    return -1;
}

void TextStore::append(const TextPiece& piece)
{
    const qsizetype n = piece.size();
    if (n == 0)
        return;
    Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
    bool gathering = last && last->gathered;
    if (n < small_piece && last && last->size < small_piece && !gathering) {
        // Two small pieces in a row start a gathering; a small piece alone
        // (a header line before large data) stays as it was put in.
        last->gathered = std::make_unique<Gathered>();
        last->gathered->add(std::exchange(last->chars, {}), 0);
        gathering = true;
    }
    // A gathering takes small pieces while it is under gathered_size, so it may pass that size by
    // up to small_piece - 1 characters (65000 + 1000 = 66000). Otherwise the gathering is closed
    // and the piece becomes a piece of its own.
    if (n < small_piece && gathering && last->size < gathered_size) {
        last->gathered->add(piece, last->size);
        last->size += n;
    } else {
        if (gathering)
            last->gathered->close();
        pieces_.push_back({piece, {}, size_, n});
    }
    size_ += n;
}

void TextStore::insert(qsizetype at, const TextPiece& piece)
{
    if (at >= size_) {
        append(piece);
        return;
    }
    const qsizetype n = piece.size();
    if (n == 0)
        return;
    // The piece that holds `at` becomes one piece of text with the new one in it.
    const size_t k = pieceOf(at);
    Piece& p = pieces_[k];
    // Built before p is overwritten, since mid reads p. Hex is turned into its text, three
    // characters a byte. A piece at 10 of size 5, with 2 characters put in at 12, becomes size 7,
    // and the next piece moves from 15 to 17.
    QString joined = mid(p.at, at - p.at) + piece.toString() + mid(at, p.at + p.size - at);
    p = {{std::move(joined), {}}, {}, p.at, p.size + n};
    for (size_t j = k + 1; j < pieces_.size(); ++j)
        pieces_[j].at += n;
    size_ += n;
}

void TextStore::remove(qsizetype from, qsizetype to)
{
    if (from >= to)
        return;
    // The pieces that the removal touches become one piece of text without it.
    const size_t first = pieceOf(from);
    const size_t last = pieceOf(to - 1);
    const qsizetype start = pieces_[first].at;
    const qsizetype end = pieces_[last].at + pieces_[last].size;
    // Read before the erase, because mid needs the old pieces. With pieces [0,10), [10,30) and
    // [30,40), remove(5, 35) leaves one 10-character piece at 0.
    QString joined = mid(start, from - start) + mid(to, end - to);
    pieces_.erase(pieces_.begin() + qsizetype(first), pieces_.begin() + qsizetype(last) + 1);
    for (size_t k = first; k < pieces_.size(); ++k)
        pieces_[k].at -= to - from;
    if (!joined.isEmpty())
        pieces_.insert(pieces_.begin() + qsizetype(first), Piece{{joined, {}}, {}, start, joined.size()});
    size_ -= to - from;
}

void TextStore::clear()
{
    pieces_.clear();
    size_ = 0;
}

} // namespace widgets
