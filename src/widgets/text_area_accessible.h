#pragma once
// What assistive technology reads of a TextArea: an editable multi-line text
// with its caret, selection and character positions.
namespace shell {

// Installs the accessibility factory of text areas (once).
void install_text_area_accessible();

} // namespace shell
