#include "array_tab_order.h"
#include "tab_stops.h"
#include <QMap>
#include <QRegularExpression>
#include <QWidget>

namespace accessibility {

namespace {

// The array of an item ("Command1" of "Command1(2)"), or an empty text.
QString array_of(const QWidget* w)
{
    static const QRegularExpression item(QStringLiteral("^(\\w+)\\(\\d+\\)$"));
    return item.match(w->objectName()).captured(1);
}

// Whether a stands before b on screen: wholly above it, or beside it and to
// its left.
bool stands_before(const QRect& a, const QRect& b)
{
    if (a.bottom() < b.top())
        return true;
    if (b.bottom() < a.top())
        return false;
    return a.left() < b.left();
}

// Whether Tab reaching a before b goes against the screen, a and b standing
// as their frames do.
bool out_of_screen_order(const QWidget* a, const QWidget* b)
{
    const auto [side_a, side_b] = standing_for(a, b);
    return stands_before(side_b->geometry(), side_a->geometry());
}

} // namespace

ArrayTabOrder array_tab_order(QWidget* window)
{
    // Each array's items as Tab reaches them.
    QMap<QString, QList<QWidget*>> arrays;
    for (QWidget* w : tab_stops(window))
        if (const QString array = array_of(w); !array.isEmpty())
            arrays[array] << w;

    ArrayTabOrder found;
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        found.arrays << it.key();
        const QList<QWidget*>& items = it.value();
        for (qsizetype i = 0; i < items.size(); ++i)
            for (qsizetype j = i + 1; j < items.size(); ++j)
                if (out_of_screen_order(items[i], items[j]))
                    found.faults << QStringLiteral("%1 stands before %2, but Tab reaches it later")
                                        .arg(items[j]->objectName(), items[i]->objectName());
    }
    return found;
}

} // namespace accessibility
