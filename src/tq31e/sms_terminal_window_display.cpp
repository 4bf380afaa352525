// A received block on display: once the line has been quiet for 200 ms (or
// the hidden sample item asks) the gathered bytes are logged, cut by the
// module's work mode and transmission into the sender's number and the
// message, and the message is shown in the manner checked at that moment.
// A block that grows too long first is shown in parts as it comes, each part
// carrying on the message of the part before it.
#include "received_block.h"
#include "sms_terminal_window.h"
#include "protocol/hex_text.h"
#include "shell/frame_log.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"

namespace tq31e {

using shell::shared;

namespace {

BlockLayout found_layout()
{
    return {.active = shared.module_work_mode[0] != 0, .format = shared.module_transmission[0] != 0};
}

} // namespace

void SmsTerminalWindow::show_block()
{
    rTimer->setEnabled(false);
    shared.parse_state = 0;
    shell::set_read_length(1);
    show_gathered(std::exchange(shared.rx_hex_text, QString()), true);
}

void SmsTerminalWindow::show_block_part()
{
    QString& text = shared.rx_hex_text;
    const qsizetype shown = shown_part_length(text.size() / 3, found_layout(), block_continues_) * 3;
    const QString part = text.left(shown);
    text.remove(0, shown);
    show_gathered(part, false);
}

void SmsTerminalWindow::begin_block() { block_continues_ = false; }

void SmsTerminalWindow::show_gathered(const QString& text, bool ends)
{
    log_line(shell::log_received, text);
    const QByteArray block = protocol::read_hex_colon_text(text, int(text.size() / 3));
    const BlockCut cut = cut_block(block, found_layout(), {.continues = block_continues_, .ends = ends});
    if (cut.has_sender)
        box(sender_box)->setText(sender_number(cut.phone));
    QString message = decode_message(block, cut.first, cut.last, checked_manner());
    if (ends)
        message += QStringLiteral("\r\n");
    // A part carries on the message that the area shows.
    if (block_continues_)
        area(receive_text)->appendAtEnd(message);
    else
        area(receive_text)->setPlainText(message);
    block_continues_ = !ends;
}

} // namespace tq31e
