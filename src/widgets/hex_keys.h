#pragma once
// Typing into the hexadecimal and decimal input boxes: the key filters and
// the colon that follows each group of two hexadecimal digits.
#include <QString>

namespace widgets {

// Key filters: rewrite the key code in place, 0 drops the key.
void filter_hex_key(qint16& key);
void filter_digit_key(qint16& key);

// Typing into a hexadecimal box: the accepted character goes to the end of the
// text and a ":" follows once a group's two digits are there.
QString append_hex_char(const QString& text, QChar c);
// What that typing adds to a text of the given length.
QString hex_entry(qsizetype length, QChar c);

} // namespace widgets
