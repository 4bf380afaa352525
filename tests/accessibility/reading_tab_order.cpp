#include "reading_tab_order.h"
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

bool centre_within_height(const QRect& a, const QRect& b)
{
    const int centre = a.center().y();
    return centre >= b.top() && centre <= b.bottom();
}

// Whether right stands wholly right of left, each one's vertical centre
// within the other's height: one row.
bool right_in_row(const QRect& right, const QRect& left)
{
    return right.left() > left.right() && centre_within_height(right, left) && centre_within_height(left, right);
}

// Every pair of Tab stops where Tab reaches first a stop that stands after
// later by stands_after(first, later), the two standing as their holders do;
// each in the words of fault, with %1 the stop Tab reaches later and %2 the
// other.
QStringList faults_where(QWidget* window, bool (*stands_after)(const QRect&, const QRect&), const QString& fault)
{
    const QList<QWidget*> stops = tab_stops(window);
    QStringList faults;
    for (qsizetype i = 0; i < stops.size(); ++i)
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            // A tab control and the controls on its pages: one holds the other.
            if (stops[i]->isAncestorOf(stops[j]) || stops[j]->isAncestorOf(stops[i]))
                continue;
            const auto [first, later] = standing_for(stops[i], stops[j]);
            if (stands_after(first->geometry(), later->geometry()))
                faults << fault.arg(later->objectName(), first->objectName());
        }
    faults.removeDuplicates();
    return faults;
}

} // namespace

QStringList column_tab_faults(QWidget* window)
{
    return faults_where(window, below_in_column,
                        QStringLiteral("%1 stands above %2 in its column, but Tab reaches it later"));
}

QStringList row_tab_faults(QWidget* window)
{
    return faults_where(window, right_in_row,
                        QStringLiteral("%1 stands left of %2 in its row, but Tab reaches it later"));
}

} // namespace accessibility
