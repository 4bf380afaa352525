/*
 * Finds a window's Tab stops and the ancestors that stand for two controls when they are compared
 * on screen.
 */
#include "tab_stops.h"
#include "harness/control_tree.h"
#include <QWidget>

namespace accessibility {

QList<QWidget*> tab_stops(QWidget* window)
{
    QList<QWidget*> stops;
    // The focus chain is a ring, so the walk ends on coming back to the window.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && harness::own_control(w, window))
            stops << w;
    return stops;
}

std::pair<const QWidget*, const QWidget*> standing_for(const QWidget* a, const QWidget* b)
{
    QList<const QWidget*> above_a;
    for (const QWidget* p = a; p; p = p->parentWidget())
        above_a << p;
    const QWidget* side_b = b;
    while (!above_a.contains(side_b->parentWidget()))
        side_b = side_b->parentWidget();
    const QWidget* holder = side_b->parentWidget();
    // above_a runs upward from a, so the entry just before holder is a's side just under it.
    return {above_a.at(above_a.indexOf(holder) - 1), side_b};
}

} // namespace accessibility
