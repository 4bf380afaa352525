// Tab into a group of options lands on the chosen option, from either side,
// in every window of both editions: whichever option the window or the
// program chose (at load, after a handshake, after a read-back), and the
// first option when none is chosen, whatever option had the focus before.
#include "edition_test.h"
#include "every_window.h"
#include "harness/keys.h"
#include "platform/option_tab_stop.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

bool tab_stop(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
}

// The options of each group of the window, in the order of its focus chain.
QList<QList<QAbstractButton*>> option_groups(QWidget* window)
{
    QList<QList<QAbstractButton*>> groups;
    QList<QAbstractButton*> met;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (!option || met.contains(option) || !option->isVisibleTo(window))
            continue;
        const QList<QAbstractButton*> members = platform::optionGroup(option);
        QList<QAbstractButton*> group;
        for (QWidget* v = option; v != window; v = v->nextInFocusChain())
            if (auto* b = qobject_cast<QAbstractButton*>(v); b && members.contains(b) && b->isVisibleTo(window))
                group << b;
        met << members;
        if (group.size() > 1)
            groups << group;
    }
    return groups;
}

// The stop Tab leaves for the group (forward from the one before it, or back
// from the one after it).
QWidget* stop_beside(const QList<QAbstractButton*>& group, bool before)
{
    QWidget* w = before ? group.first() : group.last();
    do
        w = before ? w->previousInFocusChain() : w->nextInFocusChain();
    while (!tab_stop(w) || group.contains(qobject_cast<QAbstractButton*>(w)));
    return w;
}

// An exclusive group refuses to take its choice back; for a moment it is
// not one.
void choose_none(const QList<QAbstractButton*>& group)
{
    for (QAbstractButton* b : group) {
        QButtonGroup* buttons = b->group();
        const bool exclusive = b->autoExclusive();
        if (buttons)
            buttons->setExclusive(false);
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
        if (buttons)
            buttons->setExclusive(true);
    }
}

QString name_of(const QWidget* w) { return w ? w->objectName() : QStringLiteral("nothing"); }

// Where Tab and Shift+Tab into the group land once the program has chosen
// each of its options in turn, and none; every landing elsewhere is a fault.
QStringList landing_faults(const QString& window_name, QWidget* window, QStringList& groups_seen)
{
    QStringList faults;
    for (const QList<QAbstractButton*>& group : option_groups(window)) {
        groups_seen << window_name + QLatin1Char('.') + group.first()->objectName();
        // Usable as the window's own code makes them usable once a module
        // has answered.
        for (QAbstractButton* b : group)
            for (QWidget* w = b; w != window; w = w->parentWidget())
                w->setEnabled(true);
        // The focus has been on the last option, which Qt would keep as the
        // group's stop.
        group.last()->setFocus(Qt::TabFocusReason);
        QList<QAbstractButton*> choices = group;
        choices << nullptr;
        for (QAbstractButton* chosen : choices) {
            if (chosen)
                chosen->setChecked(true);
            else
                choose_none(group);
            QWidget* expected = chosen ? chosen : group.first();
            for (bool forward : {true, false}) {
                stop_beside(group, forward)->setFocus(Qt::TabFocusReason);
                harness::press_key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
                if (QApplication::focusWidget() != expected)
                    faults << QStringLiteral("%1: %2 into the group of %3 with %4 chosen lands on %5")
                                  .arg(window_name, forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"),
                                       group.first()->objectName(),
                                       chosen ? chosen->objectName() : QStringLiteral("none"),
                                       name_of(QApplication::focusWidget()));
            }
        }
    }
    return faults;
}

} // namespace

using OptionGroupTab = accessibility::EditionTest;

TEST_P(OptionGroupTab, TabIntoEveryGroupLandsOnTheChosenOption)
{
    start_to_welcome();
    QStringList faults;
    QStringList groups;
    const auto check = [&](const QString& name, platform::Form* f) { faults += landing_faults(name, f, groups); };
    accessibility::for_every_window(check);
    // The TQ53 window on its network tab, as the server test opens it.
    accessibility::for_each_window({QStringLiteral("Form2")}, check, [] { shell::shared.tq53_work_mode = 0; });
    expect_checked(groups);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, OptionGroupTab,
    ::testing::Values(accessibility::EditionRow{"Termbench",
                                                harness::termbench_edition,
                                                {"Form14.Option2", "Form5.Option2", "Form4.Option1", "Form15.Option3",
                                                 "Form17.Option1", "Form2.Option4(0)"}},
                      accessibility::EditionRow{
                          "Classic", classic_edition, {"Form5.Option2", "Form4.Option1", "Form2.Option4(0)"}}),
    harness::row_name);
