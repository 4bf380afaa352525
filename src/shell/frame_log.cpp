#include "frame_log.h"
#include <QPlainTextEdit>
#include <QTextCursor>

namespace shell {

const QString log_rx_data = QStringLiteral("接收数据：  ");
const QString log_rx_cmd = QStringLiteral("接收命令：  ");
const QString log_tx_data = QStringLiteral("发射数据：  ");
const QString log_tx_cmd = QStringLiteral("发射命令：  ");

namespace {
constexpr int log_split = 36;
const QString crlf = QStringLiteral("\r\n");
} // namespace

void append_at_end(QPlainTextEdit* area, const QString& text)
{
    if (!area)
        return;
    area->moveCursor(QTextCursor::End);
    area->insertPlainText(text);
}

void append_log_line(QPlainTextEdit* area, const QString& prefix, const QString& text)
{
    if (text.size() <= log_split)
        append_at_end(area, prefix + text + crlf);
    else
        append_at_end(area, prefix + text.left(log_split) + crlf + text.mid(log_split) + crlf);
}

} // namespace shell
