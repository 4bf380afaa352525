#include "array_tab_order.h"
#include "harness/control_tree.h"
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

// Whether Tab reaching a before b goes against the screen. Controls in
// different frames stand as their frames do (Tab goes through one frame
// before the next): a and b are compared by what holds each just below the
// innermost control that holds both. (Two pages of a tab control stand in
// the same place: neither stands before the other.)
bool out_of_screen_order(const QWidget* a, const QWidget* b)
{
    QList<const QWidget*> above_a;
    for (const QWidget* p = a; p; p = p->parentWidget())
        above_a << p;
    const QWidget* side_b = b;
    while (!above_a.contains(side_b->parentWidget()))
        side_b = side_b->parentWidget();
    const QWidget* holder = side_b->parentWidget();
    const QWidget* side_a = above_a.at(above_a.indexOf(holder) - 1);
    return stands_before(side_b->geometry(), side_a->geometry());
}

} // namespace

ArrayTabOrder array_tab_order(QWidget* window)
{
    // Each array's items as Tab reaches them.
    QMap<QString, QList<QWidget*>> arrays;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && harness::own_control(w, window))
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
