/*
 * Helpers that the TQ52 and TQ52E communication windows share: counting the send area's groups,
 * emptying a control by item, and styling the sender box.
 */
#include "comm_window_controls.h"
#include "shared.h"
#include "status.h"

namespace shell {

void CommWindowControls::update_byte_count()
{
    // The document counts one character more than the text holds.
    shared.send_byte_count = (send_area()->document()->characterCount() - 1) / 3;
    show_send_count(shared.send_byte_count);
}

void CommWindowControls::clear_text(int item)
{
    if (item == source_text || item == receive_text)
        area(item)->clear();
    else if (item == send_text)
        send_area()->clear();
    else
        box(item)->clear();
}

void CommWindowControls::style_sender_box()
{
    box(sender_box)
        ->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(224, 224, 224); color: rgb(192, 0, 0); }"));
}

} // namespace shell
