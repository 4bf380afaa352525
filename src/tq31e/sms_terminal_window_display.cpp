// A received block on display: once the line has been quiet for 200 ms (or
// the hidden sample item asks) the gathered bytes are logged, cut by the
// module's work mode and transmission into the sender's number and the
// message, and the message is shown in the manner checked at that moment.
#include "received_block.h"
#include "sms_terminal_window.h"
#include "protocol/hex_text.h"
#include "shell/frame_log.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"

namespace tq31e {

using shell::shared;

void SmsTerminalWindow::show_block()
{
    rTimer->setEnabled(false);
    shared.parse_state = 0;
    shell::set_read_length(1);

    const QString text = std::exchange(shared.rx_hex_text, QString());
    log_line(shell::log_received, text);
    const QByteArray block = protocol::read_hex_colon_text(text, int(text.size() / 3));

    const BlockCut cut = cut_block(block, shared.module_work_mode[0] != 0, shared.module_transmission[0] != 0);
    if (cut.has_sender)
        box(sender_box)->setText(sender_number(cut.phone));
    area(receive_text)
        ->setPlainText(decode_message(block, cut.first, cut.last, checked_manner()) + QStringLiteral("\r\n"));
}

} // namespace tq31e
