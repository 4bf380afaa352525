#pragma once
// Whether Tab walks a window as it reads: a column or frame at a time from
// the top, and each row of it from the left. No Tab stop is reached after a
// control that stands below it in its column, nor before one that stands to
// its left in its row.
#include <QStringList>

class QWidget;

namespace accessibility {

// Two controls stand in one column when they overlap from left to right, and
// in one row when each one's vertical centre lies within the other's height:
// a box and the button beside it, or three boxes side by side. A control
// beside a much taller one shares no row with it, since the tall one's centre
// lies outside its height: a receive area the height of the window and the
// source area at the top of the column to its right stand in columns of
// their own, which Tab walks one after the other. Controls in different
// frames stand as their frames do (tab_stops.h), and Tab's order is the
// window's focus chain among its Tab stops, shown or not.

// Every place where Tab reaches a stop after one that stands below it in its
// column, as "Text2 stands above Text1(4) in its column, but Tab reaches it
// later" (frames by the frames' names), once for each pair.
QStringList column_tab_faults(QWidget* window);

// Every place where Tab reaches a stop before one that stands to its left in
// its row, as "Text1 stands left of Command1(0) in its row, but Tab reaches
// it later", once for each pair.
QStringList row_tab_faults(QWidget* window);

} // namespace accessibility
