#include "text_area.h"
#include "text_area_accessible.h"
#include "platform/clock.h"
#include "platform/free_memory.h"
#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <limits>

namespace widgets {

namespace {

// Characters put in per turn of the clock: a few milliseconds of work.
constexpr qsizetype chars_per_turn = qsizetype(1) << 21;
// The space between the frame and the text, as a plain text box leaves it.
constexpr int margin = 4;
// Characters of an emptied text whose memory is given back per turn.
constexpr qsizetype release_chars = 8 * chars_per_turn;
// Emptying the area tells assistive technology what was removed from its
// start, up to this many characters: enough to read out, and emptying an
// area of billions of characters costs no more than emptying a small one.
// The count it reads afterwards (characterCount) is the true one.
constexpr qsizetype removal_report_chars = 4096;

// Line ends as a plain text box takes them: CR LF and a lone CR become "\n".
// after_cr tells that the text before ended in CR, whose LF may open this one.
QString line_ends(QString s, bool& after_cr)
{
    const bool skip_lf = after_cr && s.startsWith(u'\n');
    after_cr = s.endsWith(u'\r');
    if (skip_lf)
        s.remove(0, 1);
    if (s.contains(u'\r')) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(u'\r', u'\n');
    }
    return s;
}

TextPiece line_ends(TextPiece piece, bool& after_cr)
{
    if (!piece.hex.isEmpty()) { // hex text has no line ends
        after_cr = false;
        return piece;
    }
    return {line_ends(std::move(piece.text), after_cr), {}};
}

} // namespace

TextArea::TextArea(QWidget* parent) : QAbstractScrollArea(parent)
{
    install_text_area_accessible();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    text_.setFont(font());
    updateScrollBar();
}

TextArea::~TextArea()
{
    cancelFill();
    if (release_timer_)
        platform::clock().cancel(release_timer_);
}

void TextArea::setReadOnly(bool on)
{
    read_only_ = on;
    setAttribute(Qt::WA_InputMethodEnabled, !on);
    viewport()->update();
}

void TextArea::setPlainText(const QString& text)
{
    clearText();
    if (text.size() > chars_per_turn) {
        take(pieces_of(text), false);
        return;
    }
    Piecework work{nullptr, false};
    const qsizetype at = text_.size();
    put({text, {}}, work);
    shown(at, false);
}

void TextArea::setPlainText(TextPieces pieces)
{
    clearText();
    take(std::move(pieces), false);
}

void TextArea::appendAtEnd(const QString& text)
{
    if (!queue_.empty() || text.size() > chars_per_turn) {
        take(pieces_of(text), true);
        return;
    }
    Piecework work{nullptr, true};
    const qsizetype at = text_.size();
    put({text, {}}, work);
    shown(at, true);
}

void TextArea::appendAtEnd(TextPieces pieces) { take(std::move(pieces), true); }

void TextArea::clear() { clearText(); }

void TextArea::flush()
{
    if (fill_timer_) {
        platform::clock().cancel(fill_timer_);
        fill_timer_ = 0;
    }
    fill(std::numeric_limits<qsizetype>::max());
}

void TextArea::take(TextPieces pieces, bool at_end)
{
    const bool idle = queue_.empty();
    queue_.push_back({std::move(pieces), at_end});
    if (idle)
        fill(chars_per_turn);
}

void TextArea::fill(qsizetype budget)
{
    qsizetype at = text_.size();
    bool at_end = false;
    while (!queue_.empty() && budget > 0) {
        TextPiece piece = queue_.front().pieces(budget);
        if (piece.isEmpty()) {
            queue_.pop_front();
            continue;
        }
        budget -= piece.size();
        at_end = at_end || queue_.front().at_end;
        put(std::move(piece), queue_.front());
        // A flush tells of what it puts in a turn's worth at a time.
        if (text_.size() - at >= chars_per_turn) {
            shown(at, at_end);
            at = text_.size();
        }
    }
    shown(at, at_end);
    if (!queue_.empty() && !fill_timer_)
        fill_timer_ = platform::clock().schedule(0, [this] {
            fill_timer_ = 0;
            fill(chars_per_turn);
        });
}

void TextArea::put(TextPiece piece, Piecework& work)
{
    piece = line_ends(std::move(piece), work.after_cr);
    if (piece.isEmpty())
        return;
    text_.append(piece);
    if (work.at_end) {
        cursor_ = anchor_ = text_.size();
        goal_x_ = -1;
    }
}

void TextArea::shown(qsizetype at, bool at_end)
{
    if (text_.size() == at)
        return;
    if (QAccessible::isActive())
        for (qsizetype from = at; from < text_.size(); from += notified_chars) {
            QAccessibleTextInsertEvent inserted(this, accessible_count(from), text_.text().mid(from, notified_chars));
            QAccessible::updateAccessibility(&inserted);
        }
    textChanged();
    if (at_end)
        ensureVisible(cursor_);
}

void TextArea::type(const QString& text)
{
    flush();
    if (anchor_ != cursor_)
        erase(true);
    bool after_cr = false;
    const QString typed = line_ends(text, after_cr);
    if (typed.isEmpty())
        return;
    const qsizetype at = cursor_;
    text_.insert(at, {typed, {}});
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent inserted(this, accessible_count(at), typed);
        QAccessible::updateAccessibility(&inserted);
    }
    textChanged();
    moveCaret(at + typed.size(), false);
}

