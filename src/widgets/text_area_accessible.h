#pragma once
// What assistive technology reads of a TextArea: an editable multi-line text
// with its caret, selection and character positions.
#include <QtGlobal>

namespace widgets {

// A length or position of the area as the accessibility interface counts it:
// the interface counts in int, so whatever lies past INT_MAX reads as
// INT_MAX; never negative.
int accessible_count(qsizetype n);

// The most characters that one notification of inserted text names: more
// goes out in several, one after another. A notification's text is built
// for it and freed after it, and the C library maps a block above 128 KiB
// apart and, once it is freed, raises that threshold to its size: a text
// of megabytes per notification would leave the program's later blocks of
// that size in the heap, where what is freed stays with the program.
constexpr qsizetype notified_chars = 32768;

// Installs the accessibility factory of text areas (once).
void install_text_area_accessible();

} // namespace widgets
