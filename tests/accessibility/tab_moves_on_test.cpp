// No control keeps Tab: from every control that Tab reaches, in the main
// window, every registered window (Form2 on each of its tabs, the terminal
// with every control shown) and the address calculator of both editions,
// Tab and Shift+Tab move the focus on to another control. No window asks for
// a tab character anywhere; a grid's cells are walked with the arrows.
#include "edition_test.h"
#include "every_window.h"
#include "tab_stops.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include "shell/shared.h"
#include <QAccessible>
#include <QApplication>

namespace {

// The control's object name, else what assistive tools call it.
QString label_of(QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Why Tab or Shift+Tab leaves the focus in the control, which stands in the
// active window, or an empty text.
QString keeps_tab(QWidget* control)
{
    const auto holds = [control](const QWidget* w) { return w && (w == control || control->isAncestorOf(w)); };
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"}};
    for (const auto& [key, name] : keys) {
        control->setFocus(Qt::OtherFocusReason);
        if (!holds(QApplication::focusWidget()))
            return QStringLiteral("takes no focus");
        harness::press_key(key);
        if (holds(QApplication::focusWidget()))
            return QStringLiteral("keeps the focus on %1").arg(QLatin1String(name));
    }
    return {};
}

} // namespace

using accessibility::EditionRow;

class TabMovesOn : public accessibility::EditionTest {};

TEST_P(TabMovesOn, TabAndShiftTabLeaveEveryControl)
{
    start_to_welcome();
    QStringList faults;
    QStringList checked;
    auto check = [&](const QString& name, QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        for (QWidget* w : accessibility::tab_stops(window)) {
            if (harness::is_container(w) || !w->isVisibleTo(window) || !w->isEnabled())
                continue;
            const QString where = name + QLatin1Char('.') + label_of(w);
            checked << where;
            if (const QString why = keeps_tab(w); !why.isEmpty())
                faults << where + QStringLiteral(": ") + why;
        }
    };
    // The terminal's module passive and in format transmission: every
    // control shown.
    accessibility::for_main_and_every_window(main(), check, [] {
        shell::shared.module_work_mode[0] = 0;
        shell::shared.module_transmission[0] = 1;
    });
    // Form2 opens on the tab of the module's work mode and keeps to it: each
    // of the other tabs as it opens on it.
    for (qint16 tab : {0, 2})
        accessibility::for_each_window(
            {QStringLiteral("Form2")}, [&](const QString& name, platform::Form* f) { check(name, f); },
            [tab] { shell::shared.tq53_work_mode = tab; });

    expect_checked(checked);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TabMovesOn,
                         ::testing::Values(EditionRow{"Termbench",
                                                      harness::termbench_edition,
                                                      {"Form17.Grid", "Form2.List1", "TQ31E.Text2", "Form12.Text1"}},
                                           EditionRow{"Classic", classic_edition, {"Form2.List1", "Form8.Text1(2)"}}),
                         harness::row_name);