void TextArea::clearText()
{
    cancelFill();
    const qsizetype old_size = text_.size();
    // Names at most the first removal_report_chars characters removed.
    const QString removed_text = QAccessible::isActive() ? text_.text().mid(0, removal_report_chars) : QString();
    // A long text wrapped at the area's width leaves at once and gives its
    // memory back from its end over the next turns, a few lines at a time;
    // the area goes on with an empty text of its font and width.
    if (old_size > release_chars && !testAttribute(Qt::WA_PendingResizeEvent)) {
        emptied_.emplace_back();
        std::swap(emptied_.back(), text_);
        text_.setFont(font());
        text_.setWidth(textWidth());
        if (!release_timer_)
            release_timer_ = platform::clock().schedule(0, [this] { releaseEmptied(); });
    } else {
        text_.clear();
    }
    cursor_ = anchor_ = 0;
    goal_x_ = -1;
    verticalScrollBar()->setValue(0);
    if (QAccessible::isActive() && old_size > 0) {
        QAccessibleTextRemoveEvent removed(this, 0, removed_text);
        QAccessible::updateAccessibility(&removed);
    }
    textChanged();
}

void TextArea::releaseEmptied()
{
    release_timer_ = 0;
    if (emptied_.empty())
        return;
    WrappedText& old = emptied_.front();
    old.remove(qMax<qsizetype>(0, old.size() - release_chars), old.size());
    if (old.size() == 0)
        emptied_.pop_front();
    // The C library keeps freed memory for the program's next allocations,
    // so a text of gigabytes would leave the program that large until it
    // ends. Each slice's memory goes back to the system in its turn: all of
    // it at once, at the end, would hold the window for about 0.1 s a GB.
    platform::give_back_free_memory();
    if (!emptied_.empty())
        release_timer_ = platform::clock().schedule(0, [this] { releaseEmptied(); });
}

void TextArea::cancelFill()
{
    queue_.clear();
    if (fill_timer_) {
        platform::clock().cancel(fill_timer_);
        fill_timer_ = 0;
    }
}

void TextArea::textChanged()
{
    updateScrollBar();
    viewport()->update();
}

qreal TextArea::lineHeight() const { return QFontMetricsF(font()).lineSpacing(); }

int TextArea::visibleLines() const { return qMax(1, int((viewport()->height() - 2 * margin) / lineHeight())); }

void TextArea::updateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const int lines = visibleLines();
    bar->setPageStep(lines);
    bar->setRange(0,
                  int(qMin<qsizetype>(std::numeric_limits<int>::max(), qMax<qsizetype>(0, text_.lineCount() - lines))));
}

void TextArea::ensureVisible(qsizetype pos)
{
    QScrollBar* bar = verticalScrollBar();
    const qsizetype line = text_.lineOf(pos);
    if (line < bar->value())
        bar->setValue(int(line));
    else if (line >= bar->value() + visibleLines())
        bar->setValue(int(line - visibleLines() + 1));
}

void TextArea::scrollContentsBy(int, int) { viewport()->update(); }

int TextArea::textWidth() const { return qMax(1, viewport()->width() - 2 * margin); }

void TextArea::rewrapForWidth()
{
    const qsizetype top = text_.lineStart(qMin<qsizetype>(verticalScrollBar()->value(), text_.lineCount() - 1));
    text_.setWidth(textWidth());
    updateScrollBar();
    verticalScrollBar()->setValue(int(text_.lineOf(top)));
    viewport()->update();
}

void TextArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    rewrapForWidth();
}

void TextArea::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        text_.setFont(font());
        rewrapForWidth();
    }
}

QRect TextArea::characterRect(qsizetype pos) const
{
    const qsizetype line = text_.lineOf(pos);
    const qreal lh = lineHeight();
    const qreal y = margin + qreal(line - verticalScrollBar()->value()) * lh;
    const qreal x = margin + text_.xOf(line, pos);
    const qreal w = pos < text_.lineEnd(line) ? text_.xOf(line, pos + 1) - text_.xOf(line, pos) : 1;
    return QRectF(x, y, w, lh).toAlignedRect();
}

qsizetype TextArea::positionAt(QPoint point) const
{
    const qsizetype line = verticalScrollBar()->value() + qsizetype(qFloor((point.y() - margin) / lineHeight()));
    return text_.positionAt(qBound<qsizetype>(0, line, text_.lineCount() - 1), point.x() - margin);
}

void TextArea::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setFont(font());
    const QPalette& pal = palette();
    const qreal lh = lineHeight();
    const qreal ascent = QFontMetricsF(font()).ascent();
    const qsizetype sel_from = qMin(anchor_, cursor_);
    const qsizetype sel_to = qMax(anchor_, cursor_);
    const qsizetype first = verticalScrollBar()->value();
    qreal y = margin;
    for (qsizetype line = first; line < text_.lineCount() && y < viewport()->height(); ++line, y += lh) {
        const qsizetype start = text_.lineStart(line);
        const qsizetype end = text_.lineEnd(line);
        const QString chars = text_.lineText(line);
        const QPointF baseline(margin, y + ascent);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(baseline, chars);
        if (sel_from >= sel_to || sel_from > end || sel_to <= start)
            continue;
        const qreal left = margin + text_.xOf(line, qMax(sel_from, start));
        qreal right = margin + text_.xOf(line, qMin(sel_to, end));
        if (sel_to > end && end < text_.size()) // the line's end is selected too
            right += QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
        const QRectF band(left, y, right - left, lh);
        p.fillRect(band, pal.brush(QPalette::Highlight));
        p.save();
        p.setClipRect(band);
        p.setPen(pal.color(QPalette::HighlightedText));
        p.drawText(baseline, chars);
        p.restore();
    }
    if (caret_on_) {
        const qsizetype line = text_.lineOf(cursor_);
        const qreal top = margin + qreal(line - first) * lh;
        p.fillRect(QRectF(margin + text_.xOf(line, cursor_), top, 1, lh), pal.color(QPalette::Text));
    }
}

} // namespace widgets
