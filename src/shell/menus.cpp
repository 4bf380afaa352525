/*
 * Connects the main window's menu items. The three 文件 items clear an area of the open
 * communication window, and the SMS items act as one exclusive choice. The window list is rebuilt
 * each time it is about to show. connect_menus needs buildMenus to have made the items, and
 * connects the optional menus only when they exist.
 */
#include "menus.h"
#include "main_window.h"
#include "clearable_text.h"
#include "shared.h"
#include "windows.h"
#include "workspace.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace shell {

namespace {

// 文件: the area of Form8 when it is open, else of Form16.
void clear_comm_area(int item)
{
    // Form8 is taken over Form16 when both are marked open; with neither marked, the item does
    // nothing.
    const QString name = shared.form8_open    ? QStringLiteral("Form8")
                         : shared.form16_open ? QStringLiteral("Form16")
                                              : QString();
    if (name.isEmpty())
        return;
    if (auto* window = find_view<ClearableText>(name))
        window->clear_text(item);
}

void choose_sms_manner(MainWindow* w, QAction* chosen)
{
    // Checks only the chosen item, so the three behave as a radio group; the TQ31E view is then
    // cleared only if it is found.
    for (QAction* a : {w->chinese, w->english, w->sendhex})
        a->setChecked(a == chosen);
    if (auto* terminal = find_view<ClearableText>(QStringLiteral("TQ31E")))
        terminal->clear_text(1); // the send area
}

void fill_window_list(MainWindow* w)
{
    // Rebuilt from scratch on each opening, so closed windows drop out and the check mark follows
    // the active window.
    w->windows->clear();
    const auto subs = w->workspace()->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        QAction* a = w->windows->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == w->workspace()->activeSubWindow());
        // The window chosen comes to the front, shown normal if minimised.
        QObject::connect(a, &QAction::triggered, w, [w, sub] { w->workspace()->present(sub->widget(), {}); });
    }
}

} // namespace

void connect_menus(MainWindow* w)
{
    // The item numbers passed to clear_text are 1 for receive, 2 for send and 0 for source.
    QObject::connect(w->clear_receive, &QAction::triggered, w, [] { clear_comm_area(1); });
    QObject::connect(w->clear_send, &QAction::triggered, w, [] { clear_comm_area(2); });
    QObject::connect(w->clear_source, &QAction::triggered, w, [] { clear_comm_area(0); });
    if (w->sms_Manner)
        for (QAction* a : {w->chinese, w->english, w->sendhex})
            QObject::connect(a, &QAction::triggered, w, [w, a] { choose_sms_manner(w, a); });
    if (w->windows)
        QObject::connect(w->windows, &QMenu::aboutToShow, w, [w] { fill_window_list(w); });
}

} // namespace shell
