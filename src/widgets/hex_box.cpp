/*
 * Implements the boxes of hex_box.h on one pattern: a key or committed character either goes to
 * the Qt base class (passes_through) or is accepted, run through a key filter by filtered_char or
 * committed_char, and put in by the box's take. An input-method composition still reaches the base
 * class, stripped of its commit by composition_only. KeylessCombo swallows keys and filters its
 * popup's view so that Enter cannot pick an unseen current item.
 */
#include "hex_box.h"
#include "hex_keys.h"
#include <QAbstractItemView>
#include <QKeyEvent>

namespace widgets {

bool passes_through(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return event->text().isEmpty();
    }
}

QChar filtered_char(QChar typed, KeyFilter filter)
{
    // Clamping to 0x7FFF keeps the code positive in a qint16. Both filters pass every code above
    // 126 unchanged, so such a character comes back as typed, not as its clamped code.
    qint16 key = qint16(qMin<int>(typed.unicode(), 0x7FFF));
    filter(key);
    if (key == 0)
        return QChar();
    return key > 126 ? typed : QChar(key);
}

QChar committed_char(QChar committed, KeyFilter filter)
{
    const QChar c = filtered_char(committed, filter);
    // A character above 126 survives filtered_char but is refused here, so a committed 中 gives
    // null.
    return c.unicode() > 126 ? QChar() : c;
}

QInputMethodEvent composition_only(const QInputMethodEvent* event)
{
    // The new event carries only the preedit and its attributes; its commit string is left empty.
    return QInputMethodEvent(event->preeditString(), event->attributes());
}

namespace {
QChar filtered_char(const QKeyEvent* event, KeyFilter filter)
{
    return widgets::filtered_char(event->text().at(0), filter);
}
} // namespace

HexBox::HexBox(QWidget* parent) : QLineEdit(parent) { setContextMenuPolicy(Qt::NoContextMenu); }

