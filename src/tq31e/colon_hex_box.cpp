/*
 * Appends the closing colon after each completed hex pair, checked only after the base box has
 * taken a typed key or committed input-method text.
 */
#include "colon_hex_box.h"
#include "widgets/hex_keys.h"
#include <QKeyEvent>

namespace tq31e {

ColonHexBox::ColonHexBox(int max_length, QWidget* parent)
    : widgets::FilteredKeyBox(widgets::filter_hex_key, max_length, parent)
{}

void ColonHexBox::keyPressEvent(QKeyEvent* event)
{
    const bool typed = !event->text().isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete;
    widgets::FilteredKeyBox::keyPressEvent(event);
    if (typed)
        close_pair();
}

void ColonHexBox::inputMethodEvent(QInputMethodEvent* event)
{
    widgets::FilteredKeyBox::inputMethodEvent(event);
    if (!event->commitString().isEmpty())
        close_pair();
}

void ColonHexBox::close_pair()
{
    // Lengths 2, 5, 8 mean a pair was just completed: "00:0" plus a typed "1" gives "00:01", which
    // then becomes "00:01:".
    if (text().size() % 3 == 2) {
        end(false);
        insert(QStringLiteral(":"));
    }
}

} // namespace tq31e
