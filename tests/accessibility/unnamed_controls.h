#pragma once
// Lists the controls of a window that assistive tools cannot name.
#include <QStringList>

class QWidget;

namespace accessibility {

// The window itself and every control in it (buttons, labels, boxes, text
// areas, lists, progress bars, frames, spins; shown or hidden, but not the
// inner parts of another control nor the windows in a workspace) whose
// accessible name is empty, is only the title of the frame it sits in, or is
// only the value it shows. Each as "Form8/Frame5/Label1(2) QLabel".
QStringList unnamed_controls(QWidget* window);

} // namespace accessibility
