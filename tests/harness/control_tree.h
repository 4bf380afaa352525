#pragma once
// Which widgets of a window are its controls, as the checks that go through
// every control of every window (names, layout) see them.
class QString;
class QWidget;

namespace harness {

// Controls that hold other controls as theirs (frames, tab controls, the
// status bar).
bool is_container(const QWidget* w);

// A control the user sees and works with: a button, label, box, list, area,
// bar, or a container.
bool is_control(const QWidget* w);

// A control of the window itself: not an inner part of another control (a
// list's edit box, an area's scroll bar, a menu bar's buttons), nor anything
// in a workspace or another window.
bool own_control(const QWidget* w, const QWidget* window);

// The window's caption or group that shows the text; nullptr, with a failure,
// when there is none.
QWidget* reading(QWidget* window, const QString& text);

} // namespace harness
