#pragma once
// The frame log of a communication window's source area and the appends that
// the TQ52 communication window's areas share.
#include "widgets/text_area.h"
#include <QString>

namespace shell {

class ReceivedBytes;

// Log prefixes: a four-character word, a full-width colon and two spaces.
extern const QString log_rx_data; // "接收数据：  "
extern const QString log_rx_cmd;  // "接收命令：  "
extern const QString log_tx_data; // "发射数据：  "
extern const QString log_tx_cmd;  // "发射命令：  "
// The shorter prefixes of the power-saving modules' frame logs: a word and
// two spaces.
extern const QString log_sent;     // "发射  "
extern const QString log_received; // "接收  "

// Where a long line is cut: a text longer than one_line_most characters goes
// on two lines, the first holding split_at characters and the second the
// rest (empty when nothing is left).
struct LogSplit {
    int one_line_most;
    int split_at;
};
// The TQ52 communication window's: after 36 characters.
inline constexpr LogSplit split_after_36{36, 36};

// One frame's line: the prefix, the text and CR LF. A long text is split once
// (by default after its 36th character); the rest goes on a second line
// without prefix. The line is added at the area's end, which scrolls to it;
// what the area holds is neither copied nor laid out again.
void append_log_line(widgets::TextArea* area, const QString& prefix, const QString& text,
                     LogSplit split = split_after_36);
// The same line for received bytes shown as hex_colon_text: the area takes
// the bytes in as pieces, so that a block of any size goes in without
// holding the window up.
void append_log_hex(widgets::TextArea* area, const QString& prefix, const ReceivedBytes& bytes,
                    LogSplit split = split_after_36);

} // namespace shell
