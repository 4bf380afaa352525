#pragma once
// The refusals the communication windows share before text becomes a frame.
#include <QString>
#include <initializer_list>

namespace shell {

// A box titled "错误提示" with the OK button only.
void error_box(const QString& text);
// A character outside the single-byte range has no place in a frame: true,
// after telling the user why, when one of the texts holds one.
bool refuse_double_byte(std::initializer_list<QString> texts);

} // namespace shell
