#pragma once
// Enter in the program's windows: the buttons sit in plain windows, not in
// dialogs, so Qt's own push button answers only Space there, and a default
// button only Enter on itself. A user who reaches a button with Tab expects
// Enter (Return or the keypad's Enter) to press it as well, as Space does;
// and Enter in any other control of a window with a default button
// (Form::setDefaultButton) to press that one. Boxes and dialogs keep their
// own rule (their default button).
namespace platform {

// Installs the rule for the whole application; call once at start. Calling
// it again does nothing.
void installButtonKeys();

} // namespace platform
