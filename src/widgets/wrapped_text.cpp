#include "wrapped_text.h"
#include "protocol/hex_text.h"
#include "line_breaks.h"
#include <algorithm>

namespace widgets {

using protocol::hex_digits;
using protocol::hex_group_char;
using protocol::HexColonView;

namespace {
// Characters before a place that the line-breaking rules may look at.
constexpr qsizetype break_context = 16;
constexpr qsizetype break_lookahead = 4;
} // namespace

void WrappedText::setFont(const QFont& font)
{
    metrics_.setFont(font);
    group_widths_.clear();
    wrapAll();
}

void WrappedText::setWidth(qreal width)
{
    if (CharMetrics::fixed(width) == width_)
        return;
    width_ = CharMetrics::fixed(width);
    wrapAll();
}

void WrappedText::wrapAll()
{
    starts_.assign(1, 0);
    wrap(0, size());
}

void WrappedText::append(const TextPiece& piece)
{
    const qsizetype end = size();
    edit(end, end, piece.size(), [&] { store_.append(piece); });
}

void WrappedText::insert(qsizetype at, const TextPiece& piece)
{
    edit(at, at, piece.size(), [&] { store_.insert(at, piece); });
}

void WrappedText::remove(qsizetype from, qsizetype to)
{
    edit(from, to, from - to, [&] { store_.remove(from, to); });
}

void WrappedText::clear()
{
    store_.clear();
    starts_.assign(1, 0);
}

void WrappedText::edit(qsizetype from, qsizetype to, qsizetype delta, const std::function<void()>& change)
{
    if (!metrics_.measured())
        metrics_.setFont(QFont());
    // The line before the change may take a shorter first word of its line.
    qsizetype line = lineOf(from);
    if (line > 0 && store_.at(lineStart(line) - 1) != u'\n')
        --line;
    const qsizetype start = lineStart(line);
    // Lines after the changed paragraph keep their ends and only move.
    const qsizetype old_end = store_.indexOfLineEnd(to);
    std::vector<qsizetype> after;
    if (old_end >= 0)
        after.assign(std::upper_bound(starts_.begin(), starts_.end(), old_end + 1), starts_.end());
    starts_.resize(size_t(line) + 1);
    change();
    wrap(start, old_end >= 0 ? old_end + delta + 1 : size());
    for (qsizetype a : after)
        starts_.push_back(a + delta);
}

char32_t WrappedText::codeAt(qsizetype pos) const
{
    const QChar c = store_.at(pos);
    if (c.isHighSurrogate() && pos + 1 < size() && store_.at(pos + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, store_.at(pos + 1));
    return c.unicode();
}

namespace {

// The characters of a run, one after the other.
struct Utf16Chars {
    static constexpr bool hex = false;
    const QChar* p;
    char16_t first() const { return p->unicode(); }
    char16_t next() { return (++p)->unicode(); }
};

// Hex text group by group: two digits and a colon for each byte.
struct HexChars {
    static constexpr bool hex = true;
    const uchar* byte;
    qsizetype r;
    char16_t first() const { return char16_t(hex_group_char(*byte, r)); }
    char16_t next()
    {
        if (++r == 3) {
            r = 0;
            ++byte;
        }
        return first();
    }
};

} // namespace

void WrappedText::wrap(qsizetype from, qsizetype to)
{
    Filling f{from, 0};
    for (qsizetype i = from; i < to;) {
        const TextStore::Run run = store_.runAt(i);
        const qsizetype n = qMin(run.size, to - i);
        // The character after the run: its kerning with the run's last one.
        const Stretch s{run, i, i + run.size < size() ? store_.at(i + run.size).unicode() : char16_t(0)};
        if (run.utf16)
            wrapChars(Utf16Chars{run.utf16}, 0, n, s, f);
        else
            wrapHex(n, s, f);
        i += n;
    }
}

template <class Chars>
void WrappedText::wrapChars(Chars chars, qsizetype from, qsizetype to, const Stretch& s, Filling& f)
{
    // Places to end noted in hex text before are no longer the last ones.
    if (!Chars::hex)
        f.cut = -1;
    // Each character is measured with the one after it (kerning).
    char16_t c = chars.first();
    for (qsizetype k = from; k < to; ++k) {
        const char16_t next = k + 1 < s.run.size ? chars.next() : s.after;
        const qsizetype pos = s.at + k;
        if (c == u'\n') {
            starts_.push_back(pos + 1);
            f = {pos + 1, 0};
        } else if (!QChar::isLowSurrogate(c)) { // a low half is measured with its high half
            const char32_t code = c < 128 ? c : codeAt(pos);
            const qint64 a = metrics_.advanceBefore(code, next);
            // Spaces hang at a line's end; another character must fit with
            // its ink.
            if (width_ > 0 && c != u' ' && pos > f.line && f.x + a + metrics_.overhang(code) > width_) {
                const qint64 need = a + metrics_.overhang(code);
                f.line = f.cut > f.line ? endLine(f.line, pos, need, f.x, f.cut, f.x - f.x_cut)
                                        : breakLine(f.line, pos, need, f.x, s.run, s.at);
            }
            f.x += a;
        }
        c = next;
    }
}

void WrappedText::measureHex()
{
    group_widths_.resize(256);
    for (int b = 0; b < 256; ++b) {
        const char16_t hi = char16_t(hex_group_char(uchar(b), 0));
        const char16_t lo = char16_t(hex_group_char(uchar(b), 1));
        group_widths_[size_t(b)] = metrics_.advanceBefore(hi, lo) + metrics_.advanceBefore(lo, u':');
    }
    hex_overhang_ = metrics_.overhang(u':');
    for (int d = 0; d < 16; ++d) {
        colon_widths_[size_t(d)] = metrics_.advanceBefore(u':', char16_t(hex_digits[d]));
        hex_overhang_ = qMax(hex_overhang_, metrics_.overhang(char16_t(hex_digits[d])));
    }
}

void WrappedText::wrapHex(qsizetype n, const Stretch& s, Filling& f)
{
    if (group_widths_.empty())
        measureHex();
    // Places to end are noted between groups of this run only: where the
    // run starts, the line-breaking rules look at the text before it.
    f.cut = -1;
    const TextStore::Run& run = s.run;
    // Up to the first whole group, character by character.
    qsizetype k = qMin(n, (3 - run.phase % 3) % 3);
    if (k > 0)
        wrapChars(HexChars{run.hex + run.phase / 3, run.phase % 3}, 0, k, s, f);
    const uchar* byte = run.hex + (run.phase + k) / 3;
    // A group may start the line: a line may end after any byte's colon.
    const auto note_place = [&] {
        if (byte > run.hex && s.at + k > f.line)
            f.cut = s.at + k, f.x_cut = f.x;
    };
    for (; k + 3 <= n; k += 3, ++byte) {
        note_place();
        const qint64 colon = k + 3 < run.size ? colon_widths_[byte[1] >> 4] : metrics_.advanceBefore(u':', s.after);
        const qint64 w = group_widths_[*byte] + colon;
        if (width_ > 0 && f.x + w + hex_overhang_ > width_)
            wrapChars(HexChars{byte, 0}, k, k + 3, s, f); // the line may end in it
        else
            f.x += w;
    }
    if (k < n) {
        note_place();
        wrapChars(HexChars{byte, 0}, k, n, s, f);
    }
}

template <class View> qint64 WrappedText::width(View chars, qsizetype k, qsizetype at) const
{
    const char16_t c = chars[k].unicode();
    if (QChar::isLowSurrogate(c))
        return 0;
    const char32_t code = c < 128 ? c : codeAt(at + k);
    const char16_t next = k + 1 < chars.size() ? char16_t(chars[k + 1].unicode())
                                               : (at + k + 1 < size() ? store_.at(at + k + 1).unicode() : 0);
    return metrics_.advanceBefore(code, next);
}

qsizetype WrappedText::breakLine(qsizetype line, qsizetype i, qint64 need, qint64& x, const TextStore::Run& run,
                                 qsizetype run_at)
{
    // The rules look at the paragraph's start or at enough characters before.
    const bool paragraph = line == 0 || (line > run_at ? run.at(line - 1 - run_at) : store_.at(line - 1)) == u'\n';
    const qsizetype from = paragraph ? line : qMax<qsizetype>(0, line - break_context);
    const qsizetype n = qMin(size(), i + break_lookahead) - from;
    // The line ends at the last place before i where it may; the line with
    // i then starts there, or at i.
    const auto end_line = [&](auto chars) {
        qsizetype cut = i;
        while (cut > line &&
               (QChar::isLowSurrogate(chars[cut - from].unicode()) || !line_break_before(chars, cut - from)))
            --cut;
        qint64 after_cut = 0;
        for (qsizetype k = cut - from; cut > line && k < i - from; ++k)
            after_cut += width(chars, k, from);
        return endLine(line, i, need, x, cut, after_cut);
    };
    if (from >= run_at && from - run_at + n <= run.size) {
        if (run.utf16)
            return end_line(QStringView(run.utf16 + (from - run_at), n));
        return end_line(HexColonView{run.hex, run.phase + (from - run_at), n});
    }
    const QString copy = store_.mid(from, n);
    return end_line(QStringView(copy));
}

qsizetype WrappedText::endLine(qsizetype line, qsizetype i, qint64 need, qint64& x, qsizetype cut, qint64 after_cut)
{
    if (cut > line) {
        starts_.push_back(cut);
        x = after_cut;
        if (x + need <= width_)
            return cut;
    }
    starts_.push_back(i);
    x = 0;
    return i;
}

qsizetype WrappedText::lineEnd(qsizetype line) const
{
    const qsizetype start = lineStart(line);
    const qsizetype next = line + 1 < lineCount() ? starts_[size_t(line) + 1] : size();
    return next > start && store_.at(next - 1) == u'\n' ? next - 1 : next;
}

qsizetype WrappedText::lineOf(qsizetype pos) const
{
    return qsizetype(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

qreal WrappedText::xOf(qsizetype line, qsizetype pos) const
{
    const qsizetype start = lineStart(line);
    const QString chars = store_.mid(start, pos - start + 1);
    qint64 x = 0;
    for (qsizetype k = 0; k < pos - start; ++k)
        x += width(QStringView(chars), k, start);
    return qreal(x) / 64;
}

qsizetype WrappedText::positionAt(qsizetype line, qreal x) const
{
    const qsizetype start = lineStart(line);
    const QString chars = store_.mid(start, lineEnd(line) - start + 1);
    const qsizetype end = lineEnd(line) - start;
    const qint64 goal = CharMetrics::fixed(x);
    qint64 left = 0;
    for (qsizetype k = 0; k < end; ++k) {
        if (chars.at(k).isLowSurrogate())
            continue;
        const qint64 a = width(QStringView(chars), k, start);
        if (goal < left + a / 2)
            return start + k;
        left += a;
    }
    return start + end;
}

} // namespace widgets
