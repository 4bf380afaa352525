#include "hex_box.h"
#include "hex.h"
#include <QKeyEvent>

namespace shell {

HexBox::HexBox(QWidget* parent) : QLineEdit(parent) { setContextMenuPolicy(Qt::NoContextMenu); }

void HexBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    qint16 key = qint16(qMin<int>(typed.at(0).unicode(), 0x7FFF));
    filter_hex_key(key);
    event->accept();
    if (key == 0)
        return;
    const QChar c = key > 126 ? typed.at(0) : QChar(key);
    setText(append_hex_char(text(), c));
    end(false);
}

HexArea::HexArea(QWidget* parent) : QPlainTextEdit(parent) { setContextMenuPolicy(Qt::NoContextMenu); }

void HexArea::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || event->key() == Qt::Key_Backspace) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    qint16 key = qint16(qMin<int>(typed.at(0).unicode(), 0x7FFF));
    filter_hex_key(key);
    event->accept();
    if (key == 0)
        return;
    QString add(key > 126 ? typed.at(0) : QChar(key));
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
