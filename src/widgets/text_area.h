#pragma once
// The multi-line area for long texts that keep growing: the receive areas
// and frame logs of the communication windows. It keeps its text once and
// lays out only the lines on screen, so a text of millions of characters
// costs little more than its characters, and putting text in costs only
// what is put in. A long text comes in pieces (TextPieces): a slice is put
// in at once and the rest a slice per turn of the program's clock, so the
// window keeps answering while the area fills; texts put in meanwhile wait
// their turn, and flush() puts everything in at once. The text wraps at the
// area's width where a text box would wrap it. The user selects and copies
// as in a text box (mouse, Shift with the caret keys, Ctrl+A, Ctrl+C, the
// context menu). An area that is not read-only takes typed text, what an
// input method commits and pasted text in place of the selection, and cut,
// Backspace and Delete take text out of it.
#include "text_pieces.h"
#include "wrapped_text.h"
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <deque>

namespace widgets {

class TextArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    ~TextArea() override;

    // The text as the area holds it now; lines end in "\n" (a CR LF or a
    // lone CR put in becomes "\n", as in a plain text box).
    QString toPlainText() const { return text_.text().text(); }
    qsizetype length() const { return text_.size(); }
    // The characters from..to.
    QString textRange(qsizetype from, qsizetype to) const { return text_.text().mid(from, to - from); }

    bool isReadOnly() const { return read_only_; }
    void setReadOnly(bool on);

    // The whole text becomes this: the caret at its start, the area showing
    // its top.
    void setPlainText(const QString& text);
    void setPlainText(TextPieces pieces);
    // The caret moves to the end and the text goes in there; the area
    // scrolls to it.
    void appendAtEnd(const QString& text);
    void appendAtEnd(TextPieces pieces);
    // Empties the area at once, whatever it holds; the memory of a long
    // text goes back to the system over the next turns.
    void clear();

    // Puts in at once all that is still to come in pieces.
    void flush();
    bool filling() const { return !queue_.empty(); }
    // Whether the memory of an emptied text is still being given back.
    bool releasing() const { return !emptied_.empty(); }

    // The caret and the other end of the selection, as positions in the text.
    qsizetype cursorPosition() const { return cursor_; }
    qsizetype anchorPosition() const { return anchor_; }
    void setSelection(qsizetype anchor, qsizetype cursor);
    QString selectedText() const;
    void selectAll();
    void copy() const;

    // Where the character at pos stands in the viewport, and the position
    // nearest to a point of the viewport.
    QRect characterRect(qsizetype pos) const;
    qsizetype positionAt(QPoint point) const;
    // Scrolls so that the line of pos is on screen.
    void ensureVisible(qsizetype pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Removes the selection, or else the character before (Backspace) or
    // after (Delete) the caret.
    void erase(bool before_caret);
    // Puts text in place of the selection and the caret after it.
    void type(const QString& text);
    // Copies the selection and takes it out.
    void cut();

private:
    struct Piecework {
        TextPieces pieces;
        bool at_end;           // the caret follows the text and the area scrolls to it
        bool after_cr = false; // the last piece ended in CR
    };
    void take(TextPieces pieces, bool at_end);
    // Puts in pieces from the queue, up to about budget characters.
    void fill(qsizetype budget);
    void put(TextPiece piece, Piecework& work);
    // What was put in since the text's length was `at`: accessibility
    // notifications of at most notified_chars characters for all of it, one
    // when it is short, the scroll bar and the view updated once,
    // and the caret's line scrolled to when it followed the text.
    void shown(qsizetype at, bool at_end);
    void clearText();
    // Gives back the memory of emptied texts to the system, a slice per turn.
    void releaseEmptied();
    void cancelFill();
    void textChanged();
    void updateScrollBar();
    void rewrapForWidth();
    // The width the text wraps at.
    int textWidth() const;

    // Caret movement (text_area_input.cpp).
    void moveCaret(qsizetype pos, bool keep_anchor);
    qsizetype wordStart(qsizetype pos) const;
    qsizetype wordEnd(qsizetype pos) const;
    qsizetype lineMove(qsizetype lines) const;
    int visibleLines() const;
    qreal lineHeight() const;
    void restartBlink();

    WrappedText text_;
    std::deque<Piecework> queue_;
    quint64 fill_timer_ = 0;
    // Texts emptied out of the area while their memory is given back, so
    // that emptying it costs the same whatever it held.
    std::deque<WrappedText> emptied_;
    quint64 release_timer_ = 0;
    bool read_only_ = false;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    qreal goal_x_ = -1; // where Up and Down keep the caret
    bool selecting_ = false;
    bool caret_on_ = false;
    QBasicTimer blink_;
};

} // namespace widgets
