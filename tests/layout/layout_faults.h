#pragma once
// Finds what a user would see wrong in a window as it stands: controls that
// lie on one another, controls that stick out of what holds them, and texts
// wider than their control at the control's own font.
#include <QStringList>

class QWidget;

namespace layout {

// A control placed on purpose over another (second: the other control) or
// beyond what holds it (second: its parent), by their paths as layout_faults
// reports them ("TQ31E/Frame2/Label7"), with the reason.
struct Placed {
    QString first;
    QString second;
    QString why;
};

// Every fault of the shown controls of the window (hidden ones and the inner
// parts of a list, area or table are left out; a pixel of overlap counts as
// none), one line each, but those placed so on purpose:
// - "overlaps": two sibling controls share pixels, unless one is a frame and
//   the other lies wholly inside the frame's border or wholly outside it;
// - "outside": a control is not wholly inside its parent (inside the border
//   of a frame that holds it, clear of the frame's title);
// - "text": a caption, label, option, check box, button or frame title
//   needs more room at its font than the control has.
QStringList layout_faults(QWidget* window, const QList<Placed>& placed = {});

} // namespace layout
