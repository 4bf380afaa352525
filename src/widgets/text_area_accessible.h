#pragma once
// What assistive technology reads of a TextArea: an editable multi-line text
// with its caret, selection and character positions.
#include <QtGlobal>

namespace widgets {

// A length or position of the area as the accessibility interface counts it:
// the interface counts in int, so whatever lies past INT_MAX reads as
// INT_MAX; never negative.
int accessible_count(qsizetype n);

// Installs the accessibility factory of text areas (once).
void install_text_area_accessible();

} // namespace widgets
