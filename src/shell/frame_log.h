#pragma once
// The frame log of a communication window's source area and the appends that
// the TQ52 communication window's areas share.
#include <QString>

class QPlainTextEdit;

namespace shell {

// Log prefixes: a four-character word, a full-width colon and two spaces.
extern const QString log_rx_data;  // "接收数据：  "
extern const QString log_rx_cmd;   // "接收命令：  "
extern const QString log_tx_data;  // "发射数据：  "
extern const QString log_tx_cmd;   // "发射命令：  "

// Inserts text at the very end of the area, moving the caret there first so
// that the area scrolls to it. Only the new text is laid out: the area's
// existing text is never copied.
void append_at_end(QPlainTextEdit* area, const QString& text);

// One frame's line: the prefix, the text and CR LF. A text of more than 36
// characters is split once, after its 36th character; the rest goes on a
// second line without prefix.
void append_log_line(QPlainTextEdit* area, const QString& prefix, const QString& text);

} // namespace shell
