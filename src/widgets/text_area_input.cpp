// The text area's caret, selection, keys, mouse and context menu.
#include "text_area.h"
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyleHints>
#include <functional>

namespace widgets {

namespace {

// Only letters and digits make words, so "a_b" holds two words and a lone punctuation mark is
// none.
bool is_word(QChar c) { return c.isLetterOrNumber(); }

// One position further or back, never between the halves of a pair.
qsizetype step(const TextStore& t, qsizetype pos, int dir)
{
    // Steps over both halves of a surrogate pair. With a pair at 2–3, going forward from 2 lands
    // on 3, a low half, and moves on to 4; going back from 4 lands on 2. The clamp keeps a step
    // past either end at that end.
    pos += dir;
    if (pos > 0 && pos < t.size() && t.at(pos).isLowSurrogate() && t.at(pos - 1).isHighSurrogate())
        pos += dir;
    return qBound<qsizetype>(0, pos, t.size());
}

} // namespace

void TextArea::setSelection(qsizetype anchor, qsizetype cursor)
{
    // Only the anchor is clamped here; moveCaret clamps the caret and keeps this anchor.
    anchor_ = qBound<qsizetype>(0, anchor, length());
    moveCaret(cursor, true);
}

QString TextArea::selectedText() const { return textRange(qMin(anchor_, cursor_), qMax(anchor_, cursor_)); }

void TextArea::selectAll()
{
    // Flushing first makes the selection cover the whole text, not only what has arrived so far.
    flush();
    setSelection(0, length());
}

void TextArea::copy() const
{
    if (anchor_ != cursor_)
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextArea::cut()
{
    // Without a selection, cut leaves the clipboard and the text untouched.
    if (anchor_ == cursor_)
        return;
    copy();
    erase(true);
}

void TextArea::moveCaret(qsizetype pos, bool keep_anchor)
{
    // The old bounds are kept so that a selection event goes out only when the span really
    // changes.
    const qsizetype old_from = qMin(anchor_, cursor_);
    const qsizetype old_to = qMax(anchor_, cursor_);
    const TextStore& t = text_.text();
    cursor_ = qBound<qsizetype>(0, pos, t.size());
    // A caret that falls between the halves of a pair moves back to the pair's start.
    if (cursor_ > 0 && cursor_ < t.size() && t.at(cursor_).isLowSurrogate())
        --cursor_;
    if (!keep_anchor)
        anchor_ = cursor_;
    // Every caret move forgets the column that Up and Down keep; keyPressEvent restores it after a
    // vertical move.
    goal_x_ = -1;
    ensureVisible(cursor_);
    restartBlink();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, int(cursor_));
        QAccessible::updateAccessibility(&moved);
        if (qMin(anchor_, cursor_) != old_from || qMax(anchor_, cursor_) != old_to) {
            QAccessibleTextSelectionEvent selected(this, int(qMin(anchor_, cursor_)), int(qMax(anchor_, cursor_)));
            QAccessible::updateAccessibility(&selected);
        }
    }
}

qsizetype TextArea::wordStart(qsizetype pos) const
{
    const TextStore& t = text_.text();
    // A position that is not just after a word character comes back unchanged.
    while (pos > 0 && is_word(t.at(pos - 1)))
        --pos;
    return pos;
}

qsizetype TextArea::wordEnd(qsizetype pos) const
{
    const TextStore& t = text_.text();
    while (pos < t.size() && is_word(t.at(pos)))
        ++pos;
    return pos;
}

qsizetype TextArea::lineMove(qsizetype lines) const
{
    const qsizetype line = text_.lineOf(cursor_);
    // The target line is clamped to the text's first and last lines, so Page Down on the last page
    // goes to the last line; goal_x_ picks the nearest position on that line.
    const qsizetype target = qBound<qsizetype>(0, line + lines, text_.lineCount() - 1);
    return text_.positionAt(target, goal_x_);
}

