#include "hex_box.h"
#include "hex.h"
#include <QKeyEvent>

namespace shell {

HexBox::HexBox(QWidget* parent) : QLineEdit(parent) { setContextMenuPolicy(Qt::NoContextMenu); }

namespace {

// What a key does in a hexadecimal box: Backspace and keys without text act
// as usual (false); any other key is consumed, and the character it adds
// after filter_hex_key is put in c (a null character when it is dropped).
bool consume_hex_key(QKeyEvent* event, QChar& c)
{
    const QString typed = event->text();
    if (typed.isEmpty() || event->key() == Qt::Key_Backspace)
        return false;
    qint16 key = qint16(qMin<int>(typed.at(0).unicode(), 0x7FFF));
    filter_hex_key(key);
    event->accept();
    c = key == 0 ? QChar() : key > 126 ? typed.at(0) : QChar(key);
    return true;
}

} // namespace

void HexBox::keyPressEvent(QKeyEvent* event)
{
    QChar c;
    if (!consume_hex_key(event, c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (c.isNull())
        return;
    setText(append_hex_char(text(), c));
    end(false);
}

HexArea::HexArea(QWidget* parent) : QPlainTextEdit(parent) { setContextMenuPolicy(Qt::NoContextMenu); }

void HexArea::keyPressEvent(QKeyEvent* event)
{
    QChar c;
    if (!consume_hex_key(event, c)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (c.isNull())
        return;
    QString add(c);
    // The document counts one character more than its text: the length that
    // the text has once the typed character is in.
    if (document()->characterCount() % 3 == 2)
        add += QLatin1Char(':');
    moveCursor(QTextCursor::End);
    insertPlainText(add);
}

void ReadOnlyKeysBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty())
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

} // namespace shell
