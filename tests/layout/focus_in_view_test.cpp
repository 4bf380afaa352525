// The workspace shows the control that has the focus: walked by Tab at the
// program's first size, every Tab stop of every window in the workspace, in
// both editions, lies wholly in the workspace's visible part once it has the
// focus (as far as what holds it lets it show).
#include "window_layout.h"
#include "accessibility/edition_test.h"
#include "accessibility/tab_stops.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The part of the control that the widgets holding it let show, in the
// coordinates of the workspace's visible part.
QRect shown_part(const QWidget* control, const QWidget* viewport)
{
    QRect shown = control->rect();
    for (const QWidget* w = control; w != viewport; w = w->parentWidget())
        shown = (shown & w->rect()).translated(w->pos());
    return shown;
}

} // namespace

using accessibility::EditionRow;

class FocusInView : public accessibility::EditionTest {};

TEST_P(FocusInView, EveryTabStopShowsWholeWhenItHasTheFocus)
{
    start_to_welcome();
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    QMdiArea* workspace = main()->workspace();
    QStringList out_of_view;
    QStringList checked;
    layout::for_every_window_as_opened([&](const QString& head, QWidget* window) {
        auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
        if (!frame)
            return;
        workspace->setActiveSubWindow(frame);
        harness::settle();
        QList<QWidget*> stops;
        for (QWidget* w : accessibility::tab_stops(window))
            if (!harness::is_container(w) && w->isVisibleTo(window) && w->isEnabled())
                stops << w;
        if (stops.isEmpty())
            return;
        stops.first()->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 0; i <= stops.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && window->isAncestorOf(focus)) {
                const QString where = window->objectName() + QLatin1Char('.') + focus->objectName();
                checked << where;
                const QRect shown = shown_part(focus, workspace->viewport());
                if (!workspace->viewport()->rect().contains(shown))
                    out_of_view << QStringLiteral("%1: %2 at %3,%4 %5x%6")
                                       .arg(head, focus->objectName())
                                       .arg(shown.x())
                                       .arg(shown.y())
                                       .arg(shown.width())
                                       .arg(shown.height());
            }
            harness::press_key(Qt::Key_Tab);
        }
    });
    expect_checked(checked);
    EXPECT_TRUE(out_of_view.isEmpty()) << "in a workspace of " << workspace->viewport()->width() << "x"
                                       << workspace->viewport()->height() << ":\n"
                                       << out_of_view.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, FocusInView,
                         ::testing::Values(EditionRow{"Termbench",
                                                      harness::termbench_edition,
                                                      {"Form17.Grid", "Form17.Text4", "Form17.Command7",
                                                       "Form17.Command8", "Form17.Command10", "Form16.Text1(2)",
                                                       "Form12.Text1", "Form2.List1"}},
                                           EditionRow{"Classic", classic_edition, {"Form8.Text1(2)", "Form2.List1"}}),
                         harness::row_name);