void TextArea::erase(bool before_caret)
{
    // Queued pieces are put in first, so the positions below refer to the whole text.
    flush();
    const TextStore& t = text_.text();
    qsizetype from = qMin(anchor_, cursor_);
    qsizetype to = qMax(anchor_, cursor_);
    // Without a selection, one character or pair goes. Backspace at position 0 steps to 0, so from
    // equals to and nothing is removed.
    if (from == to) {
        if (before_caret)
            from = step(t, from, -1);
        else
            to = step(t, to, 1);
    }
    if (from == to)
        return;
    // The removed characters are copied before removal, for the accessibility event.
    const QString removed = t.mid(from, to - from);
    text_.remove(from, to);
    if (QAccessible::isActive()) {
        QAccessibleTextRemoveEvent gone(this, int(from), removed);
        QAccessible::updateAccessibility(&gone);
    }
    textChanged();
    moveCaret(from, false);
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    using K = QKeySequence;
    // Copy and Select All are tested before the read-only checks, so a read-only area still
    // answers them.
    if (event->matches(K::Copy)) {
        copy();
        return;
    }
    if (event->matches(K::SelectAll)) {
        selectAll();
        return;
    }
    if (!read_only_ && event->matches(K::Cut)) {
        cut();
        return;
    }
    if (!read_only_ && event->matches(K::Paste)) {
        type(QGuiApplication::clipboard()->text());
        return;
    }
    if (!read_only_ && event->key() == Qt::Key_Backspace) {
        erase(true);
        return;
    }
    if (!read_only_ && event->matches(K::Delete)) {
        erase(false);
        return;
    }
    const TextStore& t = text_.text();
    const qsizetype from = qMin(anchor_, cursor_);
    const qsizetype to = qMax(anchor_, cursor_);
    const qsizetype line = text_.lineOf(cursor_);
    // Page Up and Page Down move by the number of lines the viewport shows.
    const qsizetype page = visibleLines();
    // Each caret move with its key and the key that selects as it moves.
    const struct {
        K::StandardKey move, select;
        std::function<qsizetype()> target;
        bool vertical;
    } moves[] = {
        {K::MoveToNextChar, K::SelectNextChar, [&] { return step(t, cursor_, 1); }, false},
        {K::MoveToPreviousChar, K::SelectPreviousChar, [&] { return step(t, cursor_, -1); }, false},
        {K::MoveToNextWord, K::SelectNextWord,
         [&] {
             qsizetype p = wordEnd(cursor_);
             while (p < t.size() && !is_word(t.at(p)))
                 ++p;
             return p;
         },
         false},
        {K::MoveToPreviousWord, K::SelectPreviousWord,
         [&] {
             qsizetype p = cursor_;
             while (p > 0 && !is_word(t.at(p - 1)))
                 --p;
             return wordStart(p);
         },
         false},
        {K::MoveToNextLine, K::SelectNextLine, [&] { return lineMove(1); }, true},
        {K::MoveToPreviousLine, K::SelectPreviousLine, [&] { return lineMove(-1); }, true},
        {K::MoveToNextPage, K::SelectNextPage, [&] { return lineMove(page); }, true},
        {K::MoveToPreviousPage, K::SelectPreviousPage, [&] { return lineMove(-page); }, true},
        {K::MoveToStartOfLine, K::SelectStartOfLine, [&] { return text_.lineStart(line); }, false},
        {K::MoveToEndOfLine, K::SelectEndOfLine, [&] { return text_.lineEnd(line); }, false},
        {K::MoveToStartOfDocument, K::SelectStartOfDocument, [] { return qsizetype(0); }, false},
        {K::MoveToEndOfDocument, K::SelectEndOfDocument, [&] { return t.size(); }, false},
    };
    for (const auto& m : moves) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move))
            continue;
        // A vertical move keeps one column: the first Up takes the caret's x, and later Ups reuse
        // it, so the caret returns to its column after crossing a short line. goal_x_ is set again
        // after moveCaret, because moveCaret resets it to -1.
        const qreal goal = m.vertical ? (goal_x_ >= 0 ? goal_x_ : text_.xOf(line, cursor_)) : -1;
        goal_x_ = goal;
        qsizetype target = m.target();
        // Left or right without Shift leaves a selection at its edge.
        if (!select && from != to && (m.move == K::MoveToNextChar || m.move == K::MoveToPreviousChar))
            target = m.move == K::MoveToNextChar ? to : from;
        moveCaret(target, select);
        goal_x_ = goal;
        return;
    }
    // A character key, or Enter, which starts a new line.
    const QString typed = event->text();
    // Enter gives "\r", which type turns into "\n". Text starting with any other non-printing
    // character is not typed, and the event is ignored so it passes on to the parent.
    if (!read_only_ && !typed.isEmpty() && (typed.front().isPrint() || typed == QStringLiteral("\r"))) {
        type(typed);
        return;
    }
    event->ignore();
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the committed string goes in; the text being composed is not shown. The event is
    // accepted even in a read-only area.
    if (!read_only_)
        type(event->commitString());
    event->accept();
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = true;
    // A Shift-click extends the selection from its anchor; a plain click collapses it at the
    // click.
    moveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    QPoint at = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a line at a time.
    QScrollBar* bar = verticalScrollBar();
    // Each move event past an edge scrolls one line. y is then clamped into the viewport, so the
    // caret follows the first or last visible line.
    if (at.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (at.y() > viewport()->height())
        bar->setValue(bar->value() + 1);
    at.setY(qBound(0, at.y(), viewport()->height() - 1));
    moveCaret(positionAt(at), true);
}

void TextArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the platform has a selection clipboard, the text selected by a drag is put there on
    // release.
    if (anchor_ != cursor_ && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype pos = positionAt(event->position().toPoint());
    if (pos < length() && is_word(text_.text().at(pos)))
        setSelection(wordStart(pos), wordEnd(pos));
    else
        setSelection(pos, step(text_.text(), pos, 1));
}

void TextArea::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (!read_only_) {
        QAction* cut_action =
            menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Cu&t"), this, [this] { cut(); });
        cut_action->setShortcut(QKeySequence::Cut);
        cut_action->setEnabled(anchor_ != cursor_);
    }
    QAction* copy_action =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { copy(); });
    copy_action->setShortcut(QKeySequence::Copy);
    copy_action->setEnabled(anchor_ != cursor_);
    if (!read_only_) {
        QAction* paste = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Paste"), this,
                                        [this] { type(QGuiApplication::clipboard()->text()); });
        paste->setShortcut(QKeySequence::Paste);
        // Paste is enabled only while the clipboard holds text.
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    }
    menu.addSeparator();
    QAction* all =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this, [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(length() > 0);
    menu.exec(event->globalPos());
}

void TextArea::restartBlink()
{
    // Without focus caret_on_ is false, so paintEvent draws no caret.
    caret_on_ = hasFocus();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // Each toggle takes half the flash time, so a 1000 ms flash time toggles every 500 ms. A flash
    // time of 0 or less stops blinking and leaves the caret on while focused.
    if (caret_on_ && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

void TextArea::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

void TextArea::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    restartBlink();
}

void TextArea::timerEvent(QTimerEvent* event)
{
    // Timers other than the blink go to the base class.
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caret_on_ = !caret_on_;
    viewport()->update();
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return characterRect(cursor_).translated(viewport()->pos());
    if (query == Qt::ImCursorPosition)
        return int(cursor_);
    return QAbstractScrollArea::inputMethodQuery(query);
}

} // namespace widgets
