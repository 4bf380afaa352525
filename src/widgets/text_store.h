#pragma once
// A long text kept as a row of pieces. A piece put in is kept as it is,
// shared with whoever else holds it (another area may show the same piece),
// so putting text in never copies or moves what is there. Small pieces that
// follow one another, of either kind, are gathered into a buffer of a
// workable size, so that many small ones (a header line and a few bytes
// each, as a UDP flood brings them) cost about what their characters and
// bytes do. A piece of bytes shown as hex_colon_text keeps the bytes and
// makes each character when it is read.
#include "text_pieces.h"
#include <deque>
#include <memory>
#include <vector>

namespace widgets {

class TextStore {
public:
    // Characters that lie together: UTF-16 characters, or hex_colon_text
    // from character `phase` of byte hex[0]'s group on.
    struct Run {
        const QChar* utf16 = nullptr;
        const uchar* hex = nullptr;
        qsizetype phase = 0;
        qsizetype size = 0;
        QChar at(qsizetype k) const;
    };

    qsizetype size() const { return size_; }
    QChar at(qsizetype i) const { return runAt(i).at(0); }
    // n characters from `from` on, as one text.
    QString mid(qsizetype from, qsizetype n) const;
    QString text() const { return mid(0, size_); }
    // Where a line end first stands at or after from, or -1.
    qsizetype indexOfLineEnd(qsizetype from) const;
    // The characters from position i to the end of its piece.
    Run runAt(qsizetype i) const;

    void append(const TextPiece& piece);
    // Puts the piece in before position at.
    void insert(qsizetype at, const TextPiece& piece);
    void remove(qsizetype from, qsizetype to);
    void clear();

private:
    // Small pieces one after another in one buffer: each segment holds UTF-16
    // characters, or bytes shown as hex text, from its place in the buffer to
    // the next segment's.
    struct Gathered {
        struct Segment {
            qsizetype at; // its first character, from the piece's start
            quint32 byte; // its first byte in the buffer
            bool hex;
        };
        // Storage only, read and written as bytes; a segment of characters
        // starts at an even byte, so its characters lie aligned.
        QString buffer;
        qsizetype bytes = 0; // the bytes of buffer in use
        std::vector<Segment> segments;

        void add(const TextPiece& piece, qsizetype at);
        // Gives back the room kept for growing.
        void close();
    };
    struct Piece {
        TextPiece chars;                    // a piece as it was put in, or
        std::unique_ptr<Gathered> gathered; // small pieces gathered
        qsizetype at;                       // where it starts in the whole text
        qsizetype size;
    };
    // The piece that holds position i (i < size).
    size_t pieceOf(qsizetype i) const;

    // A deque: it grows without moving the pieces it holds, so a text that
    // keeps growing never waits for its whole row to be copied.
    std::deque<Piece> pieces_;
    qsizetype size_ = 0;
};

} // namespace widgets
