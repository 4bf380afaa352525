#pragma once
// Whether Tab walks a window a column or frame at a time from the top: no Tab
// stop is reached after a control that stands below it in its column.
#include <QStringList>

class QWidget;

namespace accessibility {

// Every place where Tab reaches a stop after one that stands below it: the
// two stand in one holder (controls in different frames stand as their
// frames do), they overlap from left to right, and the one Tab reaches first
// stands wholly below the other. As "Text2 stands above Text1(4) in its
// column, but Tab reaches it later" (frames by the frames' names), once for
// each pair. Tab's order is the window's focus chain among its Tab stops,
// shown or not (tab_stops.h).
QStringList column_tab_faults(QWidget* window);

} // namespace accessibility
