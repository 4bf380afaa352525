#pragma once
// A text and the lines it takes on screen at a given width. A line ends at
// each "\n"; where the next character would pass the width, it ends at the
// last place on it where a text box may end a line (line_breaks.h), or, when
// it has none, before that character. Spaces at the end of a line hang past
// the width. The text is kept in shared pieces (text_store.h) and each line
// costs a number: a change wraps only the lines from the one before it to
// the end of its paragraph again, so appending costs what is appended.
#include "char_metrics.h"
#include "text_store.h"
#include <deque>
#include <functional>
#include <vector>

namespace widgets {

class WrappedText {
public:
    // The font that measures the characters and the width of a line (0: lines
    // end only at "\n"). Both wrap the whole text again.
    void setFont(const QFont& font);
    void setWidth(qreal width);

    const TextStore& text() const { return store_; }
    qsizetype size() const { return store_.size(); }

    // The piece goes in at the end ("\n" in it ends a line); it is kept, not
    // copied.
    void append(const TextPiece& piece);
    // Puts the piece in before position at.
    void insert(qsizetype at, const TextPiece& piece);
    // Takes out the characters from..to.
    void remove(qsizetype from, qsizetype to);
    void clear();

    qsizetype lineCount() const { return qsizetype(starts_.size()); }
    qsizetype lineStart(qsizetype line) const { return starts_[size_t(line)]; }
    // Where the characters of the line end: before its "\n" if it has one.
    qsizetype lineEnd(qsizetype line) const;
    QString lineText(qsizetype line) const { return store_.mid(lineStart(line), lineEnd(line) - lineStart(line)); }
    // The line a position is on; where a line wraps, the position is on the
    // next line.
    qsizetype lineOf(qsizetype pos) const;
    // How far pos (on that line) lies from the line's start.
    qreal xOf(qsizetype line, qsizetype pos) const;
    // The position on the line nearest to x.
    qsizetype positionAt(qsizetype line, qreal x) const;

private:
    // Changes the text by `change`, after which what followed `to` has moved
    // by delta; wraps again from the line before `from` to the end of the
    // paragraph that holds `to`, and moves the lines after it.
    void edit(qsizetype from, qsizetype to, qsizetype delta, const std::function<void()>& change);
    void wrapAll();
    // Appends the starts of the lines that begin after from, up to to; from
    // starts a line.
    void wrap(qsizetype from, qsizetype to);
    // The line being filled: where it starts, its width so far, and the last
    // place in hex text on it where it may end with the line's width before
    // it (cut -1: none known).
    struct Filling {
        qsizetype line;
        qint64 x;
        qsizetype cut = -1;
        qint64 x_cut = 0;
    };
    // A run being wrapped: where it stands and the character after it.
    struct Stretch {
        const TextStore::Run& run;
        qsizetype at;
        char16_t after;
    };
    // Wraps the run's characters from..to, which chars gives one by one
    // from `from` on.
    template <class Chars> void wrapChars(Chars chars, qsizetype from, qsizetype to, const Stretch& s, Filling& f);
    // Wraps the first n characters of a run of hex text, a group of three
    // characters at a time where the line has room for it.
    void wrapHex(qsizetype n, const Stretch& s, Filling& f);
    void measureHex();
    // The line from `line` has no room for the character at i (it needs
    // `need`): it ends at its last place to end, or before i. Returns where
    // the line with i starts and sets x to its width before i. run: the
    // characters around i, from position run_at on.
    qsizetype breakLine(qsizetype line, qsizetype i, qint64 need, qint64& x, const TextStore::Run& run,
                        qsizetype run_at);
    // The same when the last place to end, cut, is known and the characters
    // from it to i take after_cut.
    qsizetype endLine(qsizetype line, qsizetype i, qint64 need, qint64& x, qsizetype cut, qint64 after_cut);
    // What the character at k of chars takes on a line (its advance and the
    // kerning with the next one); chars stand at position `at` of the text.
    template <class View> qint64 width(View chars, qsizetype k, qsizetype at) const;
    // The code of the character at pos (a surrogate pair as one).
    char32_t codeAt(qsizetype pos) const;

    TextStore store_;
    // A deque: it grows without moving the starts it holds.
    std::deque<qsizetype> starts_{0};
    CharMetrics metrics_;
    qint64 width_ = 0;
    // Hex text: each byte's two digits and colon without the colon's kerning,
    // the colon's advance before each digit, and the most ink that any of
    // its characters has past its advance.
    std::vector<qint64> group_widths_;
    std::array<qint64, 16> colon_widths_{};
    qint64 hex_overhang_ = 0;
};

} // namespace widgets
