#include "hex_box.h"
#include "hex_keys.h"
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace shell {

bool passes_through(const QKeyEvent* event)
{
    return event->text().isEmpty() || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

QChar filtered_char(QChar typed, KeyFilter filter)
{
    qint16 key = qint16(qMin<int>(typed.unicode(), 0x7FFF));
    filter(key);
    if (key == 0)
        return QChar();
    return key > 126 ? typed : QChar(key);
}

namespace {
QChar filtered_char(const QKeyEvent* event, KeyFilter filter)
{
    return shell::filtered_char(event->text().at(0), filter);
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
    const QChar c = filtered_char(event, filter_hex_key);
    if (c.isNull())
        return;
    setText(append_hex_char(text(), c));
    end(false);
}

HexArea::HexArea(QWidget* parent, Placement placement) : QPlainTextEdit(parent), placement_(placement)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HexArea::keyPressEvent(QKeyEvent* event)
{
    if (passes_through(event) || (filtering_ && !filtering_())) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QChar c = filtered_char(event, filter_hex_key);
    if (c.isNull())
        return;
    // The document counts one character more than its text.
    if (placement_ == Placement::at_end) {
        moveCursor(QTextCursor::End);
        insertPlainText(hex_entry(document()->characterCount() - 1, c));
        return;
    }
    insertPlainText(QString(c));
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
    type(event->text().at(0));
}

void HexTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    for (QChar c : event->commitString())
        type(c);
    event->accept();
}

void HexTextArea::type(QChar typed)
{
    const QChar c = filtered_char(typed, filter_hex_key);
    if (c.isNull())
        return;
    flush();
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
    const QChar c = filtered_char(event, filter_);
    if (c.isNull()) {
        if (dropped_key_clears_selection_ && hasSelectedText())
            del();
        return;
    }
    insert(QString(c));
    if (colon_after_pairs_ && text().size() % 3 == 2) {
        end(false);
        insert(QStringLiteral(":"));
    }
    typed();
}

void KeylessCombo::keyPressEvent(QKeyEvent* event) { event->accept(); }

void ReadOnlyKeysBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty())
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

} // namespace shell
