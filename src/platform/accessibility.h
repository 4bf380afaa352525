#pragma once
// How the program's windows and controls appear to assistive tools (screen
// readers, test drivers working through the accessibility tree), where Qt's
// own interfaces fall short:
// - a list (QComboBox) is named by its accessible name, or the caption that
//   labels it, never by the item it shows; the item is its value;
// - a label named apart from its text (a value label, named after the caption
//   beside it) reports its text as its value and description;
// - an ActionLabel offers the press action, which does what its click does;
// - a window shown on its own rather than in the main window's workspace is
//   a dialog.
namespace platform {

// Installs the interfaces above; call once at start, before any window is
// built. Calling it again does nothing.
void installAccessibility();

} // namespace platform
