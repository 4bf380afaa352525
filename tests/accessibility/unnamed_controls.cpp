/*
 * Collects the controls of a window that assistive tools cannot name, each with its path and the
 * reason. unnamed_controls checks the window and each of its own controls through fault. fault
 * rejects a missing interface, an empty name, a name equal to the shown value or to an enclosing
 * group box's title, and a table or list with an unnamed item. path_of names each control for the
 * report.
 */
#include "unnamed_controls.h"
#include "harness/control_tree.h"
#include "widgets/text_area.h"
#include "platform/form.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <iterator>

namespace accessibility {

namespace {

// Builds the path from the window down to w, each part its object name or else its class name,
// then w's class, as Form8/Frame5/Label1(2) QLabel; the walk stops at the window, so its parents
// are left out.
QString path_of(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className()) : p->objectName());
        if (p == window)
            break;
    }
    return parts.join(QLatin1Char('/')) + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
}

// Why assistive tools cannot name the control, or an empty text.
QString fault(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return QStringLiteral("no accessible interface");
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (name.isEmpty())
        return QStringLiteral("no name");
    // Qt's tables report their name for every text, their value included.
    if (!qobject_cast<const QAbstractItemView*>(w) && name == iface->text(QAccessible::Value).trimmed())
        return QStringLiteral("named by its value \"%1\"").arg(name);
    // Any enclosing group box counts, not only the nearest one.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* frame = qobject_cast<const QGroupBox*>(p); frame && name == frame->title())
            return QStringLiteral("named by its frame \"%1\"").arg(name);
    // The cells and headers of a table or list are read one by one (the
    // blank corner of a table is neither).
    if (qobject_cast<const QAbstractItemView*>(w)) {
        // Only children in these roles must carry a name; others, such as a table's blank corner,
        // are passed over.
        const QAccessible::Role items[] = {QAccessible::Cell, QAccessible::ListItem, QAccessible::TreeItem,
                                           QAccessible::ColumnHeader, QAccessible::RowHeader};
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            if (item && std::find(std::begin(items), std::end(items), item->role()) != std::end(items) &&
                item->text(QAccessible::Name).trimmed().isEmpty())
                return QStringLiteral("item %1 (role %2) without a name").arg(i).arg(int(item->role()));
        }
    }
    return {};
}

} // namespace

QStringList unnamed_controls(QWidget* window)
{
    QStringList found;
    auto check = [&](QWidget* w) {
        const QString why = fault(w);
        if (!why.isEmpty())
            found << path_of(w, window) + QStringLiteral(": ") + why;
    };
    // The window is checked on its own, since findChildren returns only its descendants.
    check(window);
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (harness::own_control(w, window))
            check(w);
    return found;
}

} // namespace accessibility
