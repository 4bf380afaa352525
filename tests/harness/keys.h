#pragma once
// Keys as the user presses them: to the open list, else to the control that
// has the focus, else to the active window, as Qt routes them.
#include <QStringList>
#include <Qt>

class QWidget;

namespace harness {

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Makes the control's window the active one and gives the control the focus,
// as Tab gives it.
void focus_by_tab(QWidget* control);
// Ctrl+Tab as the user presses it: the workspace goes to the next window once
// Ctrl is let go.
void ctrl_tab();
// Presses Tab until the control has the focus; false when it never gets it.
bool tab_to(QWidget* control);
// The controls of the window that have the focus in turn as the key is
// pressed, by their object names: from the one that has it, until the focus
// comes back to it or leaves the window.
QStringList walk(QWidget* window, Qt::Key key);

} // namespace harness
