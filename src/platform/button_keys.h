#pragma once
// Enter on a button: the program's buttons sit in plain windows, not in
// dialogs, so Qt's own push button answers only Space there. A user who
// reaches a button with Tab expects Enter (Return or the keypad's Enter) to
// press it as well, as Space does; boxes and dialogs keep their own rule
// (their default button).
namespace platform {

// Installs the rule for the whole application; call once at start. Calling
// it again does nothing.
void installButtonKeys();

} // namespace platform
