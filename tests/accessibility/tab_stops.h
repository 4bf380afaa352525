#pragma once
// A window's Tab stops and how two controls stand against each other on
// screen, for the checks of Tab's order.
#include <QList>
#include <utility>

class QWidget;

namespace accessibility {

// The window's own controls that take the focus by Tab, in the order Tab
// reaches them (the window's focus chain). A control counts whether or not
// it is enabled or shown at the moment, since its place in the chain stays.
QList<QWidget*> tab_stops(QWidget* window);

// What stands for a and for b when they are compared on screen: Tab goes
// through one frame before the next, so controls in different frames stand
// as their frames do. These are the widgets that hold a and b just below the
// innermost widget that holds both (a and b themselves when one widget holds
// both; neither holds the other). Two pages of a tab control stand in the
// same place.
std::pair<const QWidget*, const QWidget*> standing_for(const QWidget* a, const QWidget* b);

} // namespace accessibility
