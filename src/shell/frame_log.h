#pragma once
// The frame log of a communication window's source area and the appends that
// the TQ52 communication window's areas share.
#include <QString>

namespace shell {

class ReceivedBytes;
class TextArea;

// Log prefixes: a four-character word, a full-width colon and two spaces.
extern const QString log_rx_data; // "接收数据：  "
extern const QString log_rx_cmd;  // "接收命令：  "
extern const QString log_tx_data; // "发射数据：  "
extern const QString log_tx_cmd;  // "发射命令：  "

// Where the TQ52 communication window splits a log line: after 36
// characters (twelve bytes of hex_colon_text). Other windows give their own
// split, a whole number of bytes' text.
constexpr int tq52_log_split = 36;

// One frame's line: the prefix, the text and CR LF. A text of more than
// split_after characters is split once, after that character; the rest goes
// on a second line without prefix. The line is added at the area's end, which
// scrolls to it; what the area holds is neither copied nor laid out again.
void append_log_line(TextArea* area, const QString& prefix, const QString& text, int split_after = tq52_log_split);
// The same line for received bytes shown as hex_colon_text: the area takes
// the bytes in as pieces, so that a block of any size goes in without
// holding the window up.
void append_log_hex(TextArea* area, const QString& prefix, const ReceivedBytes& bytes,
                    int split_after = tq52_log_split);

} // namespace shell