void HexBox::keyPressEvent(QKeyEvent* event)
{
    if (passes_through(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    take(filtered_char(event, filter_hex_key));
}

void HexBox::inputMethodEvent(QInputMethodEvent* event)
{
    QInputMethodEvent composing = composition_only(event);
    QLineEdit::inputMethodEvent(&composing);
    for (QChar c : event->commitString())
        take(committed_char(c, filter_hex_key));
    event->accept();
}

void HexBox::take(QChar c)
{
    if (c.isNull())
        return;
    // Rebuilding the whole text appends at the end wherever the caret was, and end(false) then
    // moves the caret there without selecting.
    setText(append_hex_char(text(), c));
    end(false);
}

HexArea::HexArea(QWidget* parent, Placement placement) : QPlainTextEdit(parent), placement_(placement)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Tab moves on to the next control, as in a one-line box.
    setTabChangesFocus(true);
}

void HexArea::keyPressEvent(QKeyEvent* event)
{
    // While the filtering condition is false, every key goes to QPlainTextEdit unchanged.
    if (passes_through(event) || !filters()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    take(filtered_char(event, filter_hex_key));
}

void HexArea::inputMethodEvent(QInputMethodEvent* event)
{
    if (!filters()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing = composition_only(event);
    QPlainTextEdit::inputMethodEvent(&composing);
    for (QChar c : event->commitString())
        take(committed_char(c, filter_hex_key));
    event->accept();
}

void HexArea::take(QChar c)
{
    if (c.isNull())
        return;
    // The document counts one character more than its text.
    if (placement_ == Placement::at_end) {
        moveCursor(QTextCursor::End);
        // For the text "AB:C" the length is 4, so the next digit is followed by a colon: 5 % 3 ==
        // 2.
        insertPlainText(hex_entry(document()->characterCount() - 1, c));
        return;
    }
    insertPlainText(QString(c));
    // At the caret the text's new length decides the colon: typing a digit that makes "AB:CD"
    // gives length 5, and 5 % 3 == 2, so ":" is added at the end.
    if ((document()->characterCount() - 1) % 3 == 2) {
        moveCursor(QTextCursor::End);
        insertPlainText(QStringLiteral(":"));
    }
}

HexTextArea::HexTextArea(QWidget* parent) : TextArea(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void HexTextArea::keyPressEvent(QKeyEvent* event)
{
    if (passes_through(event)) {
        TextArea::keyPressEvent(event);
        return;
    }
    event->accept();
    take(filtered_char(event, filter_hex_key));
}

void HexTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    // Unlike the other boxes, this one passes no composition on to TextArea; only the committed
    // characters go in, each through the filter.
    for (QChar c : event->commitString())
        take(committed_char(c, filter_hex_key));
    event->accept();
}

void HexTextArea::take(QChar c)
{
    if (c.isNull())
        return;
    flush();
    // length() feeds hex_entry's colon rule, as text().size() does in HexBox.
    appendAtEnd(hex_entry(length(), c));
}

FilteredKeyBox::FilteredKeyBox(KeyFilter filter, int max_length, QWidget* parent) : QLineEdit(parent), filter_(filter)
{
    setMaxLength(max_length);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void FilteredKeyBox::keyPressEvent(QKeyEvent* event)
{
    if (passes_through(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    take(filtered_char(event, filter_));
}

void FilteredKeyBox::inputMethodEvent(QInputMethodEvent* event)
{
    QInputMethodEvent composing = composition_only(event);
    QLineEdit::inputMethodEvent(&composing);
    for (QChar c : event->commitString())
        take(committed_char(c, filter_));
    event->accept();
}

void FilteredKeyBox::take(QChar c)
{
    if (c.isNull()) {
        if (dropped_key_clears_selection_ && hasSelectedText())
            del();
        return;
    }
    insert(QString(c));
    // With colon_after_pairs_ set, typing "B" after "A" gives length 2, and 2 % 3 == 2, so the
    // caret jumps to the end and ":" follows.
    if (colon_after_pairs_ && text().size() % 3 == 2) {
        end(false);
        insert(QStringLiteral(":"));
    }
    typed();
}

KeylessCombo::KeylessCombo(QWidget* parent) : QComboBox(parent)
{
    QPalette p = palette();
    // The placeholder takes the button text colour in the active and inactive groups, while the
    // disabled group keeps its grey.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setBrush(g, QPalette::PlaceholderText, p.brush(g, QPalette::ButtonText));
    setPalette(p);
}

void KeylessCombo::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // The keypad flag is masked off so that Alt with the keypad's Down arrow also opens the list.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool opens = (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
    if (opens)
        showPopup();
}

void KeylessCombo::showPopup()
{
    // Ahead of the popup's own key handling, which takes the view's current
    // item on Enter, Alt+Down and F4.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

bool KeylessCombo::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != view() || !key)
        return QComboBox::eventFilter(watched, event);
    // The view makes its first item current, unselected, when it takes the
    // focus: an item nobody sees highlighted. Dropped, the arrows start from
    // nothing and the closing keys take nothing.
    QItemSelectionModel* selection = view()->selectionModel();
    if (!selection->isSelected(selection->currentIndex()))
        selection->clearCurrentIndex();
    const int k = static_cast<QKeyEvent*>(event)->key();
    // A current item that is still present here is selected, so it passes on to QComboBox, as does
    // any key but Return or Enter.
    if (selection->currentIndex().isValid() || (k != Qt::Key_Return && k != Qt::Key_Enter))
        return QComboBox::eventFilter(watched, event);
    // Enter with nothing highlighted: delivered as a key press, which closes
    // the list.
    event->accept();
    // Both ShortcutOverride and KeyPress are eaten, but only the KeyPress closes the list, so the
    // list hides once.
    if (event->type() == QEvent::KeyPress)
        hidePopup();
    return true;
}

} // namespace widgets
