#pragma once
// A window opened from the keyboard shows the focus mark (focus_mark.h) on its
// focused control from the start. Qt marks the focus in a window only once a
// key has moved it there (Qt::WA_KeyboardFocusChange on the top-level
// window): alone, it would show a dialog opened by Enter or Space with its
// focused control unmarked, and a Space would choose that control unseen. A
// window counts as opened from the keyboard when the user's last press before
// it showed was a key's, not a mouse button's, as a desktop decides it: so
// also one that a menu chosen by keys, a button pressed with Space (on its
// release) or a step of a sequence the key started opens. It holds for
// separate windows, boxes and the workspace's child windows, whose top-level
// window is the main window. A window opened by a click is left as Qt leaves
// it, unmarked until a key.
namespace platform {

// Installs the rule for the whole application; installFocusMark calls it.
// Calling it again does nothing.
void installOpenedByKeyMark();
// Forgets the last press, as at the program's start, where a window that
// shows before the user has pressed anything is not marked.
void forgetLastPress();

} // namespace platform
