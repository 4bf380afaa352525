#include "menus.h"
#include "main_window.h"
#include "shared.h"
#include "widgets/text_area.h"
#include "platform/form.h"
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>

namespace shell {

namespace {

// Empties a text area, which fires that window's own change handling.
void clear_area(platform::Form* form, int item)
{
    const QString name = QStringLiteral("Text1(%1)").arg(item);
    if (auto* area = form->findChild<TextArea*>(name))
        area->clear();
    else if (auto* area = form->findChild<QPlainTextEdit*>(name))
        area->clear();
    else if (auto* box = form->findChild<QLineEdit*>(name))
        box->clear();
}

// 文件: the area of Form8 when it is open, else of Form16.
void clear_comm_area(int item)
{
    const QString name = shared.form8_open    ? QStringLiteral("Form8")
                         : shared.form16_open ? QStringLiteral("Form16")
                                              : QString();
    if (name.isEmpty())
        return;
    if (platform::Form* form = platform::findForm(name))
        clear_area(form, item);
}

void choose_sms_manner(MainWindow* w, QAction* chosen)
{
    for (QAction* a : {w->chinese, w->english, w->sendhex})
        a->setChecked(a == chosen);
    if (platform::Form* terminal = platform::findForm(QStringLiteral("TQ31E")))
        clear_area(terminal, 1);
}

void fill_window_list(MainWindow* w)
{
    w->windows->clear();
    const auto subs = w->workspace()->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        QAction* a = w->windows->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == w->workspace()->activeSubWindow());
        QObject::connect(a, &QAction::triggered, w, [w, sub] { w->workspace()->setActiveSubWindow(sub); });
    }
}

} // namespace

void connect_menus(MainWindow* w)
{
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
