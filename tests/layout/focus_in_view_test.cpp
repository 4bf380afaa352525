// The workspace shows the control that has the focus: walked by Tab at the
// program's first size, every Tab stop of every window in the workspace, in
// both editions, shows whole once it has the focus, as far as what holds it
// lets it show. Both are Qt's own account of what shows, clipped by every
// widget that holds the control: once as the workspace has scrolled, once
// with the workspace scrolled by the test's own hand to put the control at
// its top left, where no edge of the workspace's visible part cuts it.
#include "window_layout.h"
#include "accessibility/edition_test.h"
#include "accessibility/tab_stops.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

// The part of the control that shows, in its coordinates: its visible region
// and those of its inner parts, which Qt takes out of it where they cover it.
QRegion shown_part(QWidget* control)
{
    QRegion shown;
    QList<QWidget*> parts = control->findChildren<QWidget*>();
    parts.prepend(control);
    for (QWidget* w : parts)
        if (w->isVisible() && w->window() == control->window())
            shown += w->visibleRegion().translated(w->mapTo(control, QPoint(0, 0)));
    return shown;
}

// The part of the control that shows with the workspace scrolled as far as
// it goes towards putting the control at the top left of its visible part;
// the workspace then goes back to where it was.
QRegion showable_part(QWidget* control, QMdiArea* workspace)
{
    QScrollBar* across = workspace->horizontalScrollBar();
    QScrollBar* down = workspace->verticalScrollBar();
    const QPoint scrolled(across->value(), down->value());
    const QPoint at = control->mapTo(workspace->viewport(), QPoint(0, 0));
    across->setValue(scrolled.x() + at.x());
    down->setValue(scrolled.y() + at.y());
    const QRegion showable = shown_part(control);
    across->setValue(scrolled.x());
    down->setValue(scrolled.y());
    return showable;
}

QString printed(const QRect& r) { return QString::fromStdString(testing::PrintToString(r)); }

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
                const QRegion shown = shown_part(focus);
                const QRegion showable = showable_part(focus, workspace);
                // A stop that nothing of shows anywhere has not been checked.
                if (!showable.isEmpty())
                    checked << window->objectName() + QLatin1Char('.') + focus->objectName();
                if (!(showable - shown).isEmpty())
                    out_of_view << QStringLiteral("%1: %2 at %3 shows %4 of %5, in its own coordinates")
                                       .arg(head, focus->objectName(),
                                            printed(QRect(focus->mapTo(workspace->viewport(), QPoint(0, 0)),
                                                          focus->size())),
                                            printed(shown.boundingRect()), printed(showable.boundingRect()));
            }
            harness::press_key(Qt::Key_Tab);
        }
    });
    expect_checked(checked);
    EXPECT_TRUE(out_of_view.isEmpty()) << "in a workspace of " << testing::PrintToString(workspace->viewport()->size())
                                       << ":\n"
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
