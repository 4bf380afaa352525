#pragma once
// Keys as the user presses them: to the open list, else to the control that
// has the focus, else to the active window, as Qt routes them.
#include <Qt>

class QWidget;

namespace harness {

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses Tab until the control has the focus; false when it never gets it.
bool tab_to(QWidget* control);

} // namespace harness
