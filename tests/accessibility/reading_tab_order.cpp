#include "column_tab_order.h"
#include "tab_stops.h"
#include <QWidget>

namespace accessibility {

namespace {

// Whether lower stands wholly below upper, the two overlapping from left to
// right: one column.
bool below_in_column(const QRect& lower, const QRect& upper)
{
    return lower.top() > upper.bottom() && lower.left() <= upper.right() && upper.left() <= lower.right();
}

} // namespace

QStringList column_tab_faults(QWidget* window)
{
    const QList<QWidget*> stops = tab_stops(window);
    QStringList faults;
    for (qsizetype i = 0; i < stops.size(); ++i)
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            // A tab control and the controls on its pages: one holds the other.
            if (stops[i]->isAncestorOf(stops[j]) || stops[j]->isAncestorOf(stops[i]))
                continue;
            const auto [first, later] = standing_for(stops[i], stops[j]);
            if (below_in_column(first->geometry(), later->geometry()))
                faults << QStringLiteral("%1 stands above %2 in its column, but Tab reaches it later")
                              .arg(later->objectName(), first->objectName());
        }
    faults.removeDuplicates();
    return faults;
}

} // namespace accessibility
