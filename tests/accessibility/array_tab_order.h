#pragma once
// How Tab goes through the items of a window's control arrays (controls
// named "Command1(2)") against how they stand on screen.
#include <QStringList>

class QWidget;

namespace accessibility {

struct ArrayTabOrder {
    // The arrays with items Tab can reach, as "Command1".
    QStringList arrays;
    // Every pair of items of one array that Tab reaches otherwise than they
    // stand on screen (top to bottom, then left to right within a row), as
    // "Command1(2) stands before Command1(1), but Tab reaches it later".
    QStringList faults;
};

// Tab's order is the window's focus chain, as Tab follows it among the
// controls that take the focus by Tab. An item counts whether or not it is
// enabled or shown at the moment, since its place in the chain stays. Items
// in different frames stand as their frames do, since Tab goes through one
// frame before the next.
ArrayTabOrder array_tab_order(QWidget* window);

} // namespace accessibility
