#pragma once
// A hexadecimal input box: every key goes through filter_hex_key; an accepted
// character is put at the end of the text, wherever the caret was, and a ":"
// follows each pair of digits. Backspace, Delete and the caret keys act as
// usual.
#include "text_area.h"
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

class QKeyEvent;

namespace widgets {

using KeyFilter = void (*)(qint16&);

// True for a key that an input box handles itself: a key that types
// nothing, Backspace, Delete, which deletes forward (it types U+007F, which
// the key filters would let in), and Tab and Shift+Tab, which move on to
// the next or previous control.
bool passes_through(const QKeyEvent* event);
// The character a typed one puts in after the key filter, or a null
// character when the filter drops it.
QChar filtered_char(QChar typed, KeyFilter filter);
// The same for a character of the text that an input method commits. Such
// text is composed words, not keys: only what the filter gives back as a
// single-byte character (a digit, or A to F) goes in, so that a word such
// as 中 cannot land in a box of digits.
QChar committed_char(QChar committed, KeyFilter filter);
// Hands an input method's composition to a box's own handling with the
// committed text taken out, so that the box shows what is being composed
// while the committed characters go through its key entry instead.
QInputMethodEvent composition_only(const QInputMethodEvent* event);

class HexBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HexBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Puts in a character the key filter let through (nothing for null).
    void take(QChar c);
};

// A multi-line area with the same key entry: accepted characters go to the
// end of the text, a ":" following each pair of digits. Placed at the caret
// instead, an accepted character replaces the selection, and when the
// text's length then leaves 2 on division by 3 the caret moves to the end
// and a ":" is appended there. An area whose entry depends on a choice
// elsewhere takes keys as a plain text box while its filtering condition
// does not hold.
class HexArea : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Placement { at_end, at_caret };
    explicit HexArea(QWidget* parent = nullptr, Placement placement = Placement::at_end);
    void setFiltering(std::function<bool()> when) { filtering_ = std::move(when); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool filters() const { return !filtering_ || filtering_(); }
    void take(QChar c);

    Placement placement_;
    std::function<bool()> filtering_;
};

// A long-text area (TextArea) with the same key entry: the receive area of a
// communication window, which the user may also type into.
class HexTextArea : public TextArea {
    Q_OBJECT
public:
    explicit HexTextArea(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void take(QChar c);
};

// A box of at most max_length characters whose keys go through a key filter
// (filter_hex_key, filter_digit_key): the character the filter gives back, or
// a double-byte character, replaces the selection; a dropped key puts nothing
// in. Backspace, Delete and the caret keys act as usual.
class FilteredKeyBox : public QLineEdit {
    Q_OBJECT
public:
    using KeyFilter = widgets::KeyFilter;
    FilteredKeyBox(KeyFilter filter, int max_length, QWidget* parent = nullptr);
    // A ":" follows each pair of characters: once a typed character makes
    // the length two more than a multiple of three, the caret goes to the
    // end and ":" is put there.
    void setColonAfterPairs(bool on) { colon_after_pairs_ = on; }
    // A key that the filter drops still takes the selection away, as if it
    // had been typed over it.
    void setDroppedKeyClearsSelection(bool on) { dropped_key_clears_selection_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A key that the filter let through has been put in.
    virtual void typed() {}

private:
    // Puts in what the filter gave back for a key; null for a dropped key.
    void take(QChar c);

    KeyFilter filter_;
    bool colon_after_pairs_ = false;
    bool dropped_key_clears_selection_ = false;
};

// A list that can be changed only by picking an item: every key is swallowed
// but Alt+Down and F4, which open the list. While open, the list takes the
// arrows, Enter to pick the highlighted item and Escape to close without one.
// Its placeholder is its value while no item is picked ("无", or a rate the
// list lacks), so it shows in the list's own text colour, not greyed as a
// hint; only a disabled list looks grey. Opened on the placeholder, the list
// highlights nothing: the first arrow highlights the first item, and Enter
// before it closes the list without a choice.
class KeylessCombo : public QComboBox {
    Q_OBJECT
public:
    explicit KeylessCombo(QWidget* parent = nullptr);
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace widgets
