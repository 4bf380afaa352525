#pragma once
// Lists the controls of a window that assistive tools cannot name.
#include <QStringList>

class QWidget;

namespace accessibility {

// The window itself and every control in it (buttons, labels, boxes, text
// areas, lists, tables, progress bars, frames, spins, the menu bar, the
// status bar and its panels; shown or hidden, but not the inner parts of
// another control nor the windows in a workspace) whose accessible name is
// empty, is only the title of the frame it sits in, or is only the value it
// shows, and every table or list with a cell or header without a name. Each
// as "Form8/Frame5/Label1(2) QLabel".
QStringList unnamed_controls(QWidget* window);

} // namespace accessibility
