// A keyboard user sees where the focus is: every control that Tab reaches, in
// every window of both editions and the address calculator, looks clearly
// otherwise while it has the focus. At least half of its outline changes by
// 3:1 against its look without the focus, as the highlight stands out from
// the window's ground.
#include "edition_test.h"
#include "every_window.h"
#include "harness/focus_mark.h"
#include "harness/keys.h"
#include <QApplication>
#include <QTabBar>

namespace {

constexpr double focus_contrast = 3.0;
constexpr double marked_share = 0.5;

// The part of the control the user sees in its window, over what lies behind
// it (a model label is transparent) and within what holds it; a tab control's
// bar shows the focus on its current tab.
QImage rendering(QWidget* control)
{
    QRect area = control->visibleRegion().boundingRect();
    if (auto* bar = qobject_cast<QTabBar*>(control))
        area &= bar->tabRect(bar->currentIndex());
    if (area.isEmpty())
        return {};
    QWidget* window = control->window();
    return window->grab(area.translated(control->mapTo(window, QPoint()))).toImage();
}

QString control_name(QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}

// Goes once round the window by Tab: each control is rendered as Tab brings
// the focus to it and again once the next Tab has taken the focus on.
// Returns the controls whose mark is too faint, with the share of their
// outline that it changes, and the controls it went through.
void walk(const QString& window_name, QWidget* window, QStringList& faint, QStringList& seen)
{
    harness::press_key(Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    // A wait window has no control to reach.
    if (!first)
        return;
    QWidget* current = first;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(window->isAncestorOf(current)) << window_name.toStdString();
        const QImage focused = rendering(current);
        harness::press_key(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        const QImage unfocused = rendering(current);
        const QString name = window_name + QLatin1Char('.') + control_name(current);
        seen << name;
        if (next == current) {
            faint << name + QStringLiteral(": keeps the focus on Tab");
            return;
        }
        const double share = harness::outline_change(focused, unfocused, focus_contrast);
        // A control wholly outside its window (Form11's second query
        // button, for the keyboard alone) has nothing to show.
        if (!focused.isNull() && share < marked_share)
            faint << QStringLiteral("%1: %2% of its outline").arg(name).arg(qRound(share * 100));
        if (next == first)
            return;
        current = next;
    }
    ADD_FAILURE() << window_name.toStdString() << ": Tab never came round";
}

} // namespace

using FocusMark = accessibility::EditionTest;

TEST_P(FocusMark, EveryControlTabReachesShowsTheFocusClearly)
{
    start_to_welcome();
    QStringList faint;
    QStringList seen;
    accessibility::for_main_and_every_window(main(), [&](const QString& name, QWidget* w) {
        QApplication::setActiveWindow(w->window());
        walk(name, w, faint, seen);
    });
    for (const char* must : GetParam().must_check)
        EXPECT_FALSE(seen.filter(QLatin1String(must)).isEmpty()) << must << " not measured";
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " of " << seen.size() << " controls show the focus faintly:\n"
                                 << faint.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, FocusMark,
    ::testing::Values(accessibility::EditionRow{"Termbench",
                                                harness::termbench_edition,
                                                {"Form9.VScroll3 ", "Form14.Command1(0) ", "Form17.Option1 ",
                                                 "Form17.Grid ", "Form1.Combo1 ", "Form3.Label1 "}},
                      accessibility::EditionRow{
                          "Classic", classic_edition, {"Form9.VScroll3 ", "Form5.Command1", "Form8.Text1(0) "}}),
    harness::row_name);
