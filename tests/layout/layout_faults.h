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
//   of a frame that holds it, clear of the frame's title; a label with a box
//   of its own keeps a pixel clear of the frame's line);
// - "text": a caption, label, option, check box, button or frame title
//   needs more room at its font than the control has.
QStringList layout_faults(QWidget* window, const QList<Placed>& placed = {});

// "cut": a shown control that lies inside what holds it but, held inside
// another control, still reaches past the window's edge, so that the window
// at its size cuts it (controls placed so on purpose, with the window as
// second, are left out).
QStringList cut_by_window(QWidget* window, const QList<Placed>& placed = {});

// "under a scroll bar": a text area, filled with more and longer lines than
// it shows and scrolled to its end, whose last line does not stand wholly in
// the area's view, above its horizontal scroll bar. It leaves the areas
// filled.
QStringList text_under_scroll_bars(QWidget* window);

} // namespace layout
