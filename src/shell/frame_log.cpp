/*
 * Appends frame log lines to a text area, splitting a long line once at the LogSplit position. A
 * null area makes both appends do nothing.
 */
#include "frame_log.h"
#include "received_bytes.h"
#include "protocol/hex_text.h"
#include "widgets/text_area.h"

namespace shell {

const QString log_rx_data = QStringLiteral("接收数据：  ");
const QString log_rx_cmd = QStringLiteral("接收命令：  ");
const QString log_tx_data = QStringLiteral("发射数据：  ");
const QString log_tx_cmd = QStringLiteral("发射命令：  ");
const QString log_sent = QStringLiteral("发射  ");
const QString log_received = QStringLiteral("接收  ");

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

void append_log_line(widgets::TextArea* area, const QString& prefix, const QString& text, LogSplit split)
{
    if (!area)
        return;
    // With split_after_36, a 40-character text becomes 36 characters plus CR LF, then the
    // remaining 4 plus CR LF.
    if (text.size() <= split.one_line_most)
        area->appendAtEnd(prefix + text + crlf);
    else
        area->appendAtEnd(prefix + text.left(split.split_at) + crlf + text.mid(split.split_at) + crlf);
}

void append_log_hex(widgets::TextArea* area, const QString& prefix, const ReceivedBytes& bytes, LogSplit split)
{
    if (!area)
        return;
    // The bytes whose hex_colon_text fills the first line.
    const int split_bytes = split.split_at / 3;
    area->appendAtEnd(prefix + protocol::to_hex_colon_text(bytes.mid(0, split_bytes)) + crlf);
    if (bytes.size() > split_bytes)
        area->appendAtEnd(widgets::pieces_of({hex_colon_pieces(bytes, split_bytes), widgets::pieces_of(crlf)}));
}

} // namespace shell
